#include "game/hub/on_foot_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

void OnFootHud::Update() {
    if (GameObject* hints = desktopHints.get(); hints != nullptr && hints->activeSelf() == Input::touchMode())
        hints->SetActive(!Input::touchMode());
    GameObject* panel = settingsPanel.get();
    if (panel == nullptr || Input::touchMode() || !Input::GetKeyDown(KeyCode::Escape)) return;
    if (panel->activeSelf()) {
        CloseSettings();
        return;
    }
    // Only from the walk itself: over the office, the board or the sleep screen Escape does nothing.
    PlayerCode* player = PlayerCode::instance.get();
    if (player != nullptr && player->isActiveAndEnabled() && !player->PanelOpen()) OpenSettings();
}

void OnFootHud::OpenSettings() {
    if (GameObject* panel = settingsPanel.get()) panel->SetActive(true);
}

void OnFootHud::CloseSettings() {
    if (GameObject* panel = settingsPanel.get()) panel->SetActive(false);
}

}  // namespace game
