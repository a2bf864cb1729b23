#pragma once
// AudioMixer: the sound device as the audio model sees it. The model (AudioSystem and its sources)
// decides what plays and tells the mixer in voice terms: start this clip from this second, pause,
// stop, and this frame's gain, pan and pitch. The window backend's SDL device implements it (most
// simply by owning a SoftwareMixer and pulling Mix from its audio callback); headless runs use the
// SilentMixer, and the model's playback state advances the same either way.
//
// Calls come from the main thread. SoftwareMixer::Mix may run on the device's audio thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

using VoiceId = uint64_t;

struct VoiceParams {
    float gain = 1.0f;   // linear, 0 silent
    float pan = 0.0f;    // -1 left .. 1 right
    float pitch = 1.0f;  // playback rate
    bool loop = false;
};

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    virtual void StartVoice(VoiceId id, std::shared_ptr<const AudioClip> clip, double startSeconds,
                            const VoiceParams& params) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void PauseVoice(VoiceId id, bool paused) = 0;
    virtual void SetVoiceParams(VoiceId id, const VoiceParams& params) = 0;
    virtual void SeekVoice(VoiceId id, double seconds) = 0;
};

// Plays nothing; keeps count of what would be playing (tests look at it).
class SilentMixer final : public AudioMixer {
public:
    void StartVoice(VoiceId id, std::shared_ptr<const AudioClip>, double, const VoiceParams&) override;
    void StopVoice(VoiceId id) override;
    void PauseVoice(VoiceId, bool) override {}
    void SetVoiceParams(VoiceId, const VoiceParams&) override {}
    void SeekVoice(VoiceId, double) override {}
    int voiceCount() const { return static_cast<int>(voices_.size()); }

private:
    std::vector<VoiceId> voices_;
};

// Mixes voices in software into interleaved float frames, resampling each clip linearly to the
// output rate. Voice calls and Mix may come from different threads.
class SoftwareMixer final : public AudioMixer {
public:
    explicit SoftwareMixer(int outputRate = 48000, int outputChannels = 2);

    void StartVoice(VoiceId id, std::shared_ptr<const AudioClip> clip, double startSeconds,
                    const VoiceParams& params) override;
    void StopVoice(VoiceId id) override;
    void PauseVoice(VoiceId id, bool paused) override;
    void SetVoiceParams(VoiceId id, const VoiceParams& params) override;
    void SeekVoice(VoiceId id, double seconds) override;

    // Writes the next `frames` frames (frames * outputChannels floats, clamped to -1..1) into `out`.
    // Voices that reach their clip's end without looping are dropped.
    void Mix(float* out, int frames);
    int voiceCount() const;
    int outputRate() const { return rate_; }
    int outputChannels() const { return channels_; }

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in clip frames
        VoiceParams params;
        bool paused = false;
    };
    Voice* Find(VoiceId id);
    int rate_;
    int channels_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine
