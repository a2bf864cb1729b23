#pragma once
// The game's start-up once the command line is read and the save is open: the engine modules, the
// scene list, the run-long objects a start outside the start scene needs, and the first scene.
// main() calls it, and so do the scene tests, so a test builds and runs a scene exactly as the game
// does and presses the same buttons.
#include "game/scenes/scene_list.h"

namespace engine {
class Engine;
}

namespace game {

// Boots `engine` into `firstScene` (built at once). False, with nothing loaded, when the scene list
// has no such scene.
bool Boot(engine::Engine& engine, int firstScene = kStartScene);

}  // namespace game
