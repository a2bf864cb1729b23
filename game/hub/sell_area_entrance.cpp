/*
 * Lets the first collider that has a PlayerCode on it or above it set off `sellEvent`, directly
 * when the scene has no fade controller.
 */
#include "game/hub/sell_area_entrance.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/fade_controller.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

void SellAreaEntrance::OnTriggerEnter(Collider* other) {
    if (used || other == nullptr || other->gameObject() == nullptr) return;
    PlayerCode* player = other->gameObject()->GetComponentInParent<PlayerCode>();
    if (player == nullptr) return;
    // Set before the rest, so a second collider of the same player, or a return during the fade,
    // stops at the first test.
    used = true;
    if (auto* walk = player->GetComponent<FirstPersonMovement>()) walk->SetEnabled(false);
    if (auto* body = player->GetComponent<Rigidbody>()) body->SetVelocity(Vector3(0.0f));
    FadeController* fade = FadeController::instance.get();
    if (fade == nullptr) {
        sellEvent.Invoke();
        return;
    }
    fade->completedFadeEvent = sellEvent;
    fade->OpenFade();
}

}  // namespace game
