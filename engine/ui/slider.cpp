/*
 * Converts between a stored value, its 0..1 position and a pointer position along the control. A
 * press or drag runs through FromPointer, SetNormalizedValue and Set, which settles the value,
 * moves the fill and handle anchors and then notifies. Update repeats the visuals every frame, so
 * changes to the public range or direction fields show without a setter call.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

float Slider::Settle(float v) const {
    // The bounds may be given in either order. With a range of 0..10, 12.4 settles to 10, and with
    // whole numbers 3.6 becomes 4.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::value() const {
    return Settle(value_);
}

void Slider::Set(float v, bool notify) {
    // The old value is read as settled in the present range, so a request that settles to the same
    // number raises no event.
    float before = value();
    value_ = Settle(v);
    UpdateVisuals();
    if (notify && value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range has no position to divide out, so it counts as the start.
    if (maxValue == minValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
}

void Slider::Start() {
    Selectable::Start();
    UpdateVisuals();
}

void Slider::Update() {
    Selectable::Update();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.get()) {
        // At t 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. The anchors of the other axis
        // stay as they were built.
        fill->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : t;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1.0f - t : t;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::FromPointer(const Vector2& p) {
    auto* rt = GetComponent<RectTransform>();
    if (rt == nullptr) return;
    Rect r = rt->screenRect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float t = vertical ? (r.height > 0 ? (p.y - r.y) / r.height : 0.0f)
                       : (r.width > 0 ? (p.x - r.x) / r.width : 0.0f);
    // The measure runs from the left or bottom, so reversed directions flip it: 50 pixels into a
    // width of 200 gives 0.25, and 0.75 for RightToLeft.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call records the press for the tint even if the value may not change.
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    data.useDragThreshold = false;  // the value follows the pointer from the first pixel
    FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked on each drag event, so a control made non-interactable in mid-drag stops following.
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    FromPointer(data.position);
}

}  // namespace engine
