/*
 * Sets the HUD's visibility and the cursor's state afresh each frame from the body, its camera and
 * PlayerCode, so no other code has to announce a change.
 */
#include "game/hub/player_canvas_script.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "game/core/scene_singleton.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

void PlayerCanvasScript::Awake() {
    TakeInstance(instance, this);
}

void PlayerCanvasScript::Update() {
    if (GameObject* canvas = canvasObject.get()) {
        bool show = false;
        if (!isCanvasDisable) {
            GameObject* body = playerObject.get();
            Camera* cam = playerCam.get();
            show = body != nullptr && body->activeInHierarchy() && cam != nullptr && cam->enabled();
        }
        if (canvas->activeSelf() != show) canvas->SetActive(show);
    }
    // With `lockCursor` false only the HUD rule above runs, and the cursor is left as it is until
    // OnDisable.
    if (Input::touchMode() || !lockCursor) return;
    PlayerCode* player = PlayerCode::instance.get();
    // With no active PlayerCode the cursor is freed, so it can't stay locked when nobody is
    // walking.
    bool look = player != nullptr && player->isActiveAndEnabled() && !player->PanelOpen();
    Cursor::SetLockState(look ? CursorLockMode::Locked : CursorLockMode::None);
    Cursor::SetVisible(!look);
}

void PlayerCanvasScript::OnDisable() {
    // Leaving the zone (or losing this rule) gives the cursor back.
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
}

}  // namespace game
