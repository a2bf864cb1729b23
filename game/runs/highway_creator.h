#pragma once
// HighwayCreator: builds the highway once, in the scene's first frame. Starting at the start part
// the scene holds, it places every entry of the active layout at the previous piece's anchor, first
// to last; then sets up the lane traffic (HighwayTraffic); then logs the build; then applies each
// entry's gantry and finish flag, last piece first, so the traffic is set up while every finish
// piece still shows its ordinary barriers.
#include <vector>

#include "engine/core/component.h"
#include "game/runs/highway_road_part.h"

namespace game {

class HighwayCreator : public engine::Behaviour {
public:
    static inline engine::Ref<HighwayCreator> instance;

    engine::Ref<engine::Transform> mainRoadParent;
    engine::Ref<HighwayRoadPart> startRoad;
    int spawnedID = 0;
    int activeHighway = 0;
    std::vector<engine::Ref<HighwayRoadPart>> spawnedRoads;  // placed pieces; the start part is not one

    void Awake() override;
    void Start() override { SpawnRoad(); }

    // Builds the active layout (see above). Logs and builds nothing without a start part, layouts
    // or entries.
    void SpawnRoad();
    // Records a placed piece.
    void AddRoad(HighwayRoadPart* hrpObject);

    // The active layout, or null when `activeHighway` is outside the scene's layouts.
    static const HighwayLevel* ActiveLevel();
};

}  // namespace game
