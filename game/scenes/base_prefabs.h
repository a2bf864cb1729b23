#pragma once
// The company base's prefabs for level files: BasePlot (a building plot with its building, hidden
// until owned, and its showcase camera), FenceSection (one stretch of the perimeter fence with an
// object per fence level) and ShowcaseCamera (an inactive camera a purchase shows for a moment).
#include <string>

namespace game {

class PrefabRegistry;
struct LevelFile;

void RegisterBasePrefabs(PrefabRegistry& registry);

// The looks a BasePlot's building can have, by building id (an office tower, a builders' yard...).
inline constexpr const char* kBaseLooks[] = {"OfficeTower", "BuildersYard", "TimberYard", "FuelTanks",
                                             "ColdStore",   "Household",    "Packhouse",  "MachineryHall"};

// Throws CatalogueError unless `level` holds one BasePlot for each building id 0..buildingCount-1.
void CheckBasePlots(const LevelFile& level, int buildingCount);

}  // namespace game
