#pragma once
// SpawnPoint: a place in a level where something appears (the player, a parked vehicle, a worker),
// named by `id` so the scene's code can pick the right one. Its transform is the pose to spawn at.
#include <string>

#include "engine/core/component.h"

namespace game {

class SpawnPoint : public engine::Behaviour {
public:
    std::string id;
};

}  // namespace game
