/*
 * Turns the menu's buttons into scene loads and save changes. Start looks once for the saved-game
 * marker, and the flag it sets decides whether a new game begins at once or first shows the
 * confirmation panel.
 */
#include "game/core/main_menu_manager.h"

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/selectable.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"

namespace game {
using namespace engine;

void MainMenuManager::Start() {
    if (SaveStore::HasKey(keys::kSavedGame)) {
        if (Button* b = loadGameButton.get()) b->SetInteractable(true);
        isSavedGame = true;
    }
}

void MainMenuManager::NewGameButton() {
    if (isSavedGame) {
        if (GameObject* p = resetGamePanel.get()) p->SetActive(true);
        return;
    }
    SaveStore::SetInt(keys::kLoadedLevel, kMainMenuScene);
    SceneManager::LoadScene(kCompanySetupScene);
}

void MainMenuManager::LoadGameButton() {
    SaveStore::SetInt(keys::kLoadedLevel, kMainMenuScene);
    SceneManager::LoadScene(kCompanySetupScene);
}

void MainMenuManager::ResetGameYesPanel() {
    // Read before the wipe, because DeleteAll removes this key too and the value has to be held
    // here to be written back.
    int language = SaveStore::GetInt(keys::kLanguage);
    // The wipe and the language reach the file in the same flush, so no crash can leave neither.
    SaveStore::DeleteAll();
    SaveStore::SetInt(keys::kLanguage, language);
    // isSavedGame is not cleared here; the reloaded menu starts from its default false and finds
    // no marker.
    SceneManager::LoadScene(kMainMenuScene);
}

void MainMenuManager::ResetGameNoPanel() {
    if (GameObject* p = resetGamePanel.get()) p->SetActive(false);
}

void MainMenuManager::ExitGame() {
    Application::Quit();
}

}  // namespace game
