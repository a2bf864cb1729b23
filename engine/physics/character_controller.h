#pragma once
// CharacterController: a capsule that walks. It does not fall or get pushed by itself: its owner moves
// it each frame with Move (collide and slide along what it meets) or SimpleMove (a walking speed with
// gravity added). It blocks dynamic bodies like a kinematic body would, and counts as a body for
// triggers, so a walking player raises OnTrigger* on zones. Setting its transform places it directly.
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

class CharacterController final : public Collider {
public:
    float height() const { return height_; }
    void SetHeight(float h);  // end to end, metres
    float radius() const { return radius_; }
    void SetRadius(float r);       // metres
    float slopeLimit = 45.0f;      // degrees: steeper ground counts as a wall
    float stepOffset = 0.3f;       // metres: ledges up to this high are stepped onto
    float skinWidth = 0.05f;       // metres kept between the capsule and what it touches
    float minMoveDistance = 0.0f;  // metres; shorter moves are skipped

    // Moves by `motion` (metres, world), stopping at and sliding along solid colliders. Returns which
    // sides touched something (CollisionFlags).
    unsigned Move(const Vector3& motion);
    // Moves at `speed` (m/s, world; y ignored) for this frame's deltaTime, with gravity. Returns
    // isGrounded.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    unsigned collisionFlags() const { return flags_; }
    // Velocity of the last Move, m/s.
    const Vector3& velocity() const { return velocity_; }

    ColliderGeometry geometry() const override;

protected:
    bool isCharacter() const override { return true; }

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    unsigned flags_ = kCollidedNone;
    Vector3 velocity_{0.0f};
    float fallSpeed_ = 0.0f;  // SimpleMove's vertical speed, m/s
};

}  // namespace engine
