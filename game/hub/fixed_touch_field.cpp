/*
 * Turns a held pointer into movement per frame: the press records a start position, then each
 * Update publishes the distance from the last position and moves that reference on.
 */
#include "game/hub/fixed_touch_field.h"

#include "engine/core/input.h"

namespace game {
using namespace engine;

void FixedTouchField::Update() {
    if (!Pressed) {
        TouchDist = Vector2(0.0f);
        return;
    }
    Vector2 now = Input::mousePosition();
    // A negative id has no touch to look up, so the mouse position read above stands.
    if (PointerId >= 0) {
        const Touch* t = Input::FindTouch(PointerId);
        if (t == nullptr) {
            // The finger is gone without an up event reaching us (cancelled): the drag ends.
            ResetEvents();
            return;
        }
        now = t->position;
    }
    TouchDist = now - PointerOld;
    PointerOld = now;
}

void FixedTouchField::OnPointerDown(PointerEventData& data) {
    Pressed = true;
    PointerId = data.pointerId;
    PointerOld = data.position;
}

void FixedTouchField::OnPointerUp(PointerEventData& /*data*/) {
    Pressed = false;
}

void FixedTouchField::ResetEvents() {
    Pressed = false;
    TouchDist = Vector2(0.0f);
}

}  // namespace game
