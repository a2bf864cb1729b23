#pragma once
// FixedTouchField: the touch-drag area of the walking screen. While a pointer holds it, TouchDist is
// that pointer's move during this frame in screen pixels; read by the look and by the cameras that
// turn by dragging. The field follows the finger that pressed it by its id, so it keeps the right
// finger when another one, pressed earlier, lifts. A mouse (or the script's pointer) follows the cursor.
//
// ResetEvents ends a held drag at once; the code that takes the view away calls it.
#include "engine/core/math.h"
#include "engine/ui/event_system.h"

namespace game {

class FixedTouchField : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    engine::Vector2 TouchDist{0.0f};
    engine::Vector2 PointerOld{0.0f};
    int PointerId = 0;
    bool Pressed = false;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void ResetEvents();
};

}  // namespace game
