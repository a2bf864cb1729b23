#pragma once
// The game's scene list: every scene builder registered under its build index. main() calls it once
// at start; tests call it to run whole scenes headless.
namespace engine {
class Engine;
}

namespace game {

void RegisterScenes(engine::Engine& engine);

}  // namespace game
