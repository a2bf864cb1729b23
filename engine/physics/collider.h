#pragma once
// Collider: a solid or trigger shape on a GameObject, and the three primitive shapes BoxCollider,
// SphereCollider and CapsuleCollider. A collider on an object with an enabled Rigidbody, or below one
// in the hierarchy, is part of that body (the body's colliders form one compound shape); a collider
// with no body above it is static.
//
// A collider takes part in physics while it is enabled on an active object: it registers with the
// world in OnEnable and leaves in OnDisable. Leaving while it touches or overlaps something sends the
// matching Exit calls at once, so trigger counters never stick (see docs/architecture.md, "Physics").
//
// Shape sizes are in the object's local units and scale with the transform's lossy scale as it is
// when the shape is (re)built: when the collider is enabled or one of its setters is called.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct Access;
struct ColliderProxy;
}  // namespace physics_detail

// The shape of a collider in its object's local frame, as the world builds it.
struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center{0.0f};  // metres, local
    Vector3 size{1.0f};    // Box: full edge lengths, metres
    float radius = 0.5f;   // Sphere, Capsule, metres
    float height = 2.0f;   // Capsule: end to end, caps included, metres
    int direction = 1;     // Capsule: 0 X, 1 Y, 2 Z

    // One per kind, so each collider's geometry() names only the fields its kind reads.
    static ColliderGeometry Box(const Vector3& center, const Vector3& size);
    static ColliderGeometry Sphere(const Vector3& center, float radius);
    static ColliderGeometry Capsule(const Vector3& center, float radius, float height, int direction);
};

class Collider : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    // Switchable at run time; a pair that was touching sends its Exit at once and meets again as the
    // new kind (trigger or solid) on the next step.
    void SetIsTrigger(bool value);
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);

    // Surface response: friction coefficient (0..1+, default 0.6) and restitution (0..1, default 0).
    // A body's compound uses the average over its solid colliders.
    float friction() const { return friction_; }
    void SetFriction(float value);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float value);

    // The object's layer, as queries and the collision matrix read it.
    int layer() const;
    // The body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world axis-aligned box around the shape, metres. False when the collider is not in a world.
    bool GetWorldBounds(Vector3& min, Vector3& max) const;

    virtual ColliderGeometry geometry() const = 0;

protected:
    Collider() = default;
    void OnEnable() final;
    void OnDisable() final;
    // Subclasses call this when a shape parameter changes.
    void ShapeChanged();
    // A CharacterController is moved by its own Move and counts as a kinematic body.
    virtual bool isCharacter() const { return false; }

    bool isTrigger_ = false;

private:
    friend struct physics_detail::Access;
    Vector3 center_{0.0f};
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderProxy* proxy_ = nullptr;
};

class BoxCollider final : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s);  // full edge lengths, metres
    ColliderGeometry geometry() const override;

private:
    Vector3 size_{1.0f};
};

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);  // metres
    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);  // metres
    float height() const { return height_; }
    void SetHeight(float h);  // end to end, caps included, metres
    int direction() const { return direction_; }
    void SetDirection(int axis);  // 0 X, 1 Y, 2 Z
    ColliderGeometry geometry() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
