/*
 * Opens and closes the handset and its help page. A close runs in two steps, the slide first and a
 * delayed call that hides the panel after it, with `clicklable` set in between.
 */
#include "game/hub/phone_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {
using namespace engine;

void PhoneManager::Fire(const char* trigger) {
    if (Animator* a = phoneAnimator.get()) {
        // Both triggers are cleared first, so one still waiting from an earlier press can't play
        // after this one.
        a->ResetTrigger("Open");
        a->ResetTrigger("Close");
        a->SetTrigger(trigger);
        return;
    }
    if (!warned_) {
        warned_ = true;
        Debug::LogWarning("PhoneManager: the phone has no animator; it opens and closes without its slide");
    }
}

void PhoneManager::OpenPhonePanel() {
    if (clicklable) return;
    if (GameObject* p = phonePanel.get()) p->SetActive(true);
    Fire("Open");
}

void PhoneManager::ClosePhonePanel() {
    // This also keeps a second press from scheduling a second delayed hide.
    if (clicklable) return;
    clicklable = true;
    Fire("Close");
    Invoke(&PhoneManager::ClosedPhonePanel, phoneCloseWait);
}

void PhoneManager::ClosedPhonePanel() {
    clicklable = false;
    if (GameObject* p = phonePanel.get()) p->SetActive(false);
}

void PhoneManager::OpenInfoPanel() {
    if (clicklable) return;
    if (GameObject* p = infoPanel.get()) p->SetActive(true);
}

void PhoneManager::CloseInfoPanel() {
    if (clicklable) return;
    if (GameObject* p = infoPanel.get()) p->SetActive(false);
}

}  // namespace game
