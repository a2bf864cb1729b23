#pragma once
// The destination maps (scenes 2, 5, 7, 17, 19): a level file each (data/levels/map_*.json) with the
// map's world and, apart from it, its delivery group: the manager (`MapMissionManager`), the finish of
// every cargo the map accepts (`MapFinish`), the fail triggers (`LoseTrigger`), the voice prompts
// (`NavigationPrompt`) and the pause menu (`PauseMenu`, also on the highway). The hook adds the clock,
// the wallet, the vehicle catalogue, the chase camera, the driving HUD and the pay-out and fail panels.
#include "engine/core/engine.h"

namespace game {

class BuiltLevel;
class PrefabRegistry;

void RegisterMapPrefabs(PrefabRegistry& registry);
void BuildMapScene(const BuiltLevel& level);
// Registers every destination map at its build index.
void RegisterMapScenes(engine::Engine& engine);

// The map scenes by build index and level file, in data/maps.json order.
struct MapScene {
    int sceneCode;
    const char* name;
    const char* levelFile;
};
inline constexpr MapScene kMapScenes[] = {
    {2, "Harbour", "map_harbour.json"},
    {5, "Industrial Estate", "map_industrial.json"},
    {7, "Forest Village", "map_forest.json"},
    {17, "Mountain Town", "map_mountain.json"},
    {19, "Logistics Centre", "map_logistics.json"},
};

}  // namespace game
