#pragma once
// SellAreaEntrance: the trigger at the showroom's door. The first time the walking player walks in
// (once per scene) it freezes the walk, darkens the screen and, behind the dark, runs `sellEvent`,
// whose listener the scene sets (the walking player's CompleteSellEvent, which loads the showroom).
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

class SellAreaEntrance : public engine::Behaviour {
public:
    engine::Event<> sellEvent;
    bool used = false;

    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
