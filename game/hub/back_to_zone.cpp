/*
 * Leaves the current place for a walking zone: GoBack writes the arrival flag and the target zone
 * to the save, then loads the loading scene.
 */
#include "game/hub/back_to_zone.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "game/core/scene_indices.h"
#include "game/hub/save_keys.h"

namespace game {
using namespace engine;

void BackToZone::GoBack() {
    if (flag == keys::kGarageSell.name) {
        SaveStore::SetInt(keys::kGarageSell, 1);
    } else if (flag == keys::kGarageHome.name) {
        SaveStore::SetInt(keys::kGarageHome, 1);
    } else if (!flag.empty()) {
        Debug::LogWarning("BackToZone: '" + flag + "' is not an arrival flag; going back without it");
    }
    // LoadScene receives only the loading scene's index, so the real destination has to be in the
    // save before that call.
    SaveStore::SetInt(keys::kLoadedLevel, scene);
    SceneManager::LoadScene(kLoadingScene);
}

}  // namespace game
