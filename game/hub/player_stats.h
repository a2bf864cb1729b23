#pragma once
// PlayerStats: the walking character's health, eat (hunger) and drink (thirst), 0..100, kept in the
// save ("HealthValue", "EatValue", "DrinkValue") and written back every frame. Eat and drink fall at
// their rates per second of game time (so they rest while the game is paused); the kiosk, food items
// and the rewarded refill raise them, and the walk's touch-run refill reads them. Health is shown
// and kept, and nothing changes it.
//
// The frame's step (Update): save the values as they stand, then for drink and eat, a value above 0
// is capped at 100 and drained, anything else becomes exactly 0; the screen effect shows while either
// is 0 after that. So a purchase's excess over 100 lasts one frame, and a need that crosses 0 is
// negative for one frame and 0 (with the effect) from the next.
//
// One per walking scene (static `instance`); the needs are read from the save at its first frame.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerStats : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerStats> instance;
    static constexpr float kFull = 100.0f;

    float healthValue = kFull;
    float eatValue = kFull;
    float drinkValue = kFull;
    float eatDropValue = 0.0f;                           // eat lost per second
    float drinkDropValue = 0.0f;                         // drink lost per second
    engine::Ref<engine::GameObject> globalVolumeObject;  // the screen effect shown while a need is empty

    void Awake() override;
    void Start() override;
    void Update() override;

    // The rewarded refill's grant: eat and drink full.
    void FillNeeds();
};

}  // namespace game
