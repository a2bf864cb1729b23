/*
 * Loads the catalogues and levels in one pass, checks them against each other and keeps the result
 * for the whole run. LoadAll follows the dependencies: cargo comes before the catalogues that take
 * its category count, and vehicles before workers. Get wraps that pass in a single shared object,
 * from which Text serves rows.
 */
#include "game/scenes/game_data.h"

#include "engine/core/debug.h"
#include "game/core/text_ids.h"
#include "game/scenes/base_prefabs.h"
#include "game/scenes/interior_prefabs.h"
#include "game/scenes/needs_prefabs.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/traffic_level_prefabs.h"

namespace game {

bool IsMapSceneIndex(int i) {
    return i == 2 || i == 5 || i == 7 || i == 17 || (i >= 19 && i < kPhysicsDemoScene);
}

std::vector<std::optional<StringsPack>> LoadShownTexts(const CatalogueFile& file) {
    std::vector<std::optional<StringsPack>> rows = LoadStringsTable(file);
    for (int id : kShownTextIds) {
        // The bounds test must come first, since an id past the end has no element to look at. A
        // row inside the table may still be empty, and that is refused too.
        if (id >= static_cast<int>(rows.size()) || !rows[static_cast<size_t>(id)])
            file.root().Fail("rows", "has no row with id " + std::to_string(id) + ", which the scenes show");
    }
    return rows;
}

GameData GameData::LoadAll() {
    GameData d;
    CatalogueFile stringsFile("strings.json");
    d.strings = LoadShownTexts(stringsFile);
    d.cargo = LoadCargoCatalogue(CatalogueFile("cargo.json"));
    int categories = static_cast<int>(d.cargo.mainloadTypes.size());
    d.maps = LoadMapCatalogue(CatalogueFile("maps.json"), categories, IsMapSceneIndex);
    d.companies = LoadCompanyCatalogue(CatalogueFile("companies.json"), categories);
    d.vehicles = LoadVehicleCatalogue(CatalogueFile("vehicles.json"), categories);
    d.newGame = LoadNewGameCatalogue(CatalogueFile("new_game.json"));
    d.needs = LoadNeedsCatalogue(CatalogueFile("needs.json"));
    d.base = LoadBaseCatalogue(CatalogueFile("base.json"), categories);
    d.bills = LoadInvoiceTypes(CatalogueFile("bills.json"));
    int vehicleTotal = 0;
    for (const auto& category : d.vehicles.categories) vehicleTotal += static_cast<int>(category.size());
    d.workers = LoadWorkerCatalogue(CatalogueFile("workers.json"), vehicleTotal);
    d.levels = LevelFile::LoadAll();
    // The plots are compared with the number of buildings, so both base and levels must be loaded
    // by here; without a business.json the check is skipped.
    if (auto business = d.levels.find("business.json"); business != d.levels.end())
        CheckBasePlots(business->second, static_cast<int>(d.base.buildings.size()));
    for (const auto& [name, level] : d.levels) {
        for (const std::string& warning : CheckTrafficLevel(level)) engine::Debug::LogWarning(warning);
        CheckFoodItems(level);
    }
    CheckBusStops(d.levels);
    return d;
}

LocalizedText GameData::Text(int id) const {
    if (id < 0 || id >= static_cast<int>(strings.size()) || !strings[static_cast<size_t>(id)]) return {};
    return strings[static_cast<size_t>(id)]->strings;
}

const GameData& GameData::Get() {
    // The static is initialised once, and if LoadAll throws, the next call tries again. Nothing
    // LoadAll calls may use Get, because re-entering this initialisation is undefined.
    static const GameData data = LoadAll();
    return data;
}

}  // namespace game
