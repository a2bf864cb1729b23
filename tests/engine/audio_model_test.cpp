// Audio: source playback state over (real) time, one-shots, the listener, and the software mixer.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/engine/media_scene.h"

namespace engine {
namespace {

class AudioModel : public testing::MediaScene {
protected:
    AudioModel() {
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = ToneGenerator::Tone("Beep", 440.0f, 1.0f);
    }
    ~AudioModel() override {
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
    }
    AudioSource* source;
};

TEST_F(AudioModel, PlaybackStateFollowsRealTime) {
    enum class Do { Nothing, Play, Pause, UnPause, Stop, Loop, SlowDown };
    struct Step {
        Do action;
        float seconds;  // then this much real time passes in one frame
        bool playing;
        float time;
    };
    const Step steps[] = {
        {Do::Play, 0.25f, true, 0.25f},
        {Do::Nothing, 0.25f, true, 0.5f},
        {Do::Pause, 0.3f, false, 0.5f},  // paused: time holds
        {Do::UnPause, 0.25f, true, 0.75f},
        {Do::Nothing, 0.3f, false, 0.0f},  // past the end of a one-second clip: stopped
        {Do::Play, 0.1f, true, 0.1f},      // plays again from the start
        {Do::Pause, 0.1f, false, 0.1f},
        {Do::Play, 0.2f, true, 0.2f},      // Play after Pause starts over; UnPause would resume
        {Do::Loop, 0.9f, true, 0.1f},      // a looping clip wraps
        {Do::SlowDown, 0.2f, true, 0.2f},  // half pitch: half speed
        {Do::Stop, 0.1f, false, 0.0f},
    };
    for (const Step& s : steps) {
        switch (s.action) {
            case Do::Nothing:
                break;
            case Do::Play:
                source->Play();
                break;
            case Do::Pause:
                source->Pause();
                break;
            case Do::UnPause:
                source->UnPause();
                break;
            case Do::Stop:
                source->Stop();
                break;
            case Do::Loop:
                source->loop = true;
                break;
            case Do::SlowDown:
                source->pitch = 0.5f;
                break;
        }
        Frame(s.seconds);
        EXPECT_EQ(source->isPlaying(), s.playing) << "after step " << (&s - steps);
        EXPECT_NEAR(source->time(), s.time, 1e-4f) << "after step " << (&s - steps);
    }
}

TEST_F(AudioModel, PlaybackIgnoresTheTimeScaleAndTheListenerPauseHoldsIt) {
    engine.SetTimeScale(0.0f);  // the pause menu: music keeps playing
    source->Play();
    Frame(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
    AudioListener::pause = true;
    Frame(0.3f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
}

TEST_F(AudioModel, OneShotsOverlapAndStopSilencesThemToo) {
    auto click = ToneGenerator::Noise("Click", 0.2f);
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(click, 0.5f);
    EXPECT_EQ(source->oneShotCount(), 2);
    Frame(0.1f);
    EXPECT_EQ(source->oneShotCount(), 2);
    Frame(0.15f);
    EXPECT_EQ(source->oneShotCount(), 0);  // ended on their own; the clip plays on
    EXPECT_TRUE(source->isPlaying());

    source->PlayOneShot(click);
    source->Stop();
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_FALSE(source->isPlaying());
    // A one-shot alone does not make the source "playing".
    source->PlayOneShot(click);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->oneShotCount(), 1);
}

TEST_F(AudioModel, DisablingTheSourceStopsItAndPlayOnAwakeStartsItWhenEnabled) {
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioModel, TheMixerHearsVoicesWithGainAndPanFromTheListener) {
    auto mixer = std::make_unique<SoftwareMixer>(44100, 2);
    SoftwareMixer* m = mixer.get();
    media.audio->SetMixer(std::move(mixer));
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();

    // A constant clip makes gains easy to read off the output.
    auto dc = AudioClip::Create("Flat", std::vector<float>(44100, 0.5f), 1, 44100);
    source->clip = dc;
    source->volume = 0.5f;
    source->Play();
    Frame(0.01f);
    std::vector<float> out(2 * 64);
    m->Mix(out.data(), 64);
    // Sample 0.5 at gain 0.5, centred (constant-power pan gives each side 1 in the middle).
    EXPECT_NEAR(out[10], 0.25f, 1e-3f);
    EXPECT_NEAR(out[11], 0.25f, 1e-3f);

    // Placed 4 m to the listener's right with minDistance 1: a quarter as loud, panned right.
    source->spatialBlend = 1.0f;
    source->transform()->SetPosition({4, 0, 0});
    Frame(0.01f);
    m->Mix(out.data(), 64);
    EXPECT_LT(out[10], 0.001f);
    EXPECT_NEAR(out[11], 0.25f * 0.25f * std::sqrt(2.0f), 1e-3f);  // hard right: sqrt 2 on one side

    source->Pause();
    m->Mix(out.data(), 64);
    EXPECT_EQ(out[11], 0.0f);
    source->Stop();
    EXPECT_EQ(m->voiceCount(), 0);
}

// The active listener is remembered between frames; it must follow listeners that come and go.
TEST_F(AudioModel, TheActiveListenerFollowsListenersThatComeAndGo) {
    EXPECT_EQ(AudioListener::active(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::active(), first);
    auto* second = GameObject::Create("Second")->AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::active(), first);
    Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(AudioListener::active(), second);
    second->SetEnabled(false);
    EXPECT_EQ(AudioListener::active(), nullptr);
    second->SetEnabled(true);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(AudioListener::active(), nullptr);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(AudioListener::active(), second);
    Destroy(second);
    Frame();
    EXPECT_EQ(AudioListener::active(), nullptr);
}

TEST(SoftwareMixer, ResamplesToTheOutputRateAndDropsFinishedVoices) {
    SoftwareMixer m(48000, 1);
    // One second at 24 kHz lasts 48000 output frames.
    auto clip = AudioClip::Create("Ramp", std::vector<float>(24000, 0.25f), 1, 24000);
    m.StartVoice(1, clip, 0.0, VoiceParams{});
    std::vector<float> out(47990);
    m.Mix(out.data(), 47990);
    EXPECT_EQ(m.voiceCount(), 1);
    EXPECT_NEAR(out[47000], 0.25f, 1e-4f);
    m.Mix(out.data(), 100);
    EXPECT_EQ(m.voiceCount(), 0);
    EXPECT_EQ(out[50], 0.0f);

    // Loud voices add up and are clamped rather than wrapping.
    auto loud = AudioClip::Create("Loud", std::vector<float>(100, 0.9f), 1, 48000);
    m.StartVoice(2, loud, 0.0, VoiceParams{});
    m.StartVoice(3, loud, 0.0, VoiceParams{});
    m.Mix(out.data(), 10);
    EXPECT_EQ(out[5], 1.0f);
}

TEST(ToneGenerator, MakesClipsOfTheAskedLengthWithinFullScale) {
    auto tone = ToneGenerator::Tone("A", 440.0f, 0.5f, 0.5f);
    auto chime = ToneGenerator::Chime("Ding", {523.25f, 659.25f}, 0.2f, 0.5f);
    auto noise = ToneGenerator::Noise("Hiss", 0.1f);
    EXPECT_NEAR(tone->length(), 0.5f, 1e-3f);
    EXPECT_NEAR(chime->length(), 0.7f, 1e-3f);
    EXPECT_NEAR(noise->length(), 0.1f, 1e-3f);
    for (const auto& c : {tone, chime, noise}) {
        float peak = 0.0f;
        for (float s : c->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << c->name();
        EXPECT_LE(peak, 1.0f) << c->name();
    }
    EXPECT_EQ(tone->samples().front(), 0.0f);  // faded in: no click
    EXPECT_EQ(ToneGenerator::Noise("Hiss", 0.1f)->samples(), noise->samples());
}

}  // namespace
}  // namespace engine
