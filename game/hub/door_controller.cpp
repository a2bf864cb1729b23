/*
 * Runs a door as a small state machine stepped by presses, and the key that unlocks it. The
 * trigger callbacks keep playerInZone current; Update uses it to accept presses and to switch the
 * blocking collider. DoorEvent can also be called directly, without the zone check. The state
 * changes at the moment of the press and the clip only shows it, so the collider and portal follow
 * the state, not the animation's progress.
 */
#include "game/hub/door_controller.h"

#include "engine/anim/animation.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/occlusion_portal.h"
#include "engine/ui/graphic.h"
#include "game/core/sound_manager.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/player_zone.h"

namespace game {
using namespace engine;

// Everything is reset here, so a key given before Start runs is lost.
void DoorController::Start() {
    gotKey = false;
    playerInZone = false;
    doorOpened = false;
    doorState = Closed;
    // Still a keyed door: it stays jammed until some other code hands it the key.
    if (keyNeeded && !keyObject) Debug::LogError("Assign Key GameObject");
}

// A door without a clip player counts as idle, so it can still change state.
bool DoorController::Idle() const {
    Animation* anim = doorAnim.get();
    return anim == nullptr || !anim->isPlaying();
}

void DoorController::PlayClip(const char* name) {
    Animation* anim = doorAnim.get();
    if (anim == nullptr) {
        // The log key holds the object's name, so doors that share a name share one warning.
        Debug::LogOnce("Door.noAnim." + gameObject()->name, LogLevel::Warning,
                       "door '" + gameObject()->name + "' has no clip player; it changes state unseen");
        return;
    }
    anim->Play(name);
}

void DoorController::Update() {
    if (OcclusionPortal* portal = op.get()) portal->open = doorState != Closed;
    if (playerInZone) {
        // Outside the zone the collider keeps its last setting; a door stepped from elsewhere gets
        // its collider corrected once the player is in the zone.
        if (BoxCollider* block = doorCollider.get()) {
            bool solid = doorState != Opened;
            if (block->enabled() != solid) block->SetEnabled(solid);
        }
    }
    if (playerInZone && (Input::GetKeyDown(KeyCode::E) || HandButtonFunction::equipEvent)) DoorEvent();
}

void DoorController::DoorEvent() {
    Engine* e = Engine::current();
    // Without an engine the frame reads -2, which differs from the initial -1, so the first press
    // still passes the check below.
    const int64_t frame = e != nullptr ? e->frameCount() : -2;
    if (frame == lastPressFrame_) return;
    lastPressFrame_ = frame;

    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundDoor);
    // The flag is shared and stays set until someone clears it; left up, it would press the door
    // again next frame.
    HandButtonFunction::equipEvent = false;
    doorOpened = !doorOpened;
    const bool idle = Idle();
    const bool mayOpen = !keyNeeded || gotKey;
    // For example, a press on a closed keyless door starts Door_Open and sets Opened. A second
    // press during the clip finds idle false and leaves the state alone; one after the clip closes
    // the door.
    switch (doorState) {
        case Closed:
            if (!idle) break;
            if (mayOpen) {
                PlayClip(kOpenClip);
                doorState = Opened;
            } else {
                PlayJam();
                doorState = Jammed;
            }
            break;
        case Opened:
            if (!idle) break;
            PlayClip(kCloseClip);
            doorState = Closed;
            break;
        case Jammed:
            // Without the key every press rattles it again, even mid-rattle.
            if (!mayOpen) {
                PlayJam();
            } else if (idle) {
                PlayClip(kOpenClip);
                doorState = Opened;
            }
            break;
    }
}

void DoorController::PlayJam() {
    // The rattle is optional: a door without it just stays shut.
    Animation* anim = doorAnim.get();
    // The clip is looked up first and PlayClip is bypassed, so a missing rattle raises no warning.
    if (anim != nullptr && anim->GetClip(kJamClip)) anim->Play(kJamClip);
}

void DoorController::OnTriggerEnter(Collider* other) {
    playerInZone = zone_.Enter(other);
}

void DoorController::OnTriggerExit(Collider* other) {
    playerInZone = zone_.Exit(other);
}

void KeyController::Start() {
    // The box has to be a trigger, or the player would bump into the key instead of setting off
    // OnTriggerEnter.
    if (BoxCollider* box = keyCollider.get()) box->SetIsTrigger(true);
}

void KeyController::OnTriggerEnter(Collider* other) {
    if (!IsPlayerCollider(other)) return;
    if (DoorController* door = DC.get())
        door->gotKey = true;
    else
        Debug::LogOnce("Key.noDoor." + gameObject()->name, LogLevel::Warning,
                       "key '" + gameObject()->name + "' opens no door");
    if (Text* text = txtToDisplay.get()) {
        text->gameObject()->SetActive(true);
        text->SetText("Key Acquired");
    }
    // Hiding the key comes last and also ends its triggers, so it is picked up once, even when it
    // has no door. The message text must not be a child of the key, or it would vanish with it.
    gameObject()->SetActive(false);
}

}  // namespace game
