#include "game/company/map_type_manager.h"

#include "engine/save/save_database.h"
#include "game/company/depo_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void MapTypeManager::Awake() {
    TakeInstance(instance, this);
    CheckAvailableMaps();
}

void MapTypeManager::CheckAvailableMaps() {
    availableMaps.clear();
    for (const MapType& m : mapTypes) {
        // Listed at most once, at the first accepted value that is unlocked; 0 counts like any other here.
        for (int v : m.availableLoads) {
            if (SaveStore::GetInt(keys::kBaseBuilding(v)) == 1) {
                availableMaps.push_back(m);
                break;
            }
        }
    }
    // The mission maps hold a map catalogue but no depot: nothing to reload there.
    if (DepoManager* depo = DepoManager::instance.get()) depo->LoadActiveWorks();
}

const MapType* MapTypeManager::FindMap(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const MapType& m : mapTypes)
        if (m.mapTypeName[0] == key) return &m;
    return nullptr;
}

}  // namespace game
