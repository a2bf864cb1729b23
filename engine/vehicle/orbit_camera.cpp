/*
 * Keeps two sets of values: the wanted yaw, pitch and distance, which input and the idle turn
 * change, and the shown ones, which ease toward them and place the camera. Each LateUpdate reads
 * input first, then advances the idle clock, then eases and places.
 */
#include "engine/vehicle/orbit_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"

namespace engine {

void OrbitCamera::Start() {
    // Clamping comes before the copy, so the view starts at rest on values within the limits.
    pitch = Mathf::Clamp(pitch, minPitch, maxPitch);
    distance = Mathf::Clamp(distance, minDistance, maxDistance);
    shownYaw_ = yaw;
    shownPitch_ = pitch;
    shownDistance_ = distance;
}

void OrbitCamera::Drag(const Vector2& pixels) {
    yaw += pixels.x * degreesPerPixel;
    // Dragging up lowers the camera: 40 pixels up at 0.25 degrees each takes pitch from 15 to 5.
    pitch = Mathf::Clamp(pitch - pixels.y * degreesPerPixel, minPitch, maxPitch);
    idle_ = 0.0f;
}

void OrbitCamera::Zoom(float steps) {
    distance = Mathf::Clamp(distance - steps * metresPerZoomStep, minDistance, maxDistance);
    idle_ = 0.0f;
}

void OrbitCamera::ReadPointer() {
    // One finger, or the left mouse button, turns the view; the wheel zooms.
    const InputState& in = Input::state();
    // The mouse is read only with no touches, so one gesture can't turn the view twice; two
    // fingers turn nothing.
    if (in.touchCount() == 1) {
        const Touch& touch = in.GetTouch(0);
        if (touch.phase == TouchPhase::Moved) Drag(touch.deltaPosition);
    } else if (in.touchCount() == 0 && in.GetMouseButton(0) && in.mouseDelta() != Vector2(0.0f)) {
        Drag(in.mouseDelta());
    }
    if (in.mouseScrollDelta().y != 0.0f) Zoom(in.mouseScrollDelta().y);
}

void OrbitCamera::LateUpdate() {
    const Transform* t = target.get();
    if (t == nullptr) return;
    if (readPointer) ReadPointer();
    const float dt = Time::deltaTime();
    idle_ += dt;
    // Only movement resets idle_, so a button held still does not stop the idle turn.
    if (idle_ > idleSeconds) yaw += autoTurnSpeed * dt;
    const float k = dt > 0.0f ? 1.0f - std::exp(-smoothing * dt) : 1.0f;
    shownYaw_ = Mathf::LerpAngle(shownYaw_, yaw, k);
    shownPitch_ = Mathf::Lerp(shownPitch_, pitch, k);
    shownDistance_ = Mathf::Lerp(shownDistance_, distance, k);
    const Vector3 focus = t->position() + targetOffset;
    const Vector3 back = quat::Euler(shownPitch_, shownYaw_, 0) * vec3::back;
    transform()->SetPosition(focus + back * shownDistance_);
    transform()->LookAt(focus);
}

}  // namespace engine
