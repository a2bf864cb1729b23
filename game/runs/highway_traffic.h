#pragma once
// HighwayTraffic: turns the lane waypoints of the placed road pieces into continuous lanes and fills
// lanes 0 to 2 with traffic cars. Called once by HighwayCreator when the last piece is placed: the
// lanes are stitched across piece borders (SetupWaypoints), each node gets a 1 m trigger box
// (SetupWaypointQueue), linked to the next node of its lane (WayPointCheck), and the cars are placed
// on their nodes (SpawnTraffic). Cars are placed once and never despawned.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/hub/way_point_script.h"

namespace game {

// One stitched lane: its nodes in driving order over every placed piece.
struct HighwayRoads {
    std::vector<engine::Ref<WayPointScript>> points;
};

class HighwayTraffic : public engine::Behaviour {
public:
    static inline engine::Ref<HighwayTraffic> instance;
    // Lanes 0 to 2 take cars, 20 m apart in the outer lanes and 30 m in the middle one; the first car
    // stands 10 nodes into its lane.
    static constexpr int kTrafficLanes = 3;
    static constexpr int kFirstNode = 10;

    std::vector<HighwayRoads> roadWaypoints;
    std::vector<engine::Prefab> cars;                                // traffic car templates (CarAIScript)
    std::vector<engine::Ref<engine::Transform>> waypointsTransform;  // read by nothing
    engine::Ref<engine::GameObject> emptyObject;                     // read by nothing
    std::vector<engine::Ref<engine::GameObject>> spawnedCars;        // the placed cars

    void Awake() override;

    void SetupWaypoints();
    void SetupWaypointQueue();
    void WayPointCheck();
    void SpawnTraffic(int waypointType);

    // The node index of car `car` in a lane of `pointCount` nodes at `spacing`; -1 when the lane is
    // too short for it (the car is skipped).
    static int CarPoint(int car, int spacing, int pointCount);
    static int Spacing(int lane) { return lane == 1 ? 30 : 20; }
};

}  // namespace game
