/*
 * Turns one pointer's position over the control into a stick vector of length at most 1 and moves
 * the handle to match. The pointer that presses first owns the stick until it is released or the
 * component is disabled; events from others are ignored.
 */
#include "engine/ui/joystick.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

void Joystick::Awake() {
    RequireRectTransform(gameObject());
}
void Joystick::OnDisable() {
    Release();
}

void Joystick::Follow(const Vector2& p) {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    Rect r = rt->screenRect();
    Vector2 radius(r.width * 0.5f, r.height * 0.5f);
    if (radius.x <= 0.0f || radius.y <= 0.0f) return;
    Vector2 v = (p - r.center()) / radius;
    if (axisOptions == Axes::HorizontalOnly) v.y = 0.0f;
    if (axisOptions == Axes::VerticalOnly) v.x = 0.0f;
    float len = std::sqrt(v.x * v.x + v.y * v.y);
    // With a radius of 100 pixels, a finger 150 to the right gives 1.5, cut to 1. The unused axis
    // is zeroed earlier so that it cannot shorten the result.
    if (len > 1.0f) v /= len;
    if (len < deadZone) v = Vector2(0.0f);
    input_ = v;
    if (RectTransform* h = handle.get()) {
        Vector2 unit = rt->screenScale();
        // Dividing by the screen scale turns pixels into the handle's own units: 100 pixels at
        // scale 2 is 50.
        h->anchoredPosition = Vector2(unit.x != 0 ? v.x * radius.x * handleRange / unit.x : 0.0f,
                                      unit.y != 0 ? v.y * radius.y * handleRange / unit.y : 0.0f);
    }
}

void Joystick::Release() {
    pointer_ = kNone;
    input_ = Vector2(0.0f);
    if (RectTransform* h = handle.get()) h->anchoredPosition = Vector2(0.0f);
}

void Joystick::OnPointerDown(PointerEventData& data) {
    if (pointer_ != kNone) return;  // the first finger keeps the stick
    pointer_ = data.pointerId;
    data.useDragThreshold = false;
    Follow(data.position);
}

void Joystick::OnDrag(PointerEventData& data) {
    if (data.pointerId == pointer_) Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == pointer_) Release();
}

}  // namespace engine
