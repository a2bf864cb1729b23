/*
 * Keeps a content rectangle positioned over a view rectangle, in screen pixels with y pointing up.
 * Drags, wheel steps and normalized positions all become a pixel shift that goes through
 * MoveContent, which applies it, clamps it and reports a change. LateUpdate clamps again without
 * raising the event. With no content set, the moves do nothing.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {

void ScrollRect::Awake() {
    RequireRectTransform(gameObject());
}

Rect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v->screenRect();
    auto* self = GetComponent<RectTransform>();
    return self ? self->screenRect() : Rect{};
}

void ScrollRect::Clamp() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    // With a view of 0..100 and content at -150..150, the top is past the view and the bottom
    // below it, so nothing shifts. Content at -220..80 leaves a gap of 20 at the top and moves up
    // by 20.
    Rect view = ViewRect(), r = c->screenRect();
    Vector2 shift(0.0f);
    // Short content rests against the start (top, left); long content may not leave a gap.
    if (r.height <= view.height)
        shift.y = view.yMax() - r.yMax();
    else if (r.yMax() < view.yMax())
        shift.y = view.yMax() - r.yMax();
    else if (r.yMin() > view.yMin())
        shift.y = view.yMin() - r.yMin();
    if (r.width <= view.width)
        shift.x = view.xMin() - r.xMin();
    else if (r.xMin() > view.xMin())
        shift.x = view.xMin() - r.xMin();
    else if (r.xMax() < view.xMax())
        shift.x = view.xMax() - r.xMax();
    if (shift.x != 0.0f || shift.y != 0.0f) c->SetScreenPosition(c->screenPosition() + shift);
}

void ScrollRect::MoveContent(const Vector2& pixels) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    Vector2 move(horizontal ? pixels.x : 0.0f, vertical ? pixels.y : 0.0f);
    Vector2 before = normalizedPosition();
    c->SetScreenPosition(c->screenPosition() + move);
    Clamp();
    Vector2 after = normalizedPosition();
    // Compared after the clamp, so a drag against an end that moves nothing raises no event.
    if (after != before) onValueChanged.Invoke(after);
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    // An axis that cannot scroll reports its start: x 0, y 1 (the top).
    if (c == nullptr) return Vector2(0.0f, 1.0f);
    Rect view = ViewRect(), r = c->screenRect();
    Vector2 out(0.0f, 1.0f);
    if (r.width > view.width) out.x = Mathf::Clamp01((view.xMin() - r.xMin()) / (r.width - view.width));
    if (r.height > view.height) out.y = Mathf::Clamp01((view.yMin() - r.yMin()) / (r.height - view.height));
    return out;
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    // The sizes read below depend on the layout, so rows added just before this call count.
    UpdateLayout();
    Rect view = ViewRect(), r = c->screenRect();
    Vector2 shift(0.0f);
    if (r.width > view.width)
        shift.x = (view.xMin() - Mathf::Clamp01(p.x) * (r.width - view.width)) - r.xMin();
    // With a view of 0..100 and content 300 high, y 0.25 puts the content's bottom at -50.
    // MoveContent then drops the shift of an axis that is switched off.
    if (r.height > view.height)
        shift.y = (view.yMin() - Mathf::Clamp01(p.y) * (r.height - view.height)) - r.yMin();
    MoveContent(shift);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::LateUpdate() {
    Clamp();
}  // rows added or removed this frame change the ends

void ScrollRect::OnBeginDrag(PointerEventData&) {}
void ScrollRect::OnDrag(PointerEventData& data) {
    MoveContent(data.delta);
}
void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& data) {
    Canvas* canvas = GetComponentInParent<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // Wheel up shows what is above: the content moves down.
    MoveContent(Vector2(data.scrollDelta.x, -data.scrollDelta.y) * scrollSensitivity * scale);
}

}  // namespace engine
