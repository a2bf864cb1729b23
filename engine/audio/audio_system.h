#pragma once
// AudioSystem: the engine module that runs the audio model. At the end of every frame it advances
// every AudioSource by the frame's real time and passes their voices' gain and pan to the mixer
// (the SilentMixer unless the window backend installs its device with SetMixer).
#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource;

class AudioSystem final : public EngineModule {
public:
    explicit AudioSystem(std::unique_ptr<AudioMixer> mixer = nullptr);
    // The current engine's audio system, or null when the media modules are not installed.
    static AudioSystem* current();

    AudioMixer& mixer() { return *mixer_; }
    // Replaces the device. Sources keep their state; what they play continues on the new mixer.
    void SetMixer(std::unique_ptr<AudioMixer> mixer);

    void OnFrameEnd() override;

    // Sources make themselves known (Awake); the system forgets destroyed ones by itself.
    void Register(AudioSource* source);
    VoiceId NewVoiceId() { return nextVoice_++; }

private:
    std::unique_ptr<AudioMixer> mixer_;
    std::vector<Ref<AudioSource>> sources_;
    VoiceId nextVoice_ = 1;
};

}  // namespace engine
