#pragma once
// The value types physics hands to game code: contact data for OnCollision* callbacks, ray and shape
// query hits, and the force and trigger-query modes. Pointers in them are valid for the frame they were
// produced in (objects are destroyed at the end of a frame); keep a Ref<T> to hold on longer.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force,           // newtons, applied over the next physics step (the default)
    Acceleration,    // m/s², over the next step, whatever the mass
    Impulse,         // N·s, applied at once
    VelocityChange,  // m/s, applied at once, whatever the mass
};

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct ContactPoint {
    Vector3 point{0.0f};   // world position, metres (midway between the two surfaces)
    Vector3 normal{0.0f};  // unit, pointing from the other collider toward this one
    float separation = 0;  // metres; negative while the two interpenetrate
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive: the other side of the contact, seen from the receiver.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null when it is static
    GameObject* gameObject = nullptr;  // the other body's object, or the other collider's when static
    Transform* transform = nullptr;    // gameObject's transform
    // This side's velocity minus the other side's at the first contact, sampled before the step that
    // made the contact (so an Enter reports the impact speed, not the speed after it), m/s.
    Vector3 relativeVelocity{0.0f};
    // Empty on an Exit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, or null for a static collider
    Transform* transform = nullptr;  // the body's transform, or the collider's when static
    Vector3 point{0.0f};             // world, metres
    Vector3 normal{0.0f};            // unit surface normal at the hit, facing the ray
    float distance = 0.0f;           // metres from the ray origin
    GameObject* gameObject() const;  // transform's object (null when nothing was hit)
};

// One shape of the world with its pose, for the renderer's physics overlay.
struct PhysicsDebugShape {
    enum class Kind { Box, Sphere, Capsule, WheelRay };
    Kind kind = Kind::Box;
    Vector3 position{0.0f};  // world centre (WheelRay: the suspension's top)
    Quaternion rotation{1, 0, 0, 0};
    Vector3 halfExtents{0.0f};  // Box, metres
    float radius = 0.0f;        // Sphere, Capsule, WheelRay (the wheel), metres
    float height = 0.0f;        // Capsule: end to end along `axis`, metres
    int axis = 1;               // Capsule: 0 X, 1 Y, 2 Z in the shape's frame
    Vector3 end{0.0f};          // WheelRay: where the wheel's ray ends (the wheel's contact or its limit)
    bool isTrigger = false;
    bool onBody = false;    // part of a rigid body (else static or a character)
    bool grounded = false;  // WheelRay: the wheel touches something
};

}  // namespace engine
