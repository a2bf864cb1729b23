#pragma once
// The rule the hub's small trigger zones share (doors, furniture, keys): only colliders tagged
// "Player" count, and the zone holds the player while more of them went in than came out, so a car
// driving through, or one of two colliders leaving, never makes the zone forget the player.
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

inline bool IsPlayerCollider(const engine::Collider* other) {
    return other != nullptr && other->gameObject() != nullptr && other->gameObject()->CompareTag("Player");
}

class PlayerZoneCount {
public:
    // Each returns whether the player is inside after the collider went in or out.
    bool Enter(const engine::Collider* other) {
        if (IsPlayerCollider(other)) ++count_;
        return inside();
    }
    bool Exit(const engine::Collider* other) {
        if (IsPlayerCollider(other) && count_ > 0) --count_;
        return inside();
    }
    bool inside() const { return count_ > 0; }

private:
    int count_ = 0;
};

}  // namespace game
