/*
 * Runs the pause menu by stopping time, swapping panels and loading scenes, and also turns a
 * tipped vehicle upright with a cooldown between uses. Opening the panel sets the time scale to 0;
 * resuming, restarting and leaving set it back to 1, while moving to the settings and back leaves
 * time stopped.
 */
#include "game/runs/game_pause_menu_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/runs/mission_game_manager.h"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// A destination map whose delivery has been paid: driving it again would pay it twice.
bool DeliveryPaid() {
    MissionGameManager* map = MissionGameManager::instance.get();
    // With no mission manager in the scene nothing counts as paid, so Restart stays available
    // there.
    return map != nullptr && map->isFinished;
}
}  // namespace

void GamePauseMenuManager::OpenPausePanel() {
    Time::SetTimeScale(0.0f);
    Show(pausePanel, true);
}

// The id picks the action: 0 resumes, 1 restarts, 2 goes to the business zone, 3 opens the
// settings and 4 returns from them. Other ids do nothing.
void GamePauseMenuManager::FunctionButtons(int id) {
    switch (id) {
        case 0:
            Time::SetTimeScale(1.0f);
            Show(pausePanel, false);
            break;
        case 1: {
            if (DeliveryPaid()) {
                Debug::LogOnce("pause.restartAfterFinish", LogLevel::Info,
                               "pause menu: the delivery is paid; Restart does nothing");
                // Leaves before the time scale is touched, so the game stays paused with the panel
                // open.
                return;
            }
            Time::SetTimeScale(1.0f);
            const int here = SceneManager::activeSceneIndex();
            // The saved mission map restarts through its own loading scene; another scene first
            // stores its index under `kLoadedLevel`.
            if (here == SaveStore::GetInt(keys::kMissionMapGoScene)) {
                SceneManager::LoadScene(kMapLoadingScene);
            } else {
                SaveStore::SetInt(keys::kLoadedLevel, here);
                SceneManager::LoadScene(kLoadingScene);
            }
            break;
        }
        case 2:
            Time::SetTimeScale(1.0f);
            SaveStore::SetInt(keys::kLoadedLevel, kBusinessZoneScene);
            SceneManager::LoadScene(kLoadingScene);
            break;
        case 3:
            Show(settingsPanel, true);
            Show(pausePanel, false);
            break;
        case 4:
            Show(settingsPanel, false);
            Show(pausePanel, true);
            break;
        default:
            break;
    }
}

// Works on the vehicle FindObjectOfType returns. A call during the cooldown is ignored, and a call
// that finds no body does not start one.
void GamePauseMenuManager::RetryCar() {
    if (restTime > 0.0f) return;
    auto* car = FindObjectOfType<VehicleController>();
    Rigidbody* body = car != nullptr ? car->GetComponent<Rigidbody>() : nullptr;
    if (body == nullptr) {
        Debug::LogOnce("pause.unflip.noVehicle", LogLevel::Warning,
                       "unflip: this scene has no vehicle with a body; nothing to turn");
        return;
    }
    body->SetIsKinematic(true);
    // The body has to be dynamic again before the push, since a kinematic body does not respond to
    // forces.
    body->SetIsKinematic(false);
    body->AddForce(Vector3(0.0f, kUnflipForce, 0.0f));
    // Upright along the vehicle's own heading: a vehicle on its roof still points where it went.
    const Vector3 forward = car->transform()->forward();
    // A forward of (1, 0, 0) gives atan2(1, 0), a yaw of 90 degrees. When the vehicle points
    // almost straight up or down, the horizontal part is too short to give a heading, so the Euler
    // yaw is used.
    const float yaw = std::hypot(forward.x, forward.z) > 1e-4f
                          ? std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f
                          : quat::EulerAngles(car->transform()->rotation()).y;
    body->SetRotation(quat::Euler(0.0f, yaw, 0.0f));
    restTime = kUnflipCooldown;
}

void GamePauseMenuManager::Update() {
    // Stops at 0, the value at which RetryCar works again: 0.1 s left and a 0.25 s frame give 0,
    // not -0.15.
    restTime = std::max(0.0f, restTime - Time::deltaTime());
}

// Covers scene changes made outside the menu's buttons too, so a scene left while paused does not
// pass its stopped time on to the next.
void TimeScaleReset::OnSceneUnloading(int) {
    Time::SetTimeScale(1.0f);
}

}  // namespace game
