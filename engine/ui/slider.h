#pragma once
// Slider: a value between minValue and maxValue picked by pressing or dragging along the control.
// The fill rectangle grows from the start edge to the value and the handle sits at the value (both
// by their anchors, inside their parent).
#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    // Clamped to the range (and rounded with wholeNumbers), whatever was set before a range change.
    float value() const;
    // Notifies onValueChanged when the shown value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void Start() override;
    void Update() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Settle(float v) const;
    void Set(float v, bool notify);
    void FromPointer(const Vector2& screenPoint);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
