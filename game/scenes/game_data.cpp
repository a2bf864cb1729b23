#include "game/scenes/game_data.h"

#include "game/scenes/scene_list.h"

namespace game {

bool IsMapSceneIndex(int i) { return i == 2 || i == 5 || i == 7 || i == 17 || (i >= 19 && i < kPhysicsDemoScene); }

GameData GameData::LoadAll() {
    GameData d;
    d.strings = LoadStringsTable(CatalogueFile("strings.json"));
    d.cargo = LoadCargoCatalogue(CatalogueFile("cargo.json"));
    int categories = static_cast<int>(d.cargo.mainloadTypes.size());
    d.maps = LoadMapCatalogue(CatalogueFile("maps.json"), categories, IsMapSceneIndex);
    d.companies = LoadCompanyCatalogue(CatalogueFile("companies.json"), categories);
    return d;
}

const GameData& GameData::Get() {
    static const GameData data = LoadAll();
    return data;
}

}  // namespace game
