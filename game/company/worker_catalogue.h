#pragma once
// The hired workers' data (data/workers.json): how many can be hired and what one costs. Read once at
// start by GameData; the business zone's WorkerManager gets a copy.
#include "game/core/catalogue_file.h"

namespace game {

struct WorkerCatalogue {
    int maxWorkerCount = 0;
    int workerCost = 0;
};

// Throws CatalogueError naming the file and field: a cost of 0 or less, or a limit below 1 or above
// `vehicleTotal` (every worker takes a vehicle with him, so more workers than vehicles could never
// all be sent).
WorkerCatalogue LoadWorkerCatalogue(const CatalogueFile& file, int vehicleTotal);

}  // namespace game
