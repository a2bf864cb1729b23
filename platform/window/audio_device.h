#pragma once
// AudioDevice: the SDL audio output (48 kHz stereo float) fed by a pull function that fills the
// device's buffer from a mixer, on SDL's audio thread. When SDL finds no device (CI, a container, a
// desktop without sound) it stays silent: `silent()` is true, one line is logged, and the caller
// keeps its mixer's clock moving by itself (AudioMixer::Advance, or the engine's own model).
#include <cstdint>
#include <functional>

#include "platform/window/audio_mixer.h"

namespace platform {

class AudioDevice {
public:
    // Writes `frames` interleaved stereo frames into the buffer; called on the audio thread.
    using Pull = std::function<void(float* out, int frames)>;

    // `open` false keeps it silent without asking SDL (screenshot runs, where nobody listens).
    AudioDevice(Pull pull, int rate = 48000, bool open = true);
    // Plays an AudioMixer.
    explicit AudioDevice(AudioMixer& mixer, bool open = true);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return device_ == 0; }

private:
    static void Callback(void* user, uint8_t* stream, int bytes);
    Pull pull_;
    uint32_t device_ = 0;
    bool ownsSubsystem_ = false;
};

}  // namespace platform
