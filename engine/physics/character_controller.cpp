/*
 * Moves a walking capsule by sweeping it through the world instead of simulating it. Move runs
 * three passes on a local position (up, across, down), writes the transform, lets overlaps push
 * the capsule out, then stores flags and velocity. SimpleMove turns a walking speed into a Move
 * call and keeps a fall speed between calls. The last Move's flags answer isGrounded, which
 * decides the next step-up and when the fall speed resets.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_internal.h"

namespace engine {

using physics_detail::Access;
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-6f;
}  // namespace

void CharacterController::SetHeight(float h) {
    height_ = std::max(h, 0.0f);
    ShapeChanged();
}

void CharacterController::SetRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

// height_ stays as set and only the built shape is raised: radius 0.5 with height 0.6 gives a
// capsule 1.0 high, a plain sphere.
ColliderGeometry CharacterController::geometry() const {
    // Always upright, and never shorter than its two caps.
    return ColliderGeometry::Capsule(center(), radius_, std::max(height_, 2.0f * radius_), 1);
}

unsigned CharacterController::Move(const Vector3& motion) {
    physics_detail::ColliderProxy* cp = Access::Proxy(static_cast<Collider*>(this));
    PhysicsWorld* world = Access::World(static_cast<Collider*>(this));
    if (cp == nullptr || world == nullptr) {
        Debug::LogOnce(
            "CharacterController.inactive:" + gameObject()->name, LogLevel::Warning,
            "CharacterController::Move on '" + gameObject()->name + "' while it is disabled; ignored");
        return flags_;
    }
    physics_detail::Impl& impl = *Access::ImplOf(world);
    impl.PrepareQuery();
    impl.SyncObject(*cp, false);
    if (!cp->inWorld || !cp->shape) return flags_;
    if (glm::length(motion) < minMoveDistance) return flags_;

    Transform* t = transform();
    const Vector3 start = t->position();
    const Vector3 offset = t->TransformPoint(center()) - start;  // capsule centre from the origin
    const auto* shape = static_cast<const btConvexShape*>(cp->shape.get());
    const int mask = static_cast<int>(Layers::CollisionMask(layer()));
    const float skin = std::max(skinWidth, 0.001f);
    // A surface is walkable when its normal's y reaches this cosine. At 45 degrees that is about
    // 0.707, so y 0.8 is ground and y 0.6 is not.
    const float cosLimit = std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
    Vector3 pos = start;
    unsigned flags = kCollidedNone;

    struct StepResult {
        bool hit = false;
        Vector3 normal{0.0f};
        Vector3 rest{0.0f};  // the part of the move not done
    };
    // Moves `pos` by `delta`, stopping `skin` short of the first solid in the way.
    auto step = [&](const Vector3& delta) {
        StepResult r;
        const float len = glm::length(delta);
        if (len < kTiny) return r;
        const Vector3 dir = delta / len;
        const btVector3 from = ToBt(pos + offset);
        const btVector3 to = ToBt(pos + offset + dir * (len + skin));
        float fraction = 1.0f;
        btVector3 n;
        physics_detail::ColliderProxy* hit = nullptr;
        if (!physics_detail::SweepSolid(impl, shape, btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), cp->object.get(), mask,
                                        fraction, n, hit)) {
            pos += delta;
            return r;
        }
        // The sweep is longer than the move by `skin`, which is taken off the hit distance: len 1,
        // skin 0.05 and fraction 0.5 give 0.525 - 0.05 = 0.475. The clamp to 0 keeps a hit nearer
        // than `skin` from moving the capsule backwards.
        const float travel = Mathf::Clamp(fraction * (len + skin) - skin, 0.0f, len);
        pos += dir * travel;
        r.hit = true;
        r.normal = FromBt(n);
        r.rest = dir * (len - travel);
        return r;
    };

    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float vertical = motion.y;
    // Up first: a jump's rise, plus room to step onto a ledge when walking on the ground.
    const float stepUp = (isGrounded() && glm::length(horizontal) > kTiny && vertical <= 0.0f)
                             ? std::max(stepOffset, 0.0f)
                             : 0.0f;
    const float rise = std::max(vertical, 0.0f) + stepUp;
    float raised = 0.0f;
    if (rise > 0.0f) {
        StepResult r = step(Vector3(0.0f, rise, 0.0f));
        if (r.hit) flags |= kCollidedAbove;
        // The down pass takes back only this much. A jump has stepUp 0 and keeps its rise; under a
        // low ceiling it is what the capsule really rose.
        raised = std::min(stepUp, pos.y - start.y);
    }
    // Across, sliding along what is in the way. Steep surfaces act as walls: sliding never lifts.
    Vector3 rest = horizontal;
    for (int i = 0; i < kSlideIterations && glm::length(rest) > kTiny; ++i) {
        StepResult r = step(rest);
        if (!r.hit) break;
        Vector3 n = r.normal;
        if (n.y >= cosLimit) {
            flags |= kCollidedBelow;
        } else if (n.y < -0.3f) {
            flags |= kCollidedAbove;
        } else {
            flags |= kCollidedSides;
            n.y = 0.0f;
            n = vec3::Normalized(n);
        }
        // Removes the part of the leftover that runs into the surface. On ground with normal
        // (-0.6, 0.8, 0), (1, 0, 0) becomes (0.64, 0.48, 0), which climbs the slope.
        rest = r.rest - n * glm::dot(r.rest, n);
    }
    // Down: back from the step-up, and the fall.
    const float down = raised + std::max(-vertical, 0.0f);
    if (down > 0.0f) {
        StepResult r = step(Vector3(0.0f, -down, 0.0f));
        if (r.hit) {
            if (r.normal.y >= cosLimit) {
                flags |= kCollidedBelow;
            } else {
                // Too steep to stand on: slide down along it.
                flags |= kCollidedSides;
                const Vector3 n = r.normal;
                // A leftover fall of (0, -1, 0) on normal (0.8, 0.6, 0) becomes (0.48, -0.64, 0).
                // A hit in this last step ends it and adds no flag.
                step(r.rest - n * glm::dot(r.rest, n));
            }
        }
    }

    // Whatever still overlaps (something moved into us) pushes us out.
    t->SetPosition(pos);
    impl.SyncObject(*cp, true);
    const btVector3 push = physics_detail::PenetrationPush(impl, cp->object.get(), mask);
    if (push.length2() > 0) {
        pos += FromBt(push);
        t->SetPosition(pos);
        impl.SyncObject(*cp, true);
    }

    const float dt = Time::deltaTime();
    // Includes the push, and is what VelocityBefore reports for a character in collision events.
    velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3(0.0f);
    flags_ = flags;
    return flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    PhysicsWorld* world = Access::World(static_cast<Collider*>(this));
    const float dt = Time::deltaTime();
    const float g = world ? world->gravity().y : -9.81f;
    if (isGrounded()) fallSpeed_ = 0.0f;
    // Gravity is added before the move, so a grounded character still moves down and can meet the
    // ground again: with g -9.81 and dt 0.02 the speed is -0.1962 m/s and the drop about 0.004 m.
    fallSpeed_ += g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) fallSpeed_ = 0.0f;
    if ((flags_ & kCollidedAbove) != 0 && fallSpeed_ > 0.0f) fallSpeed_ = 0.0f;
    return isGrounded();
}

}  // namespace engine
