#pragma once
// NetworkControlManager: the watchdog that shows a "no internet" panel while the device is offline.
// One lives for the whole run (kept across scene loads; later copies remove themselves); its panel is
// a child of its object, so the panel lives as long as it does. Checks run every 3 s, the first after 1 s.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class NetworkControlManager : public engine::Behaviour {
public:
    static inline engine::Ref<NetworkControlManager> instance;

    engine::Ref<engine::GameObject> networkPanelObject;

    void Awake() override;
    void Start() override;
    void CheckInternetFunction();
};

}  // namespace game
