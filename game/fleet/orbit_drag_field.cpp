#include "game/fleet/orbit_drag_field.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/vehicle/orbit_camera.h"

namespace game {
using namespace engine;

void OrbitDragField::OnPointerDown(PointerEventData& data) {
    if (data.pointerId >= 0) fingers_.push_back(data.pointerId);  // a touch, by finger id
}

void OrbitDragField::OnDrag(PointerEventData& data) {
    // Two fingers pinch: they zoom (in Update) and never turn the view as well.
    if (Input::touchCount() >= 2) return;
    if (OrbitCamera* cam = orbit.get()) cam->Drag(data.delta);
}

void OrbitDragField::OnScroll(PointerEventData& data) {
    if (OrbitCamera* cam = orbit.get())
        if (data.scrollDelta.y != 0.0f) cam->Zoom(data.scrollDelta.y);
}

void OrbitDragField::Update() {
    // Fingers that have lifted are forgotten; a pinch needs two fingers that both landed here.
    std::erase_if(fingers_, [](int id) { return Input::FindTouch(id) == nullptr; });
    OrbitCamera* cam = orbit.get();
    const bool pinching = cam != nullptr && Input::touchCount() == 2 &&
                          std::count(fingers_.begin(), fingers_.end(), Input::GetTouch(0).fingerId) > 0 &&
                          std::count(fingers_.begin(), fingers_.end(), Input::GetTouch(1).fingerId) > 0;
    if (!pinching) {
        pinch_ = -1.0f;
        return;
    }
    const float apart = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    if (pinch_ >= 0.0f && pixelsPerZoomStep > 0.0f) cam->Zoom((apart - pinch_) / pixelsPerZoomStep);
    pinch_ = apart;
}

}  // namespace game
