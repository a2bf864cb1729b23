#pragma once
// ChaseCamera: moves its own object (the driving camera) to follow a vehicle from behind and above,
// swinging round smoothly as the vehicle turns and pulling back when it tows a trailer. With no target
// it looks for the controlled VehicleController each frame, so a drive scene only has to spawn the
// vehicle. Runs in LateUpdate, after physics has placed the vehicle for the frame.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

class ChaseCamera : public Behaviour {
public:
    Ref<Transform> target;
    bool findTarget = true;        // pick the controlled vehicle when target is empty
    float distance = 7.0f;         // metres behind the target
    float height = 2.8f;           // metres above it
    float lookHeight = 1.2f;       // the point looked at, metres above the target's origin
    float trailerDistance = 7.0f;  // extra metres behind while a trailer is coupled
    float followSeconds = 0.2f;    // position lag (smooth-damp time)
    float turnRate = 4.0f;         // how fast the camera swings behind the vehicle, 1/s

    // Jumps straight to the resting place behind the target (scene start, respawn).
    void SnapToTarget();

protected:
    void LateUpdate() override;

private:
    Transform* ResolveTarget();
    Vector3 DesiredPosition(float yawDegrees) const;
    float TargetYaw() const;
    float CurrentDistance() const;

    bool placed_ = false;
    float yaw_ = 0.0f;
    Vector3 velocity_{0.0f};
    const Transform* lastTarget_ = nullptr;
};

}  // namespace engine
