/*
 * Polls the platform's reachability on a repeating timer and shows or hides the panel from the
 * latest result.
 */
#include "game/core/network_control_manager.h"

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void NetworkControlManager::Awake() {
    TakePersistentInstance(instance, this);
}

void NetworkControlManager::Start() {
    InvokeRepeating(&NetworkControlManager::CheckInternetFunction, 1.0f, 3.0f);
}

void NetworkControlManager::CheckInternetFunction() {
    bool online = Application::internetReachability() != NetworkReachability::NotReachable;
    // Set on each check, even when nothing changed, so a panel hidden by other code returns at the
    // next check while still offline.
    if (GameObject* panel = networkPanelObject.get()) panel->SetActive(!online);
    if (!online) Debug::Log("Error. Check internet connection!");
}

}  // namespace game
