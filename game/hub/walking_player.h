#pragma once
// The walking player's body, built onto an object standing at the player's feet: a 1.8 m capsule with
// a rigid body that never tips over, tagged "Player", with PlayerCode and FirstPersonMovement; and
// its walking camera at eye height (1.6 m), tagged "MainCamera", turned by FirstPersonLook. The
// level places it (prefab WalkingPlayer); the zone's code wires it to the HUD.
namespace engine {
class GameObject;
}

namespace game {

inline constexpr float kPlayerHeight = 1.8f;
inline constexpr float kPlayerRadius = 0.35f;
inline constexpr float kEyeHeight = 1.6f;

void MakeWalkingPlayer(engine::GameObject& body);

}  // namespace game
