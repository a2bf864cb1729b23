#pragma once
// OrbitDragField: an invisible full-screen image behind a showroom's panels that turns the orbit
// camera. Only pointers that land on it (not on a button) drag: one finger or the mouse turns, the
// wheel zooms, and two fingers pinching zoom. The camera's own pointer reading stays off
// (`readPointer` false), so a click on a panel never turns the view.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace engine {
class OrbitCamera;
}

namespace game {

class OrbitDragField : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IDragHandler,
                       public engine::IScrollHandler {
public:
    engine::Ref<engine::OrbitCamera> orbit;
    float pixelsPerZoomStep = 40.0f;  // fingers moving apart by this much zoom in one wheel step

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;
    void Update() override;

private:
    std::vector<int> fingers_;  // touches that went down on the field
    float pinch_ = -1.0f;       // the two fingers' last distance in pixels, -1 while not pinching
};

}  // namespace game
