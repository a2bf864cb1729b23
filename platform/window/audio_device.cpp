/*
 * Opens an SDL output and lets its audio thread pull sound through a stored function. A failure at
 * either step logs a line and leaves device_ at 0. SDL keeps a raw pointer to the object, so it
 * must stay at one address while the device is open.
 */
#include "platform/window/audio_device.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/debug.h"

namespace platform {

// The lambda holds the mixer by reference, so the mixer must outlive this object.
AudioDevice::AudioDevice(AudioMixer& mixer, bool open)
    : AudioDevice([&mixer](float* out, int frames) { mixer.Mix(out, frames); }, mixer.outputRate(), open) {}

AudioDevice::AudioDevice(Pull pull, int rate, bool open) : pull_(std::move(pull)) {
    if (!open || !pull_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::Log(std::string("No audio device (") + SDL_GetError() + "); sound is silent");
        return;
    }
    // Set before the device opens, so the destructor balances the init even when opening fails.
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        engine::Debug::Log(std::string("No audio device (") + SDL_GetError() + "); sound is silent");
        return;
    }
    // SDL opens devices paused; callbacks start here.
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so the pull function is never called after this.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(user);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    // Any part the pull function leaves unwritten plays as silence.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    self->pull_(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
