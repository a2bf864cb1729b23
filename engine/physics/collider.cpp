/*
 * Ties a collider to the physics world and describes its shape. Enabling registers it with the
 * current world and remembers that world in world_; disabling leaves the same one. Setters store
 * their value and then report the change to that world; outside a world they only store it.
 * geometry() packs the stored values into a ColliderGeometry of the right kind. Lookups that read
 * the proxy call Flush first.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_internal.h"

namespace engine {

using physics_detail::Access;

void Collider::OnEnable() {
    PhysicsWorld* w = Physics::world();
    if (w == nullptr) return;
    world_ = w;
    Access::ImplOf(w)->AddCollider(this);
}

void Collider::OnDisable() {
    if (world_ == nullptr) return;
    PhysicsWorld* w = world_;
    // Cleared before the removal, so code that runs during it already sees this collider as
    // outside any world, and a setter called there reports nothing.
    world_ = nullptr;
    Access::ImplOf(w)->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (world_ != nullptr) Access::ImplOf(world_)->ColliderChanged(this, false);
}

void Collider::SetIsTrigger(bool value) {
    if (isCharacter()) {
        if (value) {
            Debug::LogOnce("CharacterController.trigger:" + gameObject()->name, LogLevel::Warning,
                           "a CharacterController cannot be a trigger ('" + gameObject()->name + "')");
        }
        return;
    }
    // Setting the same value again returns here, so pairs that are touching are left alone.
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    if (world_ != nullptr) Access::ImplOf(world_)->ColliderChanged(this, true);
}

void Collider::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetFriction(float value) {
    // Only the low end is limited: -0.2 becomes 0, while 1.3 stays.
    friction_ = std::max(value, 0.0f);
    ShapeChanged();
}

void Collider::SetBounciness(float value) {
    bounciness_ = Mathf::Clamp01(value);
    ShapeChanged();
}

int Collider::layer() const {
    return Layers::Sanitize(gameObject()->layer);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (proxy_ != nullptr && !isCharacter()) {
        if (world_ != nullptr) Access::ImplOf(world_)->Flush();
        return proxy_->body ? proxy_->body->rb : nullptr;
    }
    if (isCharacter()) return nullptr;
    // Without a proxy the answer comes from the hierarchy: the nearest enabled Rigidbody wins,
    // starting on this object, and a disabled one is passed over for one further up.
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(c.get());
            if (rb != nullptr && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

// `min` and `max` are written only on success. The shape is tested after Flush, and a registered
// collider without one also returns false.
bool Collider::GetWorldBounds(Vector3& min, Vector3& max) const {
    if (world_ == nullptr || proxy_ == nullptr) return false;
    physics_detail::Impl* impl = Access::ImplOf(world_);
    impl->Flush();
    if (!proxy_->shape) return false;
    btVector3 lo, hi;
    proxy_->shape->getAabb(impl->ShapeWorldFrame(*proxy_), lo, hi);
    min = physics_detail::FromBt(lo);
    max = physics_detail::FromBt(hi);
    return true;
}

// ---- primitives ----

ColliderGeometry ColliderGeometry::Box(const Vector3& center, const Vector3& size) {
    // Fields of other kinds keep their defaults: a box still carries radius 0.5 and height 2,
    // which mean nothing for it.
    ColliderGeometry g;
    g.kind = Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

ColliderGeometry ColliderGeometry::Sphere(const Vector3& center, float radius) {
    ColliderGeometry g;
    g.kind = Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}

ColliderGeometry ColliderGeometry::Capsule(const Vector3& center, float radius, float height, int direction) {
    ColliderGeometry g;
    g.kind = Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction;
    return g;
}

void BoxCollider::SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
}

ColliderGeometry BoxCollider::geometry() const {
    return ColliderGeometry::Box(center(), size_);
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

ColliderGeometry SphereCollider::geometry() const {
    return ColliderGeometry::Sphere(center(), radius_);
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Debug::LogOnce(
            "CapsuleCollider.direction:" + gameObject()->name, LogLevel::Warning,
            "CapsuleCollider on '" + gameObject()->name + "': direction must be 0, 1 or 2; using 1 (Y)");
        // A bad axis is replaced, not refused: SetDirection(5) stores 1 and still reports a shape
        // change.
        axis = 1;
    }
    direction_ = axis;
    ShapeChanged();
}

ColliderGeometry CapsuleCollider::geometry() const {
    return ColliderGeometry::Capsule(center(), radius_, height_, direction_);
}

}  // namespace engine
