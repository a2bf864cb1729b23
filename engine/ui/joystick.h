#pragma once
// Joystick: the on-screen stick for walking on touch devices. Press inside its background and drag:
// Horizontal and Vertical give the handle's offset from the centre, -1..1 each (the vector is at
// most 1 long), 0 after the finger lifts. The handle rectangle, when set, follows the finger.
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class Axes { Both, HorizontalOnly, VerticalOnly };
    Axes axisOptions = Axes::Both;
    float handleRange = 1.0f;  // how far the handle travels, in background radii
    float deadZone = 0.0f;     // input shorter than this reads 0
    bool snapX = false;        // horizontal reads -1, 0 or 1
    bool snapY = false;
    Ref<RectTransform> handle;

    float Horizontal() const { return snapX ? Snap(input_.x) : input_.x; }
    float Vertical() const { return snapY ? Snap(input_.y) : input_.y; }
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }
    bool held() const { return pointer_ != kNone; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

private:
    static constexpr int kNone = -1000;
    static float Snap(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }
    void Follow(const Vector2& screenPoint);
    void Release();
    Vector2 input_{0.0f};
    int pointer_ = kNone;
};

}  // namespace engine
