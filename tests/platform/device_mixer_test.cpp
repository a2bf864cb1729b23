// The mixers with two threads at once: the game's thread starts, changes and stops voices while an
// audio thread pulls samples, as SDL's audio thread does in a windowed run. The tsan preset runs
// these (and the mixer's other tests) under ThreadSanitizer, where any unguarded access fails them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "platform/window/audio_device.h"
#include "platform/window/audio_mixer.h"
#include "platform/window/device_mixer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Voice traffic of a busy scene: a new voice every step, looping and one-shot, re-panned, paused,
// sought and stopped a few steps later.
template <typename StartFn, typename ChangeFn, typename StopFn>
void Churn(std::chrono::milliseconds length, StartFn start, ChangeFn change, StopFn stop) {
    const auto until = std::chrono::steady_clock::now() + length;
    for (int step = 1; std::chrono::steady_clock::now() < until; ++step) {
        start(step);
        change(step);
        if (step > 4) stop(step - 4);
        std::this_thread::sleep_for(1ms);
    }
}

// Waits until the pulling thread has mixed a short one-shot to its end (the only way it leaves).
template <typename CountFn>
bool DrainsWithin(std::chrono::milliseconds limit, CountFn count) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (count() == 0) return true;
        std::this_thread::sleep_for(5ms);
    }
    return count() == 0;
}

TEST(SoftwareMixerThreads, VoiceCallsWhileAnotherThreadMixes) {
    engine::SoftwareMixer mixer(48000, 2);
    auto clip = engine::AudioClip::Create("Tone", std::vector<float>(2400, 0.25f), 1, 48000);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> out(2 * 256);
        while (!done.load()) mixer.Mix(out.data(), 256);
    });
    int last = 0;
    Churn(
        200ms,
        [&](int id) {
            mixer.StartVoice(static_cast<engine::VoiceId>(id), clip, 0.0, {0.5f, 0.0f, 1.0f, id % 2 == 0});
            last = id;
        },
        [&](int id) {
            auto v = static_cast<engine::VoiceId>(id);
            mixer.SetVoiceParams(v, {0.25f, (id % 3) - 1.0f, 1.5f, true});
            mixer.PauseVoice(v, id % 4 == 0);
            mixer.SeekVoice(v, 0.01);
        },
        [&](int id) { mixer.StopVoice(static_cast<engine::VoiceId>(id)); });
    for (int id = 1; id <= last; ++id) mixer.StopVoice(static_cast<engine::VoiceId>(id));
    mixer.StartVoice(1, clip, 0.0, {});
    EXPECT_TRUE(DrainsWithin(2000ms, [&] { return mixer.voiceCount(); }));
    done = true;
    audio.join();
}

// The real device thread: SDL's dummy driver pulls from its own thread at the real rate, with no
// sound card needed.
TEST(DeviceMixerThreads, TheDeviceThreadMixesWhileTheGameChangesVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<DeviceMixer> mixer = DeviceMixer::Open();
    if (!mixer) GTEST_SKIP() << "SDL opened no audio device, not even its dummy driver";
    auto clip = engine::AudioClip::Create("Tone", std::vector<float>(2400, 0.25f), 1, 48000);
    std::vector<engine::VoiceId> started;
    Churn(
        300ms,
        [&](int id) {
            mixer->StartVoice(static_cast<engine::VoiceId>(id), clip, 0.0, {0.5f, 0.0f, 1.0f, id % 2 == 0});
            started.push_back(static_cast<engine::VoiceId>(id));
        },
        [&](int id) {
            mixer->SetVoiceParams(static_cast<engine::VoiceId>(id), {0.25f, 0.5f, 0.75f, true});
        },
        [&](int id) { mixer->StopVoice(static_cast<engine::VoiceId>(id)); });
    for (engine::VoiceId id : started) mixer->StopVoice(id);
    mixer->StartVoice(1, clip, 0.0, {});
    EXPECT_TRUE(DrainsWithin(2000ms, [&] { return mixer->voiceCount(); }));
    mixer.reset();  // closes the device while it may be inside a pull
}

TEST(AudioDeviceThreads, TheBackendMixerPlaysOnTheDeviceThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioMixer mixer(48000);
    auto device = std::make_unique<AudioDevice>(mixer);
    if (device->silent()) GTEST_SKIP() << "SDL opened no audio device, not even its dummy driver";
    auto tone = std::make_shared<PcmBuffer>();
    tone->sampleRate = 48000;
    tone->samples.assign(2400, 0.25f);
    std::vector<VoiceId> ids;
    Churn(
        300ms,
        [&](int step) {
            ids.push_back(mixer.Play(tone, {0.5f, 1.0f, step % 2 == 0, false, 0.0f}));
        },
        [&](int) {
            mixer.Update(ids.back(), {0.25f, 1.25f, true, false, -0.5f});
            mixer.Seek(ids.back(), 0.01);
            mixer.SetMasterVolume(0.8f);
        },
        [&](int step) { mixer.Stop(ids[static_cast<size_t>(step - 1)]); });
    mixer.StopAll();
    mixer.Play(tone, {});
    EXPECT_TRUE(DrainsWithin(2000ms, [&] { return mixer.voiceCount(); }));
    device.reset();
}

}  // namespace
}  // namespace platform
