#pragma once
// The headless script's commands for walking scenarios (docs/headless-script.md):
//   teleport OBJECT   puts the walking player (or the vehicle being driven) at the pose of the level
//                     object at path OBJECT ("Office/Door"), standing still
//   face OBJECT       turns the walking view toward that object's position
// Registered once by the game's module set-up.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

void RegisterWalkerScriptCommands();
// The active object at `path`: the first segment an object's name anywhere in the scene, the rest
// names of children below it. Null when any step is missing.
engine::GameObject* FindObjectByPath(const std::string& path);

}  // namespace game
