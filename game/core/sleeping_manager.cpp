#include "game/core/sleeping_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/core/fade_controller.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

void SleepingManager::Awake() {
    TakeInstance(instance, this);
    // Added once, here, so however often the player sleeps the handler runs once per sleep.
    sleepCountCompletedEvent.AddListener(this, [this] { CompleteSelectHour(); });
}

void SleepingManager::Update() {
    if (Text* t = timeCountText.get()) t->SetText(std::to_string(plusTime));
}

void SleepingManager::PlusHour() {
    plusTime = plusTime >= 12 ? 0 : plusTime + 1;
}
void SleepingManager::MinusHour() {
    plusTime = plusTime <= 0 ? 12 : plusTime - 1;
}

void SleepingManager::SleepButton() {
    if (phase_ != Phase::Awake) return;
    TimeController* clock = TimeController::instance.get();
    FadeController* fade = FadeController::instance.get();
    if (clock == nullptr || fade == nullptr) {
        Debug::LogOnce("Sleeping:scene", LogLevel::Error,
                       "sleep: this scene needs a game clock and a fade to sleep");
        return;
    }
    phase_ = Phase::Fading;
    clock->timeRunning = false;
    fade->completedFadeEvent = sleepCountCompletedEvent;
    fade->OpenFade();
    // Runs only if the fade never ran our event (another caller replaced it): see the header.
    Invoke(&SleepingManager::CompleteSelectHour, 1.5f);
}

void SleepingManager::CompleteSelectHour() {
    if (phase_ != Phase::Fading) return;  // the fallback after the fade's own call, or a stray call
    phase_ = Phase::Asleep;
    if (GameObject* p = sleepingPanel.get()) p->SetActive(true);
    if (GameObject* p = sleepingCountPanel.get()) p->SetActive(false);
    Invoke(&SleepingManager::CompleteSleep, 5.0f);
}

void SleepingManager::CompleteSleep() {
    if (TimeController* clock = TimeController::instance.get()) {
        clock->currentTime = clock->currentTime.AddHours(plusTime);
        clock->timeRunning = true;
    }
    if (GameObject* p = sleepingPanel.get()) p->SetActive(false);
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
    phase_ = Phase::Awake;
}

void SleepingManager::CloseSleepPanel() {
    if (GameObject* p = sleepingCountPanel.get()) p->SetActive(false);
}

}  // namespace game
