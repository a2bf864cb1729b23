/*
 * Stores keyed tracks and timed events, and writes the tracks' values onto scene objects. The
 * builder calls append to the clip; a player then maps its elapsed time through WrapTime, gives
 * the result to Sample, and gives the unwrapped interval to FireEvents. Sample works in two
 * passes: it first gathers the values per object path, then writes them, so the separate axis
 * tracks of one object are combined before its transform is set. Playback changes nothing in the
 * clip, so the elapsed time belongs to the player.
 */
#include "engine/anim/tween_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A track without keys reads 0, and keys must be sorted by time for both the end checks and the
// binary search.
float TweenTrack::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than t. The two returns above guarantee that it exists
    // and has a predecessor. When t equals a key's time, that key becomes a, so a Step track
    // switches exactly on its key.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const TweenKey& k) { return v < k.time; });
    const TweenKey& b = *hi;
    const TweenKey& a = *(hi - 1);
    if (ease == TweenEase::Step) return a.value;
    float span = b.time - a.time;
    float u = span > 0.0f ? (t - a.time) / span : 1.0f;
    // Smoothstep: the slope is zero at both keys. A quarter of the way, u = 0.25 becomes 0.0625 *
    // 2.5 = 0.156, so a move from 0 to 10 stands at about 1.56.
    if (ease == TweenEase::EaseInOut) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

TweenClip::TweenClip(std::string n, WrapMode wrap) : name(std::move(n)), wrapMode(wrap) {}

// Scans the tracks and events on each call, so later additions count at once. An explicit length
// can extend the clip but never cut it short.
float TweenClip::length() const {
    float len = explicitLength_;
    for (const TweenTrack& t : tracks_)
        if (!t.keys.empty()) len = std::max(len, t.keys.back().time);
    for (const ClipEvent& e : events_) len = std::max(len, e.time);
    return len;
}

TweenClip& TweenClip::Add(std::string path, TweenProperty property, std::vector<TweenKey> keys,
                          TweenEase ease) {
    // The stable sort keeps keys of equal time in the order given. Two such keys in the middle of
    // a track make a jump: the value approaches the first and continues from the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TweenKey& a, const TweenKey& b) { return a.time < b.time; });
    tracks_.push_back({std::move(path), property, std::move(keys), ease});
    return *this;
}

TweenClip& TweenClip::Move(std::string path, Vector3 a, Vector3 b, float t0, float t1, TweenEase e) {
    Add(path, TweenProperty::PositionX, {{t0, a.x}, {t1, b.x}}, e);
    Add(path, TweenProperty::PositionY, {{t0, a.y}, {t1, b.y}}, e);
    return Add(std::move(path), TweenProperty::PositionZ, {{t0, a.z}, {t1, b.z}}, e);
}

// The three angles are eased as plain numbers, without looking for the shorter way round: 350 to
// 10 turns back through 180 instead of crossing 0.
TweenClip& TweenClip::Rotate(std::string path, Vector3 a, Vector3 b, float t0, float t1, TweenEase e) {
    Add(path, TweenProperty::RotationX, {{t0, a.x}, {t1, b.x}}, e);
    Add(path, TweenProperty::RotationY, {{t0, a.y}, {t1, b.y}}, e);
    return Add(std::move(path), TweenProperty::RotationZ, {{t0, a.z}, {t1, b.z}}, e);
}

TweenClip& TweenClip::Scale(std::string path, Vector3 a, Vector3 b, float t0, float t1, TweenEase e) {
    Add(path, TweenProperty::ScaleX, {{t0, a.x}, {t1, b.x}}, e);
    Add(path, TweenProperty::ScaleY, {{t0, a.y}, {t1, b.y}}, e);
    return Add(std::move(path), TweenProperty::ScaleZ, {{t0, a.z}, {t1, b.z}}, e);
}

TweenClip& TweenClip::Slide(std::string path, Vector2 a, Vector2 b, float t0, float t1, TweenEase e) {
    Add(path, TweenProperty::AnchoredX, {{t0, a.x}, {t1, b.x}}, e);
    return Add(std::move(path), TweenProperty::AnchoredY, {{t0, a.y}, {t1, b.y}}, e);
}

TweenClip& TweenClip::Tint(std::string path, Color a, Color b, float t0, float t1, TweenEase e) {
    Add(path, TweenProperty::ColorR, {{t0, a.r}, {t1, b.r}}, e);
    Add(path, TweenProperty::ColorG, {{t0, a.g}, {t1, b.g}}, e);
    Add(path, TweenProperty::ColorB, {{t0, a.b}, {t1, b.b}}, e);
    return Add(std::move(path), TweenProperty::ColorA, {{t0, a.a}, {t1, b.a}}, e);
}

TweenClip& TweenClip::Fade(std::string path, float a, float b, float t0, float t1, TweenEase e) {
    return Add(std::move(path), TweenProperty::CanvasGroupAlpha, {{t0, a}, {t1, b}}, e);
}

// One shared track is needed because Sample lets a later track for the same property overwrite an
// earlier one. For two calls with the same time, the later call wins.
TweenClip& TweenClip::SetActiveAt(std::string path, float time, bool active) {
    // A step track that holds the value from `time` on; merged into an existing one for that object.
    for (TweenTrack& t : tracks_)
        if (t.path == path && t.property == TweenProperty::Active) {
            t.keys.push_back({time, active ? 1.0f : 0.0f});
            std::stable_sort(t.keys.begin(), t.keys.end(),
                             [](const TweenKey& a, const TweenKey& b) { return a.time < b.time; });
            return *this;
        }
    // A lone key also holds before its time, so an object that must change state partway needs
    // another call with the opposite state at an earlier time.
    return Add(std::move(path), TweenProperty::Active, {{time, active ? 1.0f : 0.0f}}, TweenEase::Step);
}

TweenClip& TweenClip::AddEvent(float time, std::function<void(GameObject& root)> fn) {
    events_.push_back({time, std::move(fn)});
    return *this;
}

float TweenClip::WrapTime(float elapsed) const {
    const float len = length();
    // Leaves Repeat and PingPong with a positive length to wrap by.
    if (len <= 0.0f) return 0.0f;
    // For a 2 s clip at 3.5 s elapsed, Once and ClampForever give 2, Loop gives 1.5 and PingPong,
    // on its way back, gives 0.5.
    switch (wrapMode) {
        case WrapMode::Once:
        case WrapMode::ClampForever:
            return Mathf::Clamp(elapsed, 0.0f, len);
        case WrapMode::Loop:
            return Mathf::Repeat(elapsed, len);
        case WrapMode::PingPong:
            return Mathf::PingPong(elapsed, len);
    }
    return elapsed;
}

// The interval excludes from and includes to, so consecutive frames that share an endpoint run an
// event once. An event at 0 therefore needs a from below 0 to run at the very start. Events run in
// the order they were added, not by time.
void TweenClip::FireEvents(GameObject& root, float from, float to) const {
    if (events_.empty() || to <= from) return;
    const float len = length();
    const bool cycles = (wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong) && len > 0.0f;
    // PingPong repeats after going there and back, so an event runs once per round trip, on the
    // forward leg. Example for a 2 s Loop, an event at 0.5 and the interval (1, 5]: k starts at
    // floor(0.5 / 2) + 1 = 1, which runs it for 2.5 and 4.5 and stops at 6.5.
    const float period = wrapMode == WrapMode::PingPong ? 2.0f * len : len;
    // A callback may destroy the root; the weak reference is checked before each call so that the
    // remaining events are skipped.
    WeakRef keep(&root);
    for (const ClipEvent& e : events_) {
        if (!cycles) {
            if (e.time > from && e.time <= to && keep.usable() && e.fn) e.fn(root);
            continue;
        }
        // Every cycle whose copy of the event falls in (from, to].
        for (float k = std::floor((from - e.time) / period) + 1.0f; e.time + k * period <= to; k += 1.0f)
            if (e.time + k * period > from && keep.usable() && e.fn) e.fn(root);
    }
}

namespace {

// Values gathered for one object. The flags record which components a track supplied; the others
// keep what the object has when the values are written.
struct Target {
    GameObject* go = nullptr;
    bool pos[3] = {}, rot[3] = {}, scl[3] = {}, anch[2] = {}, size[2] = {}, col[4] = {};
    Vector3 position{0.0f}, euler{0.0f}, scale{1.0f};
    Vector2 anchored{0.0f}, sizeDelta{0.0f};
    float color[4] = {1, 1, 1, 1};
    bool alphaSet = false, fillSet = false, activeSet = false;
    float alpha = 1.0f, fill = 1.0f;
    bool active = true;
};

// Relies on the components of a group being declared next to each other in TweenProperty, in x, y,
// z or r, g, b, a order.
int Index(TweenProperty p, TweenProperty first) {
    return static_cast<int>(p) - static_cast<int>(first);
}

}  // namespace

void TweenClip::Sample(GameObject& root, float time) const {
    std::map<std::string, Target> targets;
    for (const TweenTrack& track : tracks_) {
        auto it = targets.find(track.path);
        if (it == targets.end()) {
            Target t;
            if (track.path.empty()) {
                t.go = &root;
            } else if (Transform* found = root.transform()->Find(track.path)) {
                t.go = found->gameObject();
            } else {
                // The null target stays in the map, so further tracks with this path skip the
                // lookup in this call.
                Debug::LogOnce("TweenClip.path." + name + "." + track.path, LogLevel::Warning,
                               "Animation clip '" + name + "': no object '" + track.path + "' below '" +
                                   root.name + "'");
            }
            it = targets.emplace(track.path, t).first;
        }
        Target& t = it->second;
        if (t.go == nullptr) continue;
        const float v = track.Evaluate(time);
        const TweenProperty p = track.property;
        // The <= chain depends on the declaration order of TweenProperty: each test catches just
        // its own group because the earlier groups were taken above.
        if (p <= TweenProperty::PositionZ) {
            t.pos[Index(p, TweenProperty::PositionX)] = true;
            t.position[Index(p, TweenProperty::PositionX)] = v;
        } else if (p <= TweenProperty::RotationZ) {
            t.rot[Index(p, TweenProperty::RotationX)] = true;
            t.euler[Index(p, TweenProperty::RotationX)] = v;
        } else if (p <= TweenProperty::ScaleZ) {
            t.scl[Index(p, TweenProperty::ScaleX)] = true;
            t.scale[Index(p, TweenProperty::ScaleX)] = v;
        } else if (p <= TweenProperty::AnchoredY) {
            t.anch[Index(p, TweenProperty::AnchoredX)] = true;
            t.anchored[Index(p, TweenProperty::AnchoredX)] = v;
        } else if (p <= TweenProperty::SizeY) {
            t.size[Index(p, TweenProperty::SizeX)] = true;
            t.sizeDelta[Index(p, TweenProperty::SizeX)] = v;
        } else if (p <= TweenProperty::ColorA) {
            t.col[Index(p, TweenProperty::ColorR)] = true;
            t.color[Index(p, TweenProperty::ColorR)] = v;
        } else if (p == TweenProperty::CanvasGroupAlpha) {
            t.alphaSet = true;
            t.alpha = v;
        } else if (p == TweenProperty::ImageFill) {
            t.fillSet = true;
            t.fill = v;
        } else if (p == TweenProperty::Active) {
            t.activeSet = true;
            t.active = v >= 0.5f;
        }
    }
    // The map sorts by path, so the root comes first and a parent comes before its children.
    for (auto& [path, t] : targets) {
        GameObject* go = t.go;
        if (go == nullptr || go->IsMarkedForDestroy()) continue;
        Transform* tr = go->transform();
        // Starts from the current vector and replaces only the animated axes, so a clip that moves
        // y leaves x and z to other code.
        auto merge = [](Vector3 now, const bool* set, const Vector3& v) {
            for (int i = 0; i < 3; ++i)
                if (set[i]) now[i] = v[i];
            return now;
        };
        if (t.pos[0] || t.pos[1] || t.pos[2])
            tr->SetLocalPosition(merge(tr->localPosition(), t.pos, t.position));
        if (t.rot[0] || t.rot[1] || t.rot[2])
            tr->SetLocalEulerAngles(merge(tr->localEulerAngles(), t.rot, t.euler));
        if (t.scl[0] || t.scl[1] || t.scl[2]) tr->SetLocalScale(merge(tr->localScale(), t.scl, t.scale));
        if (auto* rt = go->GetComponent<RectTransform>()) {
            for (int i = 0; i < 2; ++i) {
                if (t.anch[i]) rt->anchoredPosition[i] = t.anchored[i];
                if (t.size[i]) rt->sizeDelta[i] = t.sizeDelta[i];
            }
        }
        // A Graphic takes precedence over a MeshRenderer, and channels without a track keep their
        // present value, so fading alpha alone preserves the tint.
        if (t.col[0] || t.col[1] || t.col[2] || t.col[3]) {
            auto apply = [&](Color c) {
                float* ch[4] = {&c.r, &c.g, &c.b, &c.a};
                for (int i = 0; i < 4; ++i)
                    if (t.col[i]) *ch[i] = t.color[i];
                return c;
            };
            if (auto* g = go->GetComponent<Graphic>())
                g->color = apply(g->color);
            else if (auto* mr = go->GetComponent<MeshRenderer>())
                mr->material()->SetColor(apply(mr->material()->color()));
        }
        if (t.alphaSet)
            if (auto* cg = go->GetComponent<CanvasGroup>()) cg->alpha = t.alpha;
        if (t.fillSet)
            if (auto* img = go->GetComponent<Image>()) img->SetFillAmount(t.fill);
        // Done last, so an object being switched on already has this sample's values, and only on
        // a change, so a held value does not call SetActive every frame.
        if (t.activeSet && go->activeSelf() != t.active) go->SetActive(t.active);
    }
}

}  // namespace engine
