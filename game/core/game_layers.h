#pragma once
// The layers the game gives a meaning to, beside the engine's "Default" (0) and "Ignore Raycast" (2).
// The minimap's icons sit on "Minimap": only the minimap camera draws it, every main camera leaves it
// out (kMainCameraMask), so an icon hanging high above the zone is never seen from the street.
#include "engine/physics/layers.h"

namespace game {

// 8 is "InteractRaycast" (game/hub/move_object_controller.h): the doors' and furniture's look ray.
inline constexpr int kMinimapLayer = 9;
inline constexpr int kMainCameraMask = ~(1 << kMinimapLayer);

// Names the game's layers in the process-wide table (once at start; repeating it is harmless).
inline void NameGameLayers() {
    engine::Layers::SetName(kMinimapLayer, "Minimap");
}

}  // namespace game
