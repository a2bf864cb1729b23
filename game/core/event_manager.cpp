#include "game/core/event_manager.h"

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace game {
using namespace engine;

void EventManager::ChangeScene(int id) {
    SceneManager::LoadScene(id);
}

void OpenUrlButton::OpenURL() {
    if (!Application::OpenURL(url)) Debug::LogWarning("link: could not open '" + url + "'");
}

void DontDestroy::Awake() {
    // The copy from a scene built again has its original's name; it goes before it plays anything.
    for (DontDestroy* other : FindObjectsOfType<DontDestroy>(true)) {
        if (other != this && other->gameObject()->persistent() &&
            other->gameObject()->name == gameObject()->name) {
            Destroy(gameObject());
            return;
        }
    }
}

void DontDestroy::Start() {
    if (!IsMarkedForDestroy()) DontDestroyOnLoad(gameObject());
}

}  // namespace game
