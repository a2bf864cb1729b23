#pragma once
// WheelCollider: one wheel of a vehicle, simulated by Bullet's raycast vehicle: a ray from the
// suspension's top (the transform's position plus `center`) straight down the body's -Y, a spring and
// damper holding the body up, and tyre friction at the contact. The wheel belongs to the nearest enabled
// Rigidbody above it; every wheel of a body joins one raycast vehicle. It has no collider of its own:
// rays and triggers never see a wheel.
//
// Inputs (motorTorque, brakeTorque, steerAngle) and tuning fields are read every step. The suspension's
// top point is read when the wheel is enabled (or SetCenter is called): move the transform before then.
//
// Suspension: the wheel hangs at most suspensionDistance below its top. The spring pushes the wheel
// toward targetPosition along that travel (0 fully extended, 1 fully compressed) and a wheel never
// extends past that point: Bullet's raycast wheel has no droop beyond its rest length.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct Access;
struct WheelProxy;
}  // namespace physics_detail

struct JointSpring {
    float spring = 35000.0f;      // N/m
    float damper = 4500.0f;       // N·s/m
    float targetPosition = 0.5f;  // 0..1 along the suspension travel
};

struct WheelHit {
    Vector3 point{0.0f};   // world contact point, metres
    Vector3 normal{0.0f};  // ground normal
    float force = 0.0f;    // suspension force pushing the body up, N
    Collider* collider = nullptr;
};

class WheelCollider final : public Behaviour {
public:
    float radius = 0.5f;              // m
    float suspensionDistance = 0.3f;  // m
    JointSpring suspensionSpring;
    float motorTorque = 0.0f;  // N·m at the axle, positive drives the body forward (+Z)
    float brakeTorque = 0.0f;  // N·m, >= 0
    float steerAngle = 0.0f;   // degrees about the body's up axis, positive turns right
    // Tyre grip: the friction the tyre can give per newton of load (a friction coefficient).
    float frictionSlip = 1.6f;
    // How much of the side friction rolls the body (0 none .. 1 physical). Low values keep tall
    // vehicles on their wheels.
    float rollInfluence = 0.1f;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    bool isGrounded() const { return grounded_; }
    // Spin, revolutions per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    // Current distance from the suspension's top to the wheel centre, metres.
    float suspensionLength() const;
    // False when the wheel is in the air.
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel's visual should sit: centre and rotation (steer, then spin about the axle).
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    Vector3 center_{0.0f};
    bool grounded_ = false;
    float rpm_ = 0.0f;
    float suspensionLength_ = -1.0f;  // < 0: not simulated yet (reads as the rest length)
    float spinDegrees_ = 0.0f;
    WheelHit hit_;  // its collider is held by hitCollider_, which notices a destroy
    WeakRef hitCollider_;
    PhysicsWorld* world_ = nullptr;
    physics_detail::WheelProxy* proxy_ = nullptr;
};

}  // namespace engine
