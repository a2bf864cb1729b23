#pragma once
// OrbitCamera: the showroom camera. It circles its own object around a target at a distance, turned by
// dragging (a finger, or the mouse with its left button held; or a caller's Drag) and zoomed by the
// wheel or Zoom; left alone for a while it turns slowly by itself. Runs in LateUpdate.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

class OrbitCamera : public Behaviour {
public:
    Ref<Transform> target;
    Vector3 targetOffset{0.0f, 1.0f, 0.0f};  // the point circled, from the target's origin, metres
    float distance = 6.0f;                   // metres
    float minDistance = 3.0f;
    float maxDistance = 12.0f;
    float yaw = 0.0f;     // degrees around the target (0: looking along +Z)
    float pitch = 15.0f;  // degrees above the horizon
    float minPitch = 2.0f;
    float maxPitch = 60.0f;
    float degreesPerPixel = 0.25f;
    float metresPerZoomStep = 0.5f;
    float smoothing = 10.0f;      // how fast the view follows the wanted angles, 1/s
    float idleSeconds = 3.0f;     // without a drag for this long, it turns by itself
    float autoTurnSpeed = 10.0f;  // degrees per second
    bool readPointer = true;      // off: only Drag and Zoom move it (a screen with its own drag field)

    // Pointer movement in pixels since the last call (x right, y up).
    void Drag(const Vector2& pixels);
    // Positive zooms in.
    void Zoom(float steps);

    float shownYaw() const { return shownYaw_; }
    float shownPitch() const { return shownPitch_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ReadPointer();
    float shownYaw_ = 0.0f;
    float shownPitch_ = 15.0f;
    float shownDistance_ = 6.0f;
    float idle_ = 0.0f;
};

}  // namespace engine
