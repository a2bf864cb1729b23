/*
 * Eases two things separately: a stored yaw that chases the target's heading, and a position
 * damped toward the spot that yaw gives. The first frame with a target, or with a different one,
 * snaps instead. Later frames carry yaw_ and velocity_ over from the one before.
 */
#include "engine/vehicle/chase_camera.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

// A target already set is kept even if its canControl turns false; the search runs only while the
// reference is empty.
Transform* ChaseCamera::ResolveTarget() {
    if (!target && findTarget) {
        VehicleController* pick = nullptr;
        for (VehicleController* v : FindObjectsOfType<VehicleController>()) {
            if (v->canControl) {
                pick = v;
                break;
            }
        }
        if (pick != nullptr) target = pick->transform();
    }
    return target.get();
}

float ChaseCamera::TargetYaw() const {
    const Vector3 f = target->forward();
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

float ChaseCamera::CurrentDistance() const {
    float d = distance;
    if (const auto* v = target->gameObject()->GetComponent<VehicleController>(); v && v->attachedTrailer())
        d += trailerDistance;
    return d;
}

Vector3 ChaseCamera::DesiredPosition(float yawDegrees) const {
    const Vector3 back = quat::Euler(0, yawDegrees, 0) * vec3::back;
    return target->position() + back * CurrentDistance() + vec3::up * height;
}

void ChaseCamera::SnapToTarget() {
    if (ResolveTarget() == nullptr) return;
    yaw_ = TargetYaw();
    // Leftover damping speed would pull the camera off the spot it is about to be put on.
    velocity_ = Vector3(0.0f);
    transform()->SetPosition(DesiredPosition(yaw_));
    transform()->LookAt(target->position() + vec3::up * lookHeight);
    placed_ = true;
    lastTarget_ = target.get();
}

void ChaseCamera::LateUpdate() {
    Transform* t = ResolveTarget();
    if (t == nullptr) return;
    if (!placed_ || lastTarget_ != t) {
        SnapToTarget();
        return;
    }
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    // The exponential keeps the swing independent of frame rate: at turnRate 4 and dt 0.02 it
    // covers about 7.7 % of the remaining angle.
    yaw_ = Mathf::LerpAngle(yaw_, TargetYaw(), 1.0f - std::exp(-turnRate * dt));
    const Vector3 pos =
        vec3::SmoothDamp(transform()->position(), DesiredPosition(yaw_), velocity_, followSeconds, dt);
    transform()->SetPosition(pos);
    transform()->LookAt(t->position() + vec3::up * lookHeight);
}

}  // namespace engine
