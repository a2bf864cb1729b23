#pragma once
// The traffic's building blocks, made from code: a waypoint node, a chain of nodes, a traffic car,
// a traffic light and a junction. Level files build them through the same functions, and so do the
// pedestrians' paths and the highway, which make their nodes and cars from code.
//
// Each Build* function fills an existing object (a prefab's root, as Instantiate or a level's loader
// hands it over); the Make* helpers create the object as well. Units: metres, m/s.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/hub/traffic_light.h"

namespace game {

class CarAIScript;
class TrafficLightMain;
class WayPointManager;
class WayPointScript;

// Nodes, cars' sensors and look-ahead boxes sit on this layer: no forward ray and no look ray sees it.
inline constexpr int kTrafficTriggerLayer = 2;

struct WayPointParams {
    bool isRandom = false;
    bool isFinish = false;
    bool isRotate = false;
    bool sideWalk = false;
    bool isDestroy = false;
    bool aiChange = false;  // tagged "AIChange" (an agent-driven car's node) instead of "Waypoint"
    float radius = 1.0f;    // the trigger sphere
};

// Adds the node, its trigger sphere, tag and layer to `root`.
WayPointScript* BuildWayPoint(engine::GameObject& root, const WayPointParams& params = {});
WayPointScript* MakeWayPoint(const std::string& name, const engine::Vector3& position,
                             engine::Transform* parent = nullptr, const WayPointParams& params = {});

// Adds the chain builder; the nodes are `root`'s children, in order.
WayPointManager* BuildWayPointChain(engine::GameObject& root, bool mirror = false);
// A chain object named `name` with one node per position ("<name>_<i>"), linked into a loop at start.
WayPointManager* MakeWayPointChain(const std::string& name, const std::vector<engine::Vector3>& positions,
                                   bool mirror = false, engine::Transform* parent = nullptr);

// The car's shape. The root sits at node height, kRootHeight above the road, so a car placed on a
// node's position starts inside its sphere (and an agent steering to a node keeps its height); the
// solid box runs from just above the road to the roof, and the ray starts just ahead of the bumper.
struct TrafficCarShape {
    static constexpr float kRootHeight = 0.5f;
    static constexpr float kLength = 4.2f;
    static constexpr float kWidth = 1.8f;
    static constexpr float kHeight = 1.6f;
    static constexpr float kRayAhead = 0.1f;   // ray origin ahead of the bumper
    static constexpr float kRayHeight = 0.2f;  // above the root
};

struct TrafficCarParams {
    float speed = 2.0f;  // base speed; the car adds 5..9 at start
    float rotationSpeed = 4.0f;
    std::vector<engine::Color> colours = DefaultColours();
    WayPointScript* point = nullptr;  // first target; null: the node the car starts in decides
    bool AIcar = false;
    bool rayNotWork = false;
    engine::Vector3 lookBox{1.8f, 1.2f, 3.0f};  // the look-ahead box's size, metres
    static std::vector<engine::Color> DefaultColours();
};

// Adds body, solid box, wheels, body renderers, ray origin, sensor and look-ahead box to `root`
// (tagged "Car").
CarAIScript* BuildTrafficCar(engine::GameObject& root, const TrafficCarParams& params = {});
CarAIScript* MakeTrafficCar(const std::string& name, const engine::Vector3& position,
                            const engine::Quaternion& rotation, const TrafficCarParams& params = {});

struct TrafficLightParams {
    TrafficLightState lightState = TrafficLightState::RedLight;
    engine::Vector3 blockPosition{0.0f, 1.0f, 0.0f};  // the stop line's blocker, relative to the pole
    engine::Vector3 blockSize{3.5f, 2.0f, 0.5f};
};

// A pole with the three lamps and the blocker, lamps and blocker set for the starting state.
TrafficLight* BuildTrafficLight(engine::GameObject& root, const TrafficLightParams& params = {});
TrafficLight* MakeTrafficLight(const std::string& name, const engine::Vector3& position,
                               const engine::Quaternion& rotation, const TrafficLightParams& params = {});

TrafficLightMain* BuildTrafficJunction(engine::GameObject& root, const std::vector<TrafficLight*>& lights,
                                       int activeLight = 0);
TrafficLightMain* MakeTrafficJunction(const std::string& name, const std::vector<TrafficLight*>& lights,
                                      int activeLight = 0);

}  // namespace game
