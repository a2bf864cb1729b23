#include "game/core/fade_controller.h"

#include "engine/anim/animator.h"
#include "engine/ui/graphic.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void FadeController::Awake() {
    TakeInstance(instance, this);
}

void FadeController::Start() {
    if (defaultOut) CloseFade();
}

void FadeController::OpenFade() {
    if (animator) animator->SetTrigger("Open");
    if (overlay) overlay->SetEnabled(true);
    // A close still counting down must not switch the overlay off under this darkening, and an open
    // already pending is replaced rather than run twice.
    CancelInvoke(&FadeController::ClosedFade);
    CancelInvoke(&FadeController::OpenedFade);
    Invoke(&FadeController::OpenedFade, 1.0f);
}

void FadeController::CloseFade() {
    if (animator) animator->SetTrigger("Close");
    if (overlay) overlay->SetEnabled(true);
    Invoke(&FadeController::ClosedFade, 1.0f);
}

void FadeController::OpenedFade() {
    completedFadeEvent.Invoke();
}

void FadeController::ClosedFade() {
    if (overlay) overlay->SetEnabled(false);
}

}  // namespace game
