#pragma once
// NeedsCatalogue: how fast the walking player gets hungry and thirsty, and what the kiosks sell,
// read from data/needs.json once at start (GameData). A product's position in `products` is its row
// and the id its Buy button passes, so the list is only ever appended to. A broken file stops the
// game at start naming the file, the entry and the field.
#include <string>
#include <vector>

#include "game/core/catalogue_file.h"

namespace game {

// One product of the kiosk panel.
struct KioskProduct {
    LocalizedText productTitle;  // one per language index
    std::string productSprite;   // one of NeedsCatalogue::Icons()
    int waterAmountValue = 0;    // added to drink, 0..100
    int energyAmountValue = 0;   // added to eat, 0..100
    int productPrice = 0;        // whole money units, 1..100000
};

struct NeedsCatalogue {
    static constexpr int kMaxProducts = 24;
    static constexpr int kMaxAmount = 100;
    static constexpr int kMinPrice = 1, kMaxPrice = 100000;

    float eatDropValue = 0.035f;   // eat lost per second, 0..1
    float drinkDropValue = 0.05f;  // drink lost per second, 0..1
    std::vector<KioskProduct> products;

    // The icon names a product may show (generated pictures, game/scenes/needs_ui.cpp).
    static const std::vector<std::string>& Icons();
};

// Throws CatalogueError naming the entry and field at the first problem.
NeedsCatalogue LoadNeedsCatalogue(const CatalogueFile& file);

}  // namespace game
