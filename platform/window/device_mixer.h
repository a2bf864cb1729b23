#pragma once
// DeviceMixer: the engine's audio mixer interface played on the SDL audio device. The engine's
// audio model (AudioSystem and its sources) tells it what plays in voice terms; the engine's own
// software mixer sums the voices and SDL's audio thread pulls from it. Open returns null when there
// is no device, and the engine keeps its silent mixer (whose clock runs the same way).
#include "platform/window/engine_bridge.h"

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "platform/window/audio_device.h"

namespace platform {

class DeviceMixer final : public engine::AudioMixer {
public:
    static std::unique_ptr<DeviceMixer> Open();
    ~DeviceMixer() override;

    void StartVoice(engine::VoiceId id, std::shared_ptr<const engine::AudioClip> clip, double startSeconds,
                    const engine::VoiceParams& params) override {
        software_.StartVoice(id, std::move(clip), startSeconds, params);
    }
    void StopVoice(engine::VoiceId id) override { software_.StopVoice(id); }
    void PauseVoice(engine::VoiceId id, bool paused) override { software_.PauseVoice(id, paused); }
    void SetVoiceParams(engine::VoiceId id, const engine::VoiceParams& params) override {
        software_.SetVoiceParams(id, params);
    }
    void SeekVoice(engine::VoiceId id, double seconds) override { software_.SeekVoice(id, seconds); }
    int voiceCount() const { return software_.voiceCount(); }

private:
    DeviceMixer() = default;
    engine::SoftwareMixer software_{48000, 2};
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace platform
