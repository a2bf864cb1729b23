/*
 * Keeps a body's settings and passes them, with velocities, poses and forces, to the Bullet body
 * behind proxy_. While proxy_ is null, velocities and forces collect in the component's own fields
 * instead. A non-null proxy_ is enough to write velocities and forces, but inWorld must also hold
 * before the pose is read from Bullet or a move target is stored. Changes that need more than a
 * direct Bullet setter are reported through BodyChanged.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_internal.h"

namespace engine {

using physics_detail::Access;
using physics_detail::BodyProxy;
using physics_detail::FromBt;
using physics_detail::Kind;
using physics_detail::ToBt;

namespace {

// The key joins method and object name, so each method warns once per name, and objects sharing a
// name share the warning.
void WarnKinematic(const Rigidbody* rb, const char* what) {
    Debug::LogOnce(std::string("Rigidbody.kinematic.") + what + ":" + rb->gameObject()->name,
                   LogLevel::Warning,
                   std::string("Rigidbody::") + what + " on kinematic '" + rb->gameObject()->name +
                       "' does nothing; move it with MovePosition instead");
}

btVector3 LinearFactor(const BodyProxy* bp) {
    return bp->body->getLinearFactor();
}

}  // namespace

void Rigidbody::OnEnable() {
    PhysicsWorld* w = Physics::world();
    if (w == nullptr) return;
    world_ = w;
    Access::ImplOf(w)->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_ == nullptr) return;
    // Removal goes to the world joined in OnEnable, not to whichever Physics::world() returns now.
    // world_ is already null while RemoveBody runs, so nothing reached from there may use it.
    PhysicsWorld* w = world_;
    world_ = nullptr;
    Access::ImplOf(w)->RemoveBody(this);
}

// ---- settings ----

void Rigidbody::SetMass(float kg) {
    // The negated test catches NaN together with zero and negative values; AddForce later divides
    // by mass_.
    if (!(kg > 0.0f)) {
        Debug::LogOnce("Rigidbody.mass:" + gameObject()->name, LogLevel::Warning,
                       "Rigidbody on '" + gameObject()->name + "': mass must be above 0; using 0.0001 kg");
        kg = 1e-4f;
    }
    mass_ = kg;
    if (proxy_ != nullptr) Access::ImplOf(world_)->BodyChanged(proxy_);
}

void Rigidbody::SetDrag(float perSecond) {
    drag_ = std::max(perSecond, 0.0f);
    // setDamping takes both values at once, so the unchanged angular drag is passed again.
    if (proxy_ != nullptr)
        proxy_->body->setDamping(physics_detail::DampingFor(drag_), physics_detail::DampingFor(angularDrag_));
}

void Rigidbody::SetAngularDrag(float perSecond) {
    angularDrag_ = std::max(perSecond, 0.0f);
    if (proxy_ != nullptr)
        proxy_->body->setDamping(physics_detail::DampingFor(drag_), physics_detail::DampingFor(angularDrag_));
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity_ = value;
    if (proxy_ != nullptr) Access::ImplOf(world_)->BodyChanged(proxy_);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    velocity_ = angularVelocity_ = Vector3(0.0f);
    if (proxy_ != nullptr) {
        proxy_->body->setLinearVelocity(btVector3(0, 0, 0));
        proxy_->body->setAngularVelocity(btVector3(0, 0, 0));
        // Forces already gathered for the next step would otherwise stay on the body after the
        // switch.
        proxy_->body->clearForces();
        proxy_->kind = value ? Kind::Kinematic : Kind::Dynamic;
        physics_detail::Impl* impl = Access::ImplOf(world_);
        impl->BodyChanged(proxy_);
        impl->ownersDirty = true;  // its triggers change kind with it
    }
}

void Rigidbody::SetConstraints(unsigned freezeFlags) {
    // Bits outside the six axis flags are dropped: 131 & 126 leaves 2, which is kFreezePositionX.
    constraints_ = freezeFlags & kFreezeAll;
    if (proxy_ != nullptr) Access::ImplOf(world_)->BodyChanged(proxy_);
}

// ---- velocity ----

Vector3 Rigidbody::velocity() const {
    return proxy_ ? FromBt(proxy_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (isKinematic_) return WarnKinematic(this, "SetVelocity");
    if (proxy_ != nullptr) {
        // Bullet's setter stores the vector as given, so the factor is applied here: with factor
        // (0, 1, 1), a request of (3, 2, 0) becomes (0, 2, 0).
        proxy_->body->setLinearVelocity(ToBt(v) * LinearFactor(proxy_));
    } else {
        velocity_ = v;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return proxy_ ? FromBt(proxy_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (isKinematic_) return WarnKinematic(this, "SetAngularVelocity");
    if (proxy_ != nullptr) {
        proxy_->body->setAngularVelocity(ToBt(w) * proxy_->body->getAngularFactor());
    } else {
        angularVelocity_ = w;
    }
}

// Adds the spin's share, angular velocity × offset from the centre of mass: turning at 2 rad/s
// about +Y, a point 3 m along +X gains 6 m/s toward -Z.
Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (proxy_ == nullptr) return velocity_ + glm::cross(angularVelocity_, worldPoint - worldCenterOfMass());
    return FromBt(proxy_->body->getVelocityInLocalPoint(ToBt(worldPoint - worldCenterOfMass())));
}

// ---- pose ----

Vector3 Rigidbody::position() const {
    // Bullet keeps the body's origin at the centre of mass, so ObjectFrame supplies the object's
    // own origin. rotation() can read Bullet's transform directly because the two frames share
    // their axes.
    if (proxy_ != nullptr && proxy_->inWorld) return FromBt(proxy_->ObjectFrame().getOrigin());
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (proxy_ != nullptr && proxy_->inWorld) return FromBt(proxy_->body->getWorldTransform().getRotation());
    return transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
    transform()->SetPosition(p);
    // The next sync sees the transform change and teleports the body; do it now so reads agree.
    if (proxy_ != nullptr && proxy_->inWorld) Access::ImplOf(world_)->SyncBodies();
}

void Rigidbody::SetRotation(const Quaternion& q) {
    transform()->SetRotation(q);
    if (proxy_ != nullptr && proxy_->inWorld) Access::ImplOf(world_)->SyncBodies();
}

void Rigidbody::MovePosition(const Vector3& p) {
    // Without a body in the world the transform is written at once. Otherwise the target is only
    // stored: position() keeps its old value until the step, and a later call before then replaces
    // the target.
    if (proxy_ == nullptr || !proxy_->inWorld) {
        transform()->SetPosition(p);
        return;
    }
    proxy_->hasMovePosition = true;
    proxy_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (proxy_ == nullptr || !proxy_->inWorld) {
        transform()->SetRotation(q);
        return;
    }
    proxy_->hasMoveRotation = true;
    proxy_->moveRotation = glm::normalize(q);
}

// ---- forces ----

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    if (proxy_ == nullptr) {
        // Lasting pushes wait as newtons in pendingForce_, while instant ones change velocity_
        // now. Both conversions use the mass at the time of the call: at 2 kg, an acceleration of
        // 10 stores 20 N and an impulse of 10 adds 5 m/s.
        switch (mode) {
            case ForceMode::Force:
                pendingForce_ += force;
                break;
            case ForceMode::Acceleration:
                pendingForce_ += force * mass_;
                break;
            case ForceMode::Impulse:
                velocity_ += force / mass_;
                break;
            case ForceMode::VelocityChange:
                velocity_ += force;
                break;
        }
        return;
    }
    btRigidBody* b = proxy_->body.get();
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Bullet's force and impulse calls apply the linear factor themselves; setting the
            // velocity directly does not, so frozen axes are masked here.
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (isKinematic_) return;
    if (proxy_ == nullptr) {
        AddForce(force, mode);
        AddTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
        return;
    }
    btRigidBody* b = proxy_->body.get();
    const btVector3 f = ToBt(force);
    // Bullet measures the lever arm from the centre of mass, in world axes, not from the object's
    // origin.
    const btVector3 rel = ToBt(worldPoint - worldCenterOfMass());
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * mass_, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            // Scaling by mass cancels Bullet's division by it, so the centre of mass changes speed
            // by f on its free axes, while the spin gained still depends on the inertia.
            b->applyImpulse(f * mass_, rel);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) return;
    if (proxy_ == nullptr) {
        // Before the body exists its inertia is unknown: impulses and velocity changes land on spin
        // directly, forces wait for the first step.
        switch (mode) {
            case ForceMode::Force:
            case ForceMode::Acceleration:
                pendingTorque_ += torque;
                break;
            case ForceMode::Impulse:
            case ForceMode::VelocityChange:
                angularVelocity_ += torque;
                break;
        }
        return;
    }
    btRigidBody* b = proxy_->body.get();
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration: {
            // torque = I·α, with the inertia about the body's own axes.
            const btMatrix3x3& r = b->getWorldTransform().getBasis();
            btVector3 local = r.transpose() * t;
            const btVector3& inv = b->getInvInertiaDiagLocal();
            // The inverse inertia is diagonal only in body axes, hence the turn into them and
            // back. With an inverse of 0.5, an acceleration of 3 needs a torque of 6. An inverse
            // of 0 marks an axis that cannot turn; it gets no torque, which also avoids dividing
            // by zero.
            for (int a = 0; a < 3; ++a) local[a] = inv[a] > 0 ? local[a] / inv[a] : 0;
            b->applyTorque(r * local);
            break;
        }
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

// ---- centre of mass ----

Vector3 Rigidbody::centerOfMass() const {
    if (proxy_ != nullptr) {
        // Changes reported through BodyChanged may not have reached com yet, so pending work is
        // flushed before it is read.
        Access::ImplOf(world_)->Flush();
        return proxy_->com;
    }
    return customCenterOfMass_ ? centerOfMass_ : Vector3(0.0f);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    if (proxy_ != nullptr) Access::ImplOf(world_)->BodyChanged(proxy_);
}

void Rigidbody::ResetCenterOfMass() {
    // centerOfMass_ keeps its old value, which centerOfMass() ignores while the flag is clear.
    customCenterOfMass_ = false;
    if (proxy_ != nullptr) Access::ImplOf(world_)->BodyChanged(proxy_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (proxy_ != nullptr && proxy_->inWorld) return FromBt(proxy_->body->getCenterOfMassPosition());
    // Without a body in the world, position() and rotation() both fall back to the transform, and
    // the local centre is turned and shifted by that pose without scaling.
    return position() + rotation() * centerOfMass();
}

}  // namespace engine
