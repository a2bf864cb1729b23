// The software mixer behind the SDL audio device: gain, pitch and rate conversion, loops, pauses,
// the end of one-shots, and the silent fallback's clock matching the real one.
#include "platform/window/audio_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::shared_ptr<PcmBuffer> Constant(float value, int frames, int rate = 48000, int channels = 1) {
    auto b = std::make_shared<PcmBuffer>();
    b->sampleRate = rate;
    b->channels = channels;
    b->samples.assign(static_cast<size_t>(frames * channels), value);
    return b;
}

// A ramp 0, 1, 2... so the mixed value tells where in the buffer a voice read.
std::shared_ptr<PcmBuffer> Ramp(int frames, int rate = 48000) {
    auto b = std::make_shared<PcmBuffer>();
    b->sampleRate = rate;
    for (int i = 0; i < frames; ++i) b->samples.push_back(static_cast<float>(i) / 1000.0f);
    return b;
}

TEST(AudioMixer, GainPanAndClipping) {
    struct Case {
        float value, volume, pan, master;
        float left, right;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0, 1, 0.25f, 0.25f},
        {0.5f, 1, -1, 1, 0.5f, 0},     // hard left
        {0.5f, 1, 1, 0.5f, 0, 0.25f},  // hard right, master halves it
        {0.8f, 2, 0, 1, 1, 1},         // clipped at full scale
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        mixer.SetMasterVolume(c.master);
        VoiceSettings s;
        s.volume = c.volume;
        s.pan = c.pan;
        ASSERT_NE(mixer.Play(Constant(c.value, 100), s), 0u);
        float out[8];
        mixer.Mix(out, 4);
        EXPECT_FLOAT_EQ(out[0], c.left) << c.value << " " << c.volume << " " << c.pan;
        EXPECT_FLOAT_EQ(out[1], c.right) << c.value << " " << c.volume << " " << c.pan;
    }
}

TEST(AudioMixer, PitchAndSampleRateSetTheReadSpeed) {
    struct Case {
        int rate;
        float pitch;
        double framesPerOutputFrame;
    };
    const Case cases[] = {
        {48000, 1, 1}, {48000, 2, 2}, {24000, 1, 0.5}, {44100, 0.5f, 44100.0 / 48000 / 2}, {48000, 0, 0}};
    for (const Case& c : cases) {
        AudioMixer mixer;
        VoiceSettings s;
        s.pitch = c.pitch;
        VoiceId id = mixer.Play(Ramp(10000, c.rate), s);
        std::vector<float> out(2 * 480);
        mixer.Mix(out.data(), 480);
        EXPECT_NEAR(mixer.Position(id) * c.rate, 480 * c.framesPerOutputFrame, 1e-4)
            << c.rate << " x" << c.pitch;
        // Linear interpolation: the value read at output frame 100 is the ramp at 100 * speed.
        EXPECT_NEAR(out[200], 100 * c.framesPerOutputFrame / 1000.0, 1e-4) << c.rate << " x" << c.pitch;
    }
}

TEST(AudioMixer, OneShotsEndLoopsWrapPausesHold) {
    AudioMixer mixer;
    VoiceSettings once;
    VoiceId shot = mixer.Play(Constant(0.5f, 100), once);
    VoiceSettings looping;
    looping.loop = true;
    VoiceId loop = mixer.Play(Ramp(100), looping);
    VoiceSettings paused;
    paused.paused = true;
    VoiceId held = mixer.Play(Constant(0.3f, 100), paused, 0.0005);

    std::vector<float> out(2 * 150);
    mixer.Mix(out.data(), 150);
    EXPECT_FALSE(mixer.IsPlaying(shot));
    EXPECT_EQ(mixer.Position(shot), -1);
    // Past the one-shot's end only the loop sounds: frame 120 reads the ramp at 20.
    EXPECT_NEAR(out[240], 0.020f, 1e-5);
    EXPECT_NEAR(mixer.Position(loop) * 48000, 50, 1e-6);
    EXPECT_TRUE(mixer.IsPlaying(held));
    EXPECT_NEAR(mixer.Position(held), 0.0005, 1e-9);

    // Unpausing starts it where it was held.
    paused.paused = false;
    EXPECT_TRUE(mixer.Update(held, paused));
    mixer.Mix(out.data(), 10);
    EXPECT_NEAR(mixer.Position(held) * 48000, 24 + 10, 1e-6);
    EXPECT_FALSE(mixer.Update(shot, once));
    mixer.Stop(loop);
    EXPECT_EQ(mixer.voiceCount(), 1);
}

TEST(AudioMixer, SilentAdvanceKeepsTheSameClockAsMixing) {
    AudioMixer heard, silent;
    VoiceSettings looping;
    looping.loop = true;
    looping.pitch = 1.5f;
    auto clip = Ramp(30000, 44100);
    VoiceId a = heard.Play(clip, looping);
    VoiceId b = silent.Play(clip, looping);
    VoiceId shotA = heard.Play(clip, VoiceSettings{});
    VoiceId shotB = silent.Play(clip, VoiceSettings{});
    std::vector<float> out(2 * 4800);
    // 0.5 s in: the loop (0.68 s of source at 1.5x) has wrapped, the one-shot is still playing.
    for (int i = 0; i < 5; ++i) {
        heard.Mix(out.data(), 4800);
        silent.Advance(0.1);
    }
    EXPECT_NEAR(heard.Position(a), silent.Position(b), 1e-5);
    EXPECT_TRUE(heard.IsPlaying(shotA));
    EXPECT_TRUE(silent.IsPlaying(shotB));
    EXPECT_NEAR(heard.Position(shotA), silent.Position(shotB), 1e-5);
    // 0.8 s in: the one-shot has ended for both.
    for (int i = 0; i < 3; ++i) {
        heard.Mix(out.data(), 4800);
        silent.Advance(0.1);
    }
    EXPECT_FALSE(heard.IsPlaying(shotA));
    EXPECT_FALSE(silent.IsPlaying(shotB));
    EXPECT_NEAR(heard.Position(a), silent.Position(b), 1e-5);
}

TEST(AudioMixer, UnusableBuffersAreRefused) {
    AudioMixer mixer;
    auto empty = std::make_shared<PcmBuffer>();
    auto badChannels = Constant(0.1f, 10, 48000, 3);
    auto badRate = Constant(0.1f, 10, 0);
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(empty, {}), 0u);
    EXPECT_EQ(mixer.Play(badChannels, {}), 0u);
    EXPECT_EQ(mixer.Play(badRate, {}), 0u);
    EXPECT_EQ(mixer.voiceCount(), 0);
    EXPECT_FALSE(mixer.Seek(42, 1.0));
}

}  // namespace
}  // namespace platform
