#pragma once
// Rigidbody: makes its object (and the colliders on it and below it) move under physics. Dynamic by
// default; a kinematic body is moved only by its transform or MovePosition/MoveRotation and pushes
// dynamic bodies out of its way.
//
// The body exists while the component is enabled on an active object. Its pose lives in Bullet between
// steps: writing the object's transform teleports the body (velocity kept), and the body writes its pose
// back to the transform after each step. Units: kg, metres, seconds, radians per second for angular
// velocity.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collision.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct Access;
struct BodyProxy;
}  // namespace physics_detail

// Axes a body may not move along or turn about, in world axes. Combine with |.
enum RigidbodyConstraints : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Behaviour {
public:
    float mass() const { return mass_; }
    void SetMass(float kg);
    // Linear drag: velocity decays as exp(-drag · t), 1/s. Angular drag likewise for spin.
    float drag() const { return drag_; }
    void SetDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float perSecond);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    // Switching to kinematic zeroes both velocities; switching back starts from rest.
    void SetIsKinematic(bool value);
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned freezeFlags);

    // Velocity of the centre of mass, m/s. Ignored (logged once) on a kinematic body.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;  // rad/s
    void SetAngularVelocity(const Vector3& w);
    // Velocity of a world point moving with the body, m/s.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose (the object's transform origin, not the centre of mass). Setting it moves body
    // and transform at once, a teleport that keeps the velocity.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves the body to this pose during the next step. A kinematic body sweeps there, pushing what is
    // in the way; a dynamic body is placed there (its velocity kept).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    // The default mode is Force: newtons acting for the next step only, so a force added every
    // FixedUpdate acts continuously.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);  // N·m (or per mode)
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);

    // Centre of mass in the object's local frame, metres. By default the volume-weighted centre of the
    // body's solid colliders; set it (a vehicle lowers its own) to override.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // In a physics world now: enabled on an active object and past its OnEnable (inside a scene build
    // or Instantiate that waits until the build ends).
    bool isSimulated() const { return proxy_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    unsigned constraints_ = kFreezeNone;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_{0.0f};
    // State kept while the body is not in a world; handed to Bullet when it joins.
    Vector3 velocity_{0.0f};
    Vector3 angularVelocity_{0.0f};
    Vector3 pendingForce_{0.0f};
    Vector3 pendingTorque_{0.0f};
    PhysicsWorld* world_ = nullptr;
    physics_detail::BodyProxy* proxy_ = nullptr;
};

}  // namespace engine
