#pragma once
// The street lamps of a walking zone. The game clock switches them all on at night and off by day,
// only when the state changes; a lamp is on while its light's object is active.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Light;
}

namespace game {

class StreetLight : public engine::Behaviour {
public:
    engine::Ref<engine::Light> streetLight;
};

class StreetLightsManager : public engine::Behaviour {
public:
    static inline engine::Ref<StreetLightsManager> instance;

    std::vector<engine::Ref<StreetLight>> lights;
    bool isOpened = false;

    void Awake() override;
    void OpenLights();
    void CloseLights();

private:
    void SwitchAll(bool on);
};

}  // namespace game
