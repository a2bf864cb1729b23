/*
 * Numbers the cargo catalogue by position, then derives the unlocked categories from the saved
 * base buildings. The numbering has to come first, because the unlocked list holds copies that
 * would otherwise carry the old numbers.
 */
#include "game/company/load_type_manager.h"

#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void LoadTypeManager::Awake() {
    TakeInstance(instance, this);
    // The numbering runs in either case, as the duplicate still lives until the end of the frame.
    for (size_t i = 0; i < mainloadTypes.size(); ++i) {
        for (size_t j = 0; j < mainloadTypes[i].childTypes.size(); ++j)
            mainloadTypes[i].childTypes[j].childLoadType = static_cast<int>(j);
        mainloadTypes[i].loadType = static_cast<int>(i);
    }
    CheckAvailableLoads();
}

void LoadTypeManager::CheckAvailableLoads() {
    // Rebuilt from nothing, so a repeated call after a purchase adds no duplicates.
    availableLoadTypes.clear();
    // Category 0 is never offered, whatever building 0's state.
    for (size_t i = 1; i < mainloadTypes.size(); ++i)
        if (SaveStore::GetInt(keys::kBaseBuilding(static_cast<int>(i))) == 1)
            availableLoadTypes.push_back(mainloadTypes[i]);
}

const MainLoads* LoadTypeManager::FindCategory(int value) const {
    for (const MainLoads& m : mainloadTypes)
        if (m.loadType == value) return &m;
    return nullptr;
}

// The category is picked by position but the variant by its value; both agree after Awake. An
// out-of-range position, such as -1, gives null before any indexing.
const LoadType* LoadTypeManager::FindVariant(int categoryPosition, int variantValue) const {
    if (categoryPosition < 0 || categoryPosition >= static_cast<int>(mainloadTypes.size())) return nullptr;
    for (const LoadType& v : mainloadTypes[static_cast<size_t>(categoryPosition)].childTypes)
        if (v.childLoadType == variantValue) return &v;
    return nullptr;
}

}  // namespace game
