/*
 * Turns the needs data file into a checked NeedsCatalogue: first the two drop rates, then the
 * product rows in file order. Every value is checked before its product is stored, and a failed
 * check ends the load, so callers never receive a half-filled catalogue.
 */
#include "game/hub/needs_catalogue.h"

#include <algorithm>

namespace game {

const std::vector<std::string>& NeedsCatalogue::Icons() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<std::string> icons = {"bottle", "glass", "can", "cup", "bread", "toast", "bar"};
    return icons;
}

namespace {

float Rate(const CatalogueEntry& root, const std::string& field) {
    float v = root.Float(field);
    // The negated form also rejects NaN, which would slip through a test for v < 0 or v > 1.
    if (!(v >= 0.0f && v <= 1.0f)) root.Fail(field, "must be between 0 and 1 per second");
    return v;
}

int Amount(const CatalogueEntry& row, const std::string& field) {
    int v = row.Int(field);
    if (v < 0 || v > NeedsCatalogue::kMaxAmount)
        row.Fail(field, "must be between 0 and " + std::to_string(NeedsCatalogue::kMaxAmount));
    return v;
}

}  // namespace

NeedsCatalogue LoadNeedsCatalogue(const CatalogueFile& file) {
    NeedsCatalogue c;
    CatalogueEntry root = file.root();
    c.eatDropValue = Rate(root, "eatDropValue");
    c.drinkDropValue = Rate(root, "drinkDropValue");
    std::vector<CatalogueEntry> rows = file.Array("products");
    // An empty list is refused as well as one over the limit: 24 rows pass, 25 fail.
    if (rows.empty() || static_cast<int>(rows.size()) > NeedsCatalogue::kMaxProducts)
        root.Fail("products", "must hold 1 to " + std::to_string(NeedsCatalogue::kMaxProducts) +
                                  " products, holds " + std::to_string(rows.size()));
    const std::vector<std::string>& icons = NeedsCatalogue::Icons();
    for (const CatalogueEntry& row : rows) {
        KioskProduct p;
        p.productTitle = row.Texts("title");
        p.productSprite = row.String("icon");
        if (std::find(icons.begin(), icons.end(), p.productSprite) == icons.end()) {
            std::string known;
            for (const std::string& i : icons) known += (known.empty() ? "" : ", ") + i;
            row.Fail("icon", "'" + p.productSprite + "' is not one of " + known);
        }
        p.waterAmountValue = Amount(row, "water");
        p.energyAmountValue = Amount(row, "energy");
        // One of the two may be zero: water 0 with energy 20 passes, 0 with 0 does not.
        if (p.waterAmountValue == 0 && p.energyAmountValue == 0)
            row.Fail("energy", "a product must give some water or energy");
        p.productPrice = row.Int("price");
        if (p.productPrice < NeedsCatalogue::kMinPrice || p.productPrice > NeedsCatalogue::kMaxPrice)
            row.Fail("price", "must be between " + std::to_string(NeedsCatalogue::kMinPrice) + " and " +
                                  std::to_string(NeedsCatalogue::kMaxPrice));
        // Appending in file order makes a row's position its product id.
        c.products.push_back(std::move(p));
    }
    return c;
}

}  // namespace game
