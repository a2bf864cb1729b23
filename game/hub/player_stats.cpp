#include "game/hub/player_stats.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "game/core/scene_singleton.h"
#include "game/hub/save_keys.h"

namespace game {
using namespace engine;

namespace {

// One need's step: above 0 it is capped and drained; at or below 0 it settles at exactly 0. A NaN
// from anywhere fails the first test and settles too.
float Drain(float value, float perSecond, float seconds) {
    if (!(value > 0.0f)) return 0.0f;
    if (value > PlayerStats::kFull) value = PlayerStats::kFull;
    return value - seconds * perSecond;
}

}  // namespace

void PlayerStats::Awake() {
    TakeInstance(instance, this);
}

void PlayerStats::Start() {
    // A marker: its presence alone says the needs were set up.
    if (!SaveStore::HasKey(keys::kPlayerStats)) {
        SaveStore::SetInt(keys::kPlayerStats, 1);
        SaveStore::SetFloat(keys::kHealthValue, kFull);
        SaveStore::SetFloat(keys::kEatValue, kFull);
        SaveStore::SetFloat(keys::kDrinkValue, kFull);
    }
    // A need the save lacks (or holds as another kind) reads as empty.
    healthValue = SaveStore::GetFloat(keys::kHealthValue, 0.0f);
    eatValue = SaveStore::GetFloat(keys::kEatValue, 0.0f);
    drinkValue = SaveStore::GetFloat(keys::kDrinkValue, 0.0f);
}

void PlayerStats::Update() {
    SaveStore::SetFloat(keys::kHealthValue, healthValue);
    SaveStore::SetFloat(keys::kEatValue, eatValue);
    SaveStore::SetFloat(keys::kDrinkValue, drinkValue);
    Engine* e = Engine::current();
    float dt = e != nullptr ? e->deltaTime() : 0.0f;
    drinkValue = Drain(drinkValue, drinkDropValue, dt);
    eatValue = Drain(eatValue, eatDropValue, dt);
    if (GameObject* effect = globalVolumeObject.get()) {
        bool empty = drinkValue == 0.0f || eatValue == 0.0f;
        if (effect->activeSelf() != empty) effect->SetActive(empty);
    }
}

void PlayerStats::FillNeeds() {
    eatValue = kFull;
    drinkValue = kFull;
}

}  // namespace game
