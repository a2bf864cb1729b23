#pragma once
// HighwayRoadPart: one piece of the highway (on every road template and on the scene's start part).
// It carries the anchors where the next piece attaches, one anchor per road type; its traffic lanes
// as waypoint lists; its gantries; and, on an exit piece, the finish objects and the sign that shows
// the destination. HighwayCreator places pieces at a part's anchors and then calls ModifyRoad on each.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/runs/highway_levels.h"

namespace engine {
class WorldText;
}

namespace game {

struct RoadSpawn {
    RoadType type = RoadType::Straight;            // the road type this anchor serves
    engine::Prefab roadPart;                       // the piece that attaches here
    engine::Ref<engine::Transform> roadTransform;  // where that piece is placed
};

// One lane on one piece: its waypoint objects in driving order (each with a WayPointScript).
struct RoadWaypoint {
    std::vector<engine::Ref<engine::Transform>> waypoints;
};

class HighwayRoadPart : public engine::Behaviour {
public:
    std::vector<RoadSpawn> spawnRoads;
    std::vector<engine::Ref<engine::GameObject>> signBridges;  // hidden in the template
    std::vector<RoadWaypoint> trafficWaypoints;                // index = lane number
    engine::Ref<engine::GameObject> finishLaneObjects;         // hidden in the template
    engine::Ref<engine::GameObject> normalColliders;           // off once the piece is the finish
    engine::Ref<engine::WorldText> finishMapText;              // the exit sign's board

    // The anchor for `type`: the last one of that type, else anchor 0; -1 when the part has none.
    int AnchorFor(RoadType type) const;
    // Places the piece for `roadVariable` at its anchor, under the creator's parent; returns the
    // placed piece's part, or null (logged) when this part has no anchors or the copy has no part.
    HighwayRoadPart* SpawnRoad(const HighwayRoad& roadVariable);
    // An entry's gantry and finish flag on this placed piece.
    void ModifyRoad(int signBridge, bool finishedValue, RoadType isRoad);
};

}  // namespace game
