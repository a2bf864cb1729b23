#pragma once
// Animation: the clip player for objects that just play named clips (doors: "Door_Open",
// "Door_Close", "Door_Jam"). Play starts a clip from its beginning and stops the others; a clip in
// WrapMode::Once plays to its end, leaves its last pose and stops, so IsPlaying turns false exactly
// when the clip's length has passed. Playback uses scaled time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween_clip.h"
#include "engine/core/component.h"

namespace engine {

struct AnimationState {
    std::string name;
    std::shared_ptr<const TweenClip> clip;
    float time = 0.0f;  // seconds played (before wrapping)
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;
    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

class Animation : public Behaviour {
public:
    static constexpr int executionOrder = -1000;

    // The clip Play() with no name plays, and the one played on start with playAutomatically.
    std::shared_ptr<const TweenClip> clip;
    bool playAutomatically = true;

    // Adds (or replaces) a clip under `name` (its own name when empty).
    void AddClip(std::shared_ptr<const TweenClip> clip, std::string name = "");
    std::shared_ptr<const TweenClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* state(std::string_view name);

    // False (logged once) when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void Start() override;
    void LateUpdate() override;
    // Advances by `seconds` of animation time and applies the playing clips.
    void Step(float seconds);

private:
    std::vector<AnimationState> states_;
};

}  // namespace engine
