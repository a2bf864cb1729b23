/*
 * Plays named tween clips on one game object. Clips are registered as entries in states_, Play
 * rewinds one entry and marks it as playing, and LateUpdate passes the engine's frame time to
 * Step, which advances the clock, fires the clip's events and then poses the object. An event may
 * change states_ while Step is walking it, so Step looks its entry up again by index afterwards.
 */
#include "engine/anim/animation.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// Replacing a clip under a known name keeps the entry's time, speed and playing flag, so a running
// state carries on with the new clip. A null clip is ignored.
void Animation::AddClip(std::shared_ptr<const TweenClip> c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name;
    if (AnimationState* s = state(name)) {
        s->clip = c;
        s->wrapMode = c->wrapMode;
        return;
    }
    AnimationState s;
    s.name = std::move(name);
    s.wrapMode = c->wrapMode;
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

// The pointer goes into states_, so a later AddClip can leave it dangling. Look the state up again
// instead of keeping it.
AnimationState* Animation::state(std::string_view name) {
    for (AnimationState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

std::shared_ptr<const TweenClip> Animation::GetClip(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return s.clip;
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Debug::LogOnce("Animation.Play.none." + gameObject()->name, LogLevel::Warning,
                       "Animation on '" + gameObject()->name + "': no default clip");
        return false;
    }
    // The default clip is registered on first use. If its name is already taken, the registered
    // entry plays, even when it holds another clip.
    if (state(clip->name) == nullptr) AddClip(clip);
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = state(name);
    if (s == nullptr) {
        Debug::LogOnce("Animation.Play." + gameObject()->name + "." + std::string(name), LogLevel::Warning,
                       "Animation on '" + gameObject()->name + "': no clip '" + std::string(name) + "'");
        return false;
    }
    for (AnimationState& o : states_) o.playing = false;
    s->playing = true;
    s->time = 0.0f;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.playing = false;
        s.time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = state(name)) {
        s->playing = false;
        s->time = 0.0f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return s.playing;
    return false;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.playing) return true;
    return false;
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::Step(float seconds) {
    // Indexed: an event may add clips (moving the vector).
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!states_[i].playing || !states_[i].clip) continue;
        // This copy keeps the clip alive if an event replaces it through AddClip.
        std::shared_ptr<const TweenClip> c = states_[i].clip;
        float before = states_[i].time;
        float after = before + seconds * states_[i].speed;
        states_[i].time = after;
        c->FireEvents(*gameObject(), before, after);
        if (i >= states_.size() || !states_[i].playing) continue;  // an event stopped it
        AnimationState& s = states_[i];
        float len = c->length();
        bool ended = s.wrapMode == WrapMode::Once && s.time >= len;
        float t = 0.0f;
        switch (s.wrapMode) {
            case WrapMode::Once:
            case WrapMode::ClampForever:
                t = Mathf::Clamp(s.time, 0.0f, len);
                break;
            case WrapMode::Loop:
                // Time itself is left unwrapped. For a 2 s clip at 2.5 s, Loop samples 0.5 and
                // PingPong 1.5.
                t = len > 0.0f ? Mathf::Repeat(s.time, len) : 0.0f;
                break;
            case WrapMode::PingPong:
                t = len > 0.0f ? Mathf::PingPong(s.time, len) : 0.0f;
                break;
        }
        c->Sample(*gameObject(), t);
        // The last pose has been applied at the clamped time, so the entry can now be rewound.
        if (ended && i < states_.size()) {
            states_[i].playing = false;
            states_[i].time = 0.0f;
        }
    }
}

void Animation::LateUpdate() {
    Engine* e = Engine::current();
    if (e != nullptr) Step(e->deltaTime());
}

}  // namespace engine
