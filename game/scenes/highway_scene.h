#pragma once
// The highway (scene 14): its road pieces as prefabs for data/levels/highway.json (the on-ramp start
// part, RoadStraight, RoadCurve15, RoadCurve30, RoadExit, and the highway's managers), the scene's
// hook (vehicle catalogue, clock, chase camera, exit prompt and announcements). The level also holds
// the drive's pause menu (game/scenes/map_scene.h), which Esc opens.
#include "engine/core/game_object.h"

namespace game {

class BuiltLevel;
class PrefabRegistry;

// Road geometry shared by every piece.
struct HighwayGeometry {
    static constexpr int kLanes = 3;
    static constexpr float kLaneWidth = 3.75f;
    static constexpr float kNodeSpacing = 10.0f;  // lane nodes, metres apart
    static constexpr float kNodeHeight = 0.5f;    // lane nodes sit at the cars' sensor height
    static constexpr float kStraightLength = 100.0f;
    static constexpr float kExitLength = 150.0f;
};

// The template of road type 0..3 (straight, 15° left, 30° right, exit); anything else: straight.
engine::Prefab HighwayPiece(int roadType);

void RegisterHighwayPrefabs(PrefabRegistry& registry);
void BuildHighwayScene(const BuiltLevel& level);

}  // namespace game
