/*
 * Holds a list of source references and a mixer pointer that is never left null, since a null
 * argument becomes a SilentMixer. Each frame end drops dead references, then has every live source
 * advance into the mixer. Swapping the mixer replays the voices the sources have on record.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioMixer> mixer)
    : mixer_(mixer ? std::move(mixer) : std::make_unique<SilentMixer>()) {}

AudioSystem* AudioSystem::current() {
    Engine* e = Engine::current();
    return e ? e->GetModule<AudioSystem>() : nullptr;
}

void AudioSystem::Register(AudioSource* source) {
    // One entry per source: a duplicate would be advanced twice in a frame.
    for (const Ref<AudioSource>& s : sources_)
        if (s.get() == source) return;
    sources_.push_back(source);
}

void AudioSystem::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    if (!mixer) mixer = std::make_unique<SilentMixer>();
    mixer_ = std::move(mixer);
    AudioListener* l = AudioListener::active();
    const Transform* ears = l ? l->transform() : nullptr;
    for (const Ref<AudioSource>& r : sources_) {
        AudioSource* s = r.get();
        // Destroyed sources stay listed until the next OnFrameEnd, so they can turn up here.
        if (s == nullptr) continue;
        auto start = [&](const AudioSource::Voice& v) {
            // Restarting under the same id and at the recorded time keeps the source's own voice
            // records valid.
            VoiceParams p = s->CurrentParams(ears, v.volumeScale);
            p.loop = v.loop;
            mixer_->StartVoice(v.id, v.clip, v.time, p);
            if (s->paused_) mixer_->PauseVoice(v.id, true);
        };
        if (s->main_) start(*s->main_);
        for (const AudioSource::Voice& v : s->oneShots_) start(v);
    }
}

void AudioSystem::OnFrameEnd() {
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return s.get() == nullptr; });
    Engine* e = Engine::current();
    float dt = e ? e->unscaledDeltaTime() : 0.0f;
    // Pausing zeroes the step but keeps the walk, so sources still get Advance with the current
    // ears.
    if (AudioListener::pause) dt = 0.0f;
    AudioListener* l = AudioListener::active();
    const Transform* ears = l ? l->transform() : nullptr;
    // Copied: a source may be destroyed while we walk (nothing here does, but listeners of a clip's
    // end could in future).
    std::vector<Ref<AudioSource>> list = sources_;
    for (const Ref<AudioSource>& r : list)
        if (AudioSource* s = r.get()) s->Advance(dt, *mixer_, ears);
}

}  // namespace engine
