#pragma once
// The traffic's prefabs for level files (WayPoint, WayPointChain, TrafficCar, TrafficLight,
// TrafficJunction; docs/levels.md lists their fields) and the checks a level's traffic data gets when
// the game reads it. The parts themselves are game/hub/traffic_prefabs.h, which code uses directly.
#include <string>
#include <vector>

namespace game {

class PrefabRegistry;
struct LevelFile;

void RegisterTrafficPrefabs(PrefabRegistry& registry);

// Warnings about a level's traffic, one line each naming the level, the object and the field: a
// link to an object that is not a node (or not a light), a light that does not start red, a chain of
// fewer than two nodes, a random junction branching straight into another random junction.
std::vector<std::string> CheckTrafficLevel(const LevelFile& level);

}  // namespace game
