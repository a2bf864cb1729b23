/*
 * Turns the base's buildings, fence prices and bill types from catalogue entries into plain
 * structs. Values are checked as they are read, so loading stops at the first bad one and a caller
 * gets either a complete result or none. File order is kept, and for buildings that position is
 * also the id.
 */
#include "game/company/base_catalogue.h"

namespace game {

BaseCatalogue LoadBaseCatalogue(const CatalogueFile& file, int categoryCount) {
    BaseCatalogue c;
    for (const CatalogueEntry& e : file.Array("buildings")) {
        BaseBuildingDesc b;
        b.name = e.Texts("name");
        b.image = e.String("image");
        b.price = e.Int("price");
        if (b.price <= 0) e.Fail("price", "must be above 0, is " + std::to_string(b.price));
        c.buildings.push_back(std::move(b));
    }
    // Checked after the loop because position stands for category: with 5 categories, 4 buildings
    // would leave category 4 with nothing to unlock it.
    if (static_cast<int>(c.buildings.size()) != categoryCount)
        file.root().Fail("buildings", "must hold one building per cargo category (" +
                                          std::to_string(categoryCount) + "), holds " +
                                          std::to_string(c.buildings.size()));
    c.fenceCosts = file.root().Ints("fenceCosts");
    if (c.fenceCosts.size() != 2)
        file.root().Fail("fenceCosts", "must hold the prices of the two fence raises");
    for (int cost : c.fenceCosts)
        if (cost <= 0)
            file.root().Fail("fenceCosts", "every price must be above 0, one is " + std::to_string(cost));
    return c;
}

std::vector<InvoiceTypes> LoadInvoiceTypes(const CatalogueFile& file) {
    std::vector<InvoiceTypes> types;
    for (const CatalogueEntry& e : file.Array("invoiceTypes")) {
        InvoiceTypes t;
        t.invoiceName = e.Texts("invoiceName");
        t.invoiceSprite = e.String("invoiceSprite");
        t.minCost = e.Int("minCost");
        t.maxCost = e.Int("maxCost");
        if (t.minCost < 0) e.Fail("minCost", "must not be below 0, is " + std::to_string(t.minCost));
        // Equal bounds pass. As minCost is already known to be 0 or more, this test also refuses a
        // negative maxCost.
        if (t.maxCost < t.minCost)
            e.Fail("maxCost", std::to_string(t.maxCost) + " is below minCost " + std::to_string(t.minCost));
        types.push_back(std::move(t));
    }
    if (types.empty()) file.root().Fail("invoiceTypes", "needs at least one bill type");
    return types;
}

}  // namespace game
