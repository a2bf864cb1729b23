#include "game/core/street_lights_manager.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void StreetLightsManager::Awake() {
    TakeInstance(instance, this);
}

void StreetLightsManager::OpenLights() {
    isOpened = true;
    SwitchAll(true);
}

void StreetLightsManager::CloseLights() {
    isOpened = false;
    SwitchAll(false);
}

void StreetLightsManager::SwitchAll(bool on) {
    for (const Ref<StreetLight>& lamp : lights) {
        // A lamp destroyed or never set leaves a null entry; the others still switch.
        if (lamp && lamp->streetLight) lamp->streetLight->gameObject()->SetActive(on);
    }
}

}  // namespace game
