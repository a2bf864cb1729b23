#pragma once
// The company base's data: the buildings the office sells (data/base.json `buildings`, one per cargo
// category: building i unlocks category i), the prices of the two fence raises (`fenceCosts`), and
// the bill types the company pays every period (data/bills.json `invoiceTypes`). Read once at start
// by GameData; the office's managers get copies. Pictures are sprite names, as in the cargo catalogue.
#include <string>
#include <vector>

#include "game/core/catalogue_file.h"

namespace game {

// One building of the base as the data describes it (the scene gives its object and camera).
struct BaseBuildingDesc {
    LocalizedText name;
    std::string image;
    int price = 0;
};

struct BaseCatalogue {
    std::vector<BaseBuildingDesc> buildings;  // index = building id = cargo category
    std::vector<int> fenceCosts;              // entry n raises the fence from level n to n + 1
};

// One recurring bill: its drawn amount is a whole number from minCost up to, not including, maxCost
// (equal bounds give minCost).
struct InvoiceTypes {
    LocalizedText invoiceName;
    std::string invoiceSprite;
    int minCost = 0;
    int maxCost = 0;
};

// Each throws CatalogueError naming the file, entry and field of the first problem found. The base
// must hold exactly one building per cargo category (`categoryCount`), each with a positive price,
// and exactly two positive fence costs.
BaseCatalogue LoadBaseCatalogue(const CatalogueFile& file, int categoryCount);
// At least one bill type; no bound below 0 and no maxCost below its minCost.
std::vector<InvoiceTypes> LoadInvoiceTypes(const CatalogueFile& file);

}  // namespace game
