/*
 * Takes both worker numbers from the root entry and checks them before returning, so a caller that
 * gets a catalogue back holds values in range.
 */
#include "game/company/worker_catalogue.h"

#include <string>

namespace game {

WorkerCatalogue LoadWorkerCatalogue(const CatalogueFile& file, int vehicleTotal) {
    const CatalogueEntry root = file.root();
    WorkerCatalogue c;
    c.maxWorkerCount = root.Int("maxWorkerCount");
    c.workerCost = root.Int("workerCost");
    if (c.workerCost <= 0) root.Fail("workerCost", "must be above 0, is " + std::to_string(c.workerCost));
    // Both ends are allowed: with 12 vehicles, 1 and 12 pass, 0 and 13 fail.
    if (c.maxWorkerCount < 1 || c.maxWorkerCount > vehicleTotal)
        root.Fail("maxWorkerCount", "must be from 1 to the vehicle catalogue's " +
                                        std::to_string(vehicleTotal) + " vehicles, is " +
                                        std::to_string(c.maxWorkerCount));
    return c;
}

}  // namespace game
