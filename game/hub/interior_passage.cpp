/*
 * Moves the walking player between an outside and an inside pose behind a screen fade. GoFunction
 * stores the chosen pose in activePos, hands completeHouse to the fade, stops the player and opens
 * the fade. When that event fires, CompleteFadeGoHouse moves the body, sets the markers and
 * minimap for the side reached, lets the player walk again and closes the fade. The two subclasses
 * here differ in the static instance each one claims.
 */
#include "game/hub/interior_passage.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/core/fade_controller.h"
#include "game/core/scene_singleton.h"
#include "game/core/training_one_target.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/fixed_touch_field.h"
#include "game/hub/player_code.h"
#include "game/hub/zone_markers.h"

namespace game {
using namespace engine;

void InteriorPassage::Awake() {
    // An object that fails to claim the instance adds no listener, so its completeHouse won't run
    // the move.
    if (!TakeOwnInstance()) return;
    completeHouse.AddListener(this, [this] { CompleteFadeGoHouse(); });
}

bool HouseSystem::TakeOwnInstance() {
    return TakeInstance(instance, this);
}

bool RestaurantManager::TakeOwnInstance() {
    return TakeInstance(instance, this);
}

void InteriorPassage::Missing(const std::string& part, const std::string& consequence) const {
    Debug::LogOnce(std::string("hub.interior.") + what() + "." + part, LogLevel::Warning,
                   std::string(what()) + ": this scene has no " + part + "; " + consequence);
}

void InteriorPassage::GoFunction(int id) {
    PlayerCode* player = PlayerCode::instance.get();
    FadeController* fade = FadeController::instance.get();
    if (player == nullptr || fade == nullptr) {
        Missing(player == nullptr ? "walking player" : "fade", "the player can't go in or out");
        return;
    }
    // Only id 0 leads outside; any other value leads inside.
    Ref<Transform> target = id == 0 ? outDoorPos : housePos;
    if (!target) {
        Missing(id == 0 ? "outside pose" : "inside pose", "the player stays where it is");
        return;
    }
    activePos = target;
    fade->completedFadeEvent = completeHouse;
    // Walking goes off before the velocity is zeroed, because its physics step sets the velocity
    // from the input and would bring the motion back.
    if (auto* walk = player->GetComponent<FirstPersonMovement>()) walk->SetEnabled(false);
    if (auto* look = player->GetComponentInChildren<FirstPersonLook>(true))
        if (FixedTouchField* field = look->ftf.get()) field->ResetEvents();
    if (auto* body = player->GetComponent<Rigidbody>()) {
        body->SetVelocity(Vector3(0.0f));
    }
    fade->OpenFade();
}

void InteriorPassage::CompleteFadeGoHouse() {
    PlayerCode* player = PlayerCode::instance.get();
    const Transform* pose = activePos.get();
    if (player != nullptr && pose != nullptr) {
        Transform* body = player->transform();
        body->SetPosition(pose->position());
        body->SetRotation(pose->rotation());
        // Zeroed a second time so that speed gathered during the fade, by falling for instance,
        // isn't carried to the new place.
        if (auto* rb = player->GetComponent<Rigidbody>()) rb->SetVelocity(Vector3(0.0f));
        // The look writes the body's heading from its own angle every frame: it takes the pose's too,
        // or the old heading would come back at the next frame. The pitch stays.
        if (auto* look = player->GetComponentInChildren<FirstPersonLook>(true))
            look->SetYaw(pose->eulerAngles().y);
    }
    // Compares which Transform it is, not where it stands. A pose that has vanished counts as
    // outside, so the markers and minimap are opened.
    const bool inside = pose != nullptr && pose == housePos.get();
    ZoneMarkers* markers = FindObjectOfType<ZoneMarkers>(true);
    ZoneMinimap* minimap = FindObjectOfType<ZoneMinimap>(true);
    if (markers == nullptr) Missing("waypoint markers", "the markers are left as they are");
    if (minimap == nullptr) Missing("minimap", "the minimap is left as it is");
    if (inside) {
        if (markers != nullptr) markers->CloseAllWaypoints();
        if (minimap != nullptr) minimap->CloseMiniMap();
    } else {
        if (markers != nullptr) markers->OpenAllWaypoints();
        if (minimap != nullptr) minimap->OpenMiniMap();
        if (ReportsLeaving()) {
            TrainingOneTarget* training = FindObjectOfType<TrainingOneTarget>(true);
            if (training != nullptr && training->IsTraining()) training->FiveTraining();
        }
    }
    // Runs even when the pose is gone and nothing was moved; otherwise the player would stay
    // frozen behind a closed view.
    if (player != nullptr)
        if (auto* walk = player->GetComponent<FirstPersonMovement>()) walk->SetEnabled(true);
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
}

}  // namespace game
