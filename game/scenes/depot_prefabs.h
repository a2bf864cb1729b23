#pragma once
// The depot's level pieces (depot_prefabs.cpp): the board desk, the board's canvas, the loading
// cut-scene, the vehicle chooser's stage and the departure with the job start. Each piece keeps its
// parts until the zone's hook hands them to the scene's depot manager (WireDepotPieces); the
// departure carries the scene's MissionManager itself.
#include <functional>

#include "engine/core/component.h"

namespace game {

class BuiltLevel;
class DepoManager;
class MissionManager;

// A depot piece's parts, waiting for the managers the zone's hook makes.
class DepotPiece : public engine::Behaviour {
public:
    std::function<void(DepoManager& depot, MissionManager* mission)> wire;
};

// Hands every depot piece of the level to `depot` and to the level's MissionManager (null when the
// level has no departure). Logs a level with more than one MissionManager.
void WireDepotPieces(const BuiltLevel& level, DepoManager& depot);

}  // namespace game
