#pragma once
// AudioDevice: the SDL audio output that plays an AudioMixer (48 kHz stereo float). When SDL finds
// no device (CI, a container, a desktop without sound) it stays silent: `silent()` is true, one line
// is logged, and the caller advances the mixer by the frame time instead.
#include <cstdint>

#include "platform/window/audio_mixer.h"

namespace platform {

class AudioDevice {
public:
    // `open` false keeps it silent without asking SDL (screenshot runs, where nobody listens).
    AudioDevice(AudioMixer& mixer, bool open = true);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return device_ == 0; }
    // Once a frame: keeps the mixer's voices moving when there is no device to pull them.
    void Pump(double frameSeconds);

private:
    static void Callback(void* user, uint8_t* stream, int bytes);
    AudioMixer& mixer_;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace platform
