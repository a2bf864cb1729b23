#pragma once
// TweenClip: a short animation as data. Each track moves one number of one object below the
// animated root (found by a "Child/Grandchild" path; "" is the root itself) through keyed values:
// a transform's local position, rotation or scale, a RectTransform's anchored position or size, a
// graphic's colour (or a mesh renderer's material colour), a CanvasGroup's alpha, an image's fill,
// or whether the object is active. Panels that slide open, the screen fade, doors and drawers are
// made of these, played by an Animator state or by a (legacy) Animation.
//
// Between two keys a track eases as its TweenEase says; before the first key and after the last it
// holds the end value. Events run when playback passes their time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// clang-format off
enum class TweenProperty {
    PositionX, PositionY, PositionZ,    // local position, metres (or canvas units on UI)
    RotationX, RotationY, RotationZ,    // local Euler angles, degrees
    ScaleX, ScaleY, ScaleZ,             // local scale
    AnchoredX, AnchoredY,               // RectTransform anchoredPosition
    SizeX, SizeY,                       // RectTransform sizeDelta
    ColorR, ColorG, ColorB, ColorA,     // Graphic colour, else MeshRenderer material colour
    CanvasGroupAlpha,
    ImageFill,                          // Image fill amount
    Active,                             // GameObject active while the value is 0.5 or more
};
// clang-format on

enum class TweenEase { Linear, EaseInOut, Step };
// How playback treats the end of a clip: stop there (Once), hold the last frame while still playing
// (ClampForever), start over (Loop) or run back and forth (PingPong).
enum class WrapMode { Once, ClampForever, Loop, PingPong };

struct TweenKey {
    float time;  // seconds
    float value;
};

struct TweenTrack {
    std::string path;
    TweenProperty property;
    std::vector<TweenKey> keys;  // by time
    TweenEase ease = TweenEase::Linear;
    float Evaluate(float time) const;
};

class TweenClip {
public:
    explicit TweenClip(std::string name, WrapMode wrap = WrapMode::Once);

    std::string name;
    WrapMode wrapMode;

    // Seconds: the last key or event, or the length set explicitly (whichever is larger).
    float length() const;
    void SetLength(float seconds) { explicitLength_ = seconds; }

    TweenClip& Add(std::string path, TweenProperty property, std::vector<TweenKey> keys,
                   TweenEase ease = TweenEase::Linear);
    // Shorthands: from -> to between t0 and t1 seconds.
    TweenClip& Move(std::string path, Vector3 from, Vector3 to, float t0, float t1,
                    TweenEase e = TweenEase::EaseInOut);
    TweenClip& Rotate(std::string path, Vector3 fromEuler, Vector3 toEuler, float t0, float t1,
                      TweenEase e = TweenEase::EaseInOut);
    TweenClip& Scale(std::string path, Vector3 from, Vector3 to, float t0, float t1,
                     TweenEase e = TweenEase::EaseInOut);
    TweenClip& Slide(std::string path, Vector2 from, Vector2 to, float t0, float t1,
                     TweenEase e = TweenEase::EaseInOut);
    TweenClip& Tint(std::string path, Color from, Color to, float t0, float t1,
                    TweenEase e = TweenEase::Linear);
    TweenClip& Fade(std::string path, float from, float to, float t0, float t1,
                    TweenEase e = TweenEase::Linear);
    TweenClip& SetActiveAt(std::string path, float time, bool active);

    // `fn` runs with the animated root when playback passes `time`.
    TweenClip& AddEvent(float time, std::function<void(GameObject& root)> fn);
    struct ClipEvent {
        float time;
        std::function<void(GameObject& root)> fn;
    };
    const std::vector<ClipEvent>& events() const { return events_; }
    const std::vector<TweenTrack>& tracks() const { return tracks_; }

    // Puts every track's value at `time` seconds (clip time, already wrapped) onto the objects.
    void Sample(GameObject& root, float time) const;
    // Clip time for `elapsed` seconds of playback under the wrap mode.
    float WrapTime(float elapsed) const;
    // Runs the events whose time lies in (from, to] of elapsed playback (unwrapped seconds).
    void FireEvents(GameObject& root, float fromElapsed, float toElapsed) const;

private:
    std::vector<TweenTrack> tracks_;
    std::vector<ClipEvent> events_;
    float explicitLength_ = 0.0f;
};

}  // namespace engine
