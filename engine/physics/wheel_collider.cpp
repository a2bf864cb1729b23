/*
 * Registers the wheel with the physics world while enabled, and turns the contact, spin and
 * suspension values held in its private fields into answers for vehicle code and visuals.
 */
#include "engine/physics/wheel_collider.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_internal.h"

namespace engine {

using physics_detail::Access;

void WheelCollider::OnEnable() {
    PhysicsWorld* w = Physics::world();
    if (w == nullptr) return;
    world_ = w;
    Access::ImplOf(w)->AddWheel(this);
}

void WheelCollider::OnDisable() {
    if (world_ == nullptr) return;
    PhysicsWorld* w = world_;
    world_ = nullptr;
    Access::ImplOf(w)->RemoveWheel(this);
    grounded_ = false;
    rpm_ = 0.0f;
    hitCollider_ = WeakRef();
}

void WheelCollider::SetCenter(const Vector3& c) {
    center_ = c;
    if (world_ != nullptr) Access::ImplOf(world_)->WheelChanged(this);
}

float WheelCollider::suspensionLength() const {
    if (suspensionLength_ >= 0.0f) return suspensionLength_;
    // With the default 0.3 m of travel and target 0.5, the rest length is 0.3 * (1 - 0.5) = 0.15
    // m.
    return std::max(suspensionDistance, 0.0f) * (1.0f - Mathf::Clamp01(suspensionSpring.targetPosition));
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    // hit_ carries a raw pointer; the weak reference replaces it so that a destroyed collider is
    // not handed out.
    hit.collider = static_cast<Collider*>(hitCollider_.get());
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    position = t->TransformPoint(center_) - t->up() * suspensionLength();
    // Read right to left: spin about the axle, then steer, then the transform's own rotation.
    // Swapping the first two would make a steered axle tumble as the wheel spins.
    rotation =
        t->rotation() * quat::AngleAxis(steerAngle, vec3::up) * quat::AngleAxis(spinDegrees_, vec3::right);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    if (proxy_ != nullptr && proxy_->body != nullptr) return proxy_->body->rb;
    return GetComponentInParent<Rigidbody>();
}

}  // namespace engine
