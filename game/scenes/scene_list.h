#pragma once
// The game's scene list: every scene builder registered under its build index. main() calls it once
// at start; tests call it to run whole scenes headless. The indices are in game/core/scene_indices.h.
#include "game/core/scene_indices.h"

namespace engine {
class Engine;
}

namespace game {

// Adds the engine modules the game needs (UI events, audio, rendering model, ads) to `engine`.
void InstallEngineModules(engine::Engine& engine);
void RegisterScenes(engine::Engine& engine);

}  // namespace game
