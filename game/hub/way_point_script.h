#pragma once
// WayPointScript: one node of a path: traffic lanes, the pedestrians' walks and the highway's lanes.
// The node is a trigger collider on its own object (tagged "Waypoint", or "AIChange" for the
// agent-driven cars' nodes) on layer 2, so no car ray and no look ray ever sees it; a car's sensor
// meets it and reads the links. The node itself does nothing at run time: chain builders
// (WayPointManager, the highway) write `nextPoint`, cars and pedestrians read it. At start it hands
// the developer overlay (F3) a ring in the colour of its kind.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

inline constexpr const char* kWaypointTag = "Waypoint";
inline constexpr const char* kAIChangeTag = "AIChange";

class WayPointScript : public engine::Behaviour {
public:
    engine::Ref<WayPointScript> nextPoint;
    engine::Ref<WayPointScript> backPoint;                  // read by nothing
    bool isBack = false;                                    // read by nothing
    std::vector<engine::Ref<WayPointScript>> randomPoints;  // branches of a random junction
    bool isRotate = false;                                  // a corner; only drawn
    bool isRandom = false;
    bool isFinish = false;   // chain builders leave its nextPoint as the scene set it
    bool sideWalk = false;   // only drawn
    bool isDestroy = false;  // only drawn
    bool started = false;    // taken by a chain builder; read by nothing
    int wayPointID = 0;      // the highway's lane number; read by nothing

    // What the node is, for the developer overlay's colours.
    enum class Kind { Other, TurnOrDestroy, RandomJunction, SideWalk };
    Kind kind() const;
    static engine::Color KindColour(Kind kind);

    // True when this node acts as a random junction: flagged and with at least one live branch. A
    // flagged node without branches is an ordinary node (logged once).
    bool ActsAsRandomJunction() const;
    engine::Vector3 position() const;

    // Draws the node's sphere in its kind's colour for the developer overlay (F3).
    void Start() override;
};

}  // namespace game
