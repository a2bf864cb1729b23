#include "game/core/network_control_manager.h"

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {
using namespace engine;

void NetworkControlManager::Awake() {
    if (!instance) {
        instance = this;
        DontDestroyOnLoad(gameObject());
    } else if (instance.get() != this) {
        Destroy(gameObject());
    }
}

void NetworkControlManager::Start() { InvokeRepeating(&NetworkControlManager::CheckInternetFunction, 1.0f, 3.0f); }

void NetworkControlManager::CheckInternetFunction() {
    bool online = Application::internetReachability() != NetworkReachability::NotReachable;
    if (GameObject* panel = networkPanelObject.get()) panel->SetActive(!online);
    if (!online) Debug::Log("Error. Check internet connection!");
}

}  // namespace game
