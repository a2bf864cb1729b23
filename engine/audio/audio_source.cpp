/*
 * Keeps the playback state of a source and mirrors it to the mixer. Play and PlayOneShot create
 * voices under fresh ids; Advance then moves their time on, ends the finished ones and sends the
 * rest their new gain, pan and pitch. Time is counted here and never read back from the mixer, so
 * the state advances the same with a silent one. Without an audio system the calls to the mixer
 * are skipped. paused_ is set only while a main voice exists, and Stop clears both.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
AudioMixer* Mixer() {
    AudioSystem* s = AudioSystem::current();
    return s ? &s->mixer() : nullptr;
}
VoiceId NewId() {
    AudioSystem* s = AudioSystem::current();
    static VoiceId orphan = 1ull << 62;  // ids for sources played without an audio system
    return s ? s->NewVoiceId() : orphan++;
}
const Transform* Ears() {
    AudioListener* l = AudioListener::active();
    return l ? l->transform() : nullptr;
}
}  // namespace

AudioListener* AudioListener::active() {
    // Asked once a frame per sounding source: the search runs again only when the tree changed (a
    // listener added, enabled, disabled, destroyed or its object switched), never per call.
    static const Engine* engine = nullptr;
    static uint64_t version = 0;
    static AudioListener* found = nullptr;
    // A null result is cached too, so a scene without a listener is not searched again on each
    // call.
    if (engine != Engine::current() || version != HierarchyVersion()) {
        engine = Engine::current();
        version = HierarchyVersion();
        found = nullptr;
        for (AudioListener* l : FindObjectsOfType<AudioListener>())
            if (l->enabled()) {
                found = l;
                break;
            }
    }
    return found;
}

void AudioSource::Awake() {
    if (AudioSystem* s = AudioSystem::current()) s->Register(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A looping voice left in the mixer would play on with no source to stop it.
void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

// With volumes at 1, minDistance 1 and blend 0.5, a listener 4 m away gives a fade of 0.25 and a
// gain of 1 - 0.75 * 0.5 = 0.625. The loop flag is not set here; Advance fills it in for the main
// voice.
VoiceParams AudioSource::CurrentParams(const Transform* ears, float volumeScale) const {
    VoiceParams p;
    p.pitch = Mathf::Clamp(pitch, 0.0f, 3.0f);
    float gain = mute ? 0.0f : Mathf::Clamp01(volume) * volumeScale * Mathf::Clamp01(AudioListener::volume);
    float blend = Mathf::Clamp01(spatialBlend);
    if (ears != nullptr && blend > 0.0f) {
        Vector3 to = transform()->position() - ears->position();
        float d = vec3::Magnitude(to);
        float lo = std::max(minDistance, 1e-3f);
        float fade = d <= lo ? 1.0f : lo / std::min(d, std::max(maxDistance, lo));
        gain *= 1.0f + (fade - 1.0f) * blend;
        // A source right at the ears has no direction to normalize, so its pan stays centred.
        if (d > 1e-4f) p.pan = glm::dot(vec3::Normalized(to), ears->right()) * blend;
    }
    p.gain = gain;
    return p;
}

void AudioSource::StopVoice(const Voice& v) {
    if (AudioMixer* m = Mixer()) m->StopVoice(v.id);
}

void AudioSource::Play() {
    if (IsMarkedForDestroy()) return;
    if (!clip) {
        Debug::LogOnce("AudioSource.Play.noClip." + gameObject()->name, LogLevel::Warning,
                       "AudioSource.Play on '" + gameObject()->name + "': no clip");
        return;
    }
    if (AudioSystem* s = AudioSystem::current()) s->Register(this);
    // Must come before main_ is replaced, as the old id is lost with it.
    if (main_) StopVoice(*main_);
    main_ = Voice{NewId(), clip, 0.0, 1.0f, loop};
    // Play lifts the pause of the whole source, so one-shots held by it resume as well.
    if (paused_) {
        paused_ = false;
        if (AudioMixer* m = Mixer())
            for (const Voice& v : oneShots_) m->PauseVoice(v.id, false);
    }
    if (AudioMixer* m = Mixer()) m->StartVoice(main_->id, main_->clip, 0.0, CurrentParams(Ears()));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (IsMarkedForDestroy()) return;
    if (!oneShot) {
        Debug::LogOnce("AudioSource.PlayOneShot.null." + gameObject()->name, LogLevel::Warning,
                       "AudioSource.PlayOneShot on '" + gameObject()->name + "': no clip");
        return;
    }
    if (AudioSystem* s = AudioSystem::current()) s->Register(this);
    // The scale is stored with the voice because Advance works the gain out anew.
    Voice v{NewId(), std::move(oneShot), 0.0, volumeScale, false};
    if (AudioMixer* m = Mixer()) {
        m->StartVoice(v.id, v.clip, 0.0, CurrentParams(Ears(), volumeScale));
        if (paused_) m->PauseVoice(v.id, true);
    }
    oneShots_.push_back(std::move(v));
}

void AudioSource::Pause() {
    if (!main_ || paused_) return;
    paused_ = true;
    if (AudioMixer* m = Mixer()) {
        m->PauseVoice(main_->id, true);
        for (const Voice& v : oneShots_) m->PauseVoice(v.id, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioMixer* m = Mixer()) {
        if (main_) m->PauseVoice(main_->id, false);
        for (const Voice& v : oneShots_) m->PauseVoice(v.id, false);
    }
}

void AudioSource::Stop() {
    if (main_) StopVoice(*main_);
    for (const Voice& v : oneShots_) StopVoice(v);
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    if (!main_) return;
    double len = main_->clip->length();
    // Staying just below the length means that seeking to the end or past it leaves the clip
    // playing until the next Advance finishes or wraps it.
    main_->time = len > 0.0 ? std::clamp(static_cast<double>(seconds), 0.0, std::nextafter(len, 0.0)) : 0.0;
    if (AudioMixer* m = Mixer()) m->SeekVoice(main_->id, main_->time);
}

void AudioSource::Advance(float seconds, AudioMixer& mixer, const Transform* ears) {
    if (paused_ || seconds <= 0.0f) {
        if (main_) mixer.SetVoiceParams(main_->id, CurrentParams(ears));
        return;
    }
    // The same clamp as in CurrentParams, so the time here and the mixer's position move at the
    // same rate.
    const double rate = Mathf::Clamp(pitch, 0.0f, 3.0f);
    if (main_) {
        main_->loop = loop;  // loop may be switched while playing
        double len = main_->clip->length();
        main_->time += seconds * rate;
        if (main_->time >= len) {
            // In a 2 s clip, 1.9 s plus a 0.1 s frame at pitch 1.5 gives 2.05, which wraps to
            // 0.05. A zero-length clip ends even when looping, since fmod by zero yields no
            // number.
            if (main_->loop && len > 0.0) {
                main_->time = std::fmod(main_->time, len);
            } else {
                mixer.StopVoice(main_->id);
                main_.reset();
            }
        }
        if (main_) {
            VoiceParams p = CurrentParams(ears);
            // Without this flag SoftwareMixer would drop the voice at the clip's end while the
            // source still counts it as playing.
            p.loop = main_->loop;
            mixer.SetVoiceParams(main_->id, p);
        }
    }
    for (Voice& v : oneShots_) v.time += seconds * rate;
    std::erase_if(oneShots_, [&](const Voice& v) {
        if (v.time < v.clip->length()) return false;
        mixer.StopVoice(v.id);
        return true;
    });
    for (const Voice& v : oneShots_) mixer.SetVoiceParams(v.id, CurrentParams(ears, v.volumeScale));
}

}  // namespace engine
