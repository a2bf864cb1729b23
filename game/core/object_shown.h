#pragma once
// Shows or hides a referenced object that may be gone (a panel destroyed with its scene, a handle the
// scene never set): a dead handle does nothing.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

inline void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

}  // namespace game
