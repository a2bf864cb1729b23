/*
 * Flips a door between open and shut in one call: the old state picks the animator trigger, then
 * the flag flips and the two colliders are switched to match the new state.
 */
#include "game/hub/house_door.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/sound_manager.h"
#include "game/core/training_one_target.h"

namespace game {
using namespace engine;

void HouseDoor::DoorFunction() {
    if (startDoor) {
        TrainingOneTarget* training = FindObjectOfType<TrainingOneTarget>(true);
        if (training != nullptr && training->IsTraining() && !training->IsOpenStartDoor()) return;
    }
    if (Animator* a = doorAnimator.get()) {
        // Drops a trigger still waiting from an earlier press, so only the newest request stays
        // queued during a swing.
        a->ResetTrigger("Open");
        a->ResetTrigger("Close");
        a->SetTrigger(isOpened ? "Close" : "Open");
    } else if (!warned_) {
        warned_ = true;
        Debug::LogWarning("HouseDoor: " + gameObject()->name + " has no animator; it opens and shuts unseen");
    }
    isOpened = !isOpened;
    if (Collider* leaf = leafCollider.get()) leaf->SetEnabled(!isOpened);
    if (Collider* leaf = openCollider.get()) leaf->SetEnabled(isOpened);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundDoor);
}

}  // namespace game
