#pragma once
// WayPointManager: turns the direct children of its object into one closed loop of waypoint nodes,
// in child order (or from the last child to the first with `mirror`, the opposite lane). Runs once,
// at its scene's first frame, before any car reads a node's successor.
#include <vector>

#include "engine/core/component.h"
#include "game/hub/way_point_script.h"

namespace game {

class WayPointManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<WayPointScript>> wayPoints;
    bool mirror = false;

    void Start() override;
    // Links every collected node to the next one, the last to the first; end nodes (`isFinish`)
    // keep the successor the scene gave them.
    void WayPointCheck();
};

}  // namespace game
