#pragma once
// The highway's layouts: each an ordered list of road entries (which piece, which gantry, whether
// its exit is the way off the road) with the traffic count per lane. HighwayLevels holds the scene's
// layouts; HighwayCreator builds one of them and HighwayTraffic reads its car count.
#include <vector>

#include "engine/core/component.h"

namespace game {

// Stored as a 32-bit integer in the layout data; the turn lies in the piece's geometry and anchors.
enum class RoadType : int {
    Straight = 0,
    Fifhteendegreerotation = 1,
    Thirtydegreerotation = 2,
    ExitLane = 3,
};
inline constexpr int kRoadTypeCount = 4;

struct HighwayRoad {
    RoadType roadType = RoadType::Straight;
    int signValue = -1;       // index into the placed piece's signBridges; -1: none
    bool isFinished = false;  // on an ExitLane piece: its slip road leads off the highway
};

struct HighwayLevel {
    std::vector<HighwayRoad> roads;  // first piece first
    float sep = 0.0f;                // kept with the layout; read by nothing
    int trafficCarCount = 0;         // cars per lane
};

class HighwayLevels : public engine::Behaviour {
public:
    static inline engine::Ref<HighwayLevels> instance;
    std::vector<HighwayLevel> levels;

    void Awake() override;
};

}  // namespace game
