#pragma once
// AudioSource: plays clips from an object. Play starts `clip` from the beginning (also after a
// Pause: UnPause resumes instead); PlayOneShot layers a clip over whatever plays and cannot be
// stopped alone; Stop silences the clip and every one-shot. isPlaying and time describe the clip
// started by Play. Playback runs in real time (a paused game, time scale 0, still plays its music):
// the AudioSystem module advances every source at the end of each frame by the frame's real delta,
// whether a sound device listens or not.
//
// A source that is disabled or whose object is deactivated stops. With playOnAwake it starts its
// clip each time it becomes enabled.
//
// AudioListener: the ears, normally on the main camera. Sources with spatialBlend above 0 fade with
// distance from it (full volume inside minDistance, then minDistance / distance) and pan by side.
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate, 0..3
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0.0f;   // 0 flat (2D), 1 fully placed in the world
    float minDistance = 1.0f;    // metres
    float maxDistance = 500.0f;  // metres; no further fading beyond it

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    bool isPlaying() const { return main_.has_value() && !paused_; }
    bool isPaused() const { return main_.has_value() && paused_; }
    // Seconds into the clip started by Play (0 when stopped).
    float time() const { return main_ ? static_cast<float>(main_->time) : 0.0f; }
    void SetTime(float seconds);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // The gain and pan the mixer gets this frame for a listener at `ears`.
    VoiceParams CurrentParams(const Transform* ears, float volumeScale = 1.0f) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        double time = 0.0;  // seconds into the clip
        float volumeScale = 1.0f;
        bool loop = false;
    };
    // Moves every voice on by `seconds` of real time; finished voices end.
    void Advance(float seconds, AudioMixer& mixer, const Transform* ears);
    void StopVoice(const Voice& v);
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
};

class AudioListener : public Behaviour {
public:
    // Master volume of everything heard, 0..1.
    static inline float volume = 1.0f;
    // While set, every source holds still (the game's pause of all sound).
    static inline bool pause = false;
    // The enabled listener on an active object, or null.
    static AudioListener* active();
};

}  // namespace engine
