/*
 * Runs a bus ride in two halves joined by the screen fade. GoBus checks the request, takes the
 * fare and starts the fade; the fade's completion event calls CompleteGoBus, which stores the
 * arrival flag and loads the zone. Between the halves, pending_ and goID carry the ride.
 */
#include "game/hub/bus_manager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "game/core/fade_controller.h"
#include "game/core/money_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/hub/save_keys.h"

namespace game {
using namespace engine;

void BusManager::Awake() {
    // A component that fails to become the instance stops here and never subscribes to its
    // completion event.
    if (!TakeInstance(instance, this)) return;
    completeBusEvent.AddListener(this, [this] { CompleteGoBus(); });
}

void BusManager::Missing(const std::string& what) {
    // insert reports false for a text already in the set, so each distinct message is logged once
    // per component; zones 7 and 8 make two messages.
    if (!warned_.insert(what).second) return;
    Debug::LogWarning("BusManager: " + what);
}

void BusManager::OpenBusPanel() {
    if (GameObject* panel = busStopPanel.get())
        panel->SetActive(true);
    else
        Missing("the stop has no panel; the bus can't be taken here");
}

void BusManager::CloseBusPanel() {
    if (GameObject* panel = busStopPanel.get()) panel->SetActive(false);
}

void BusManager::GoBus(int id) {
    // One ride at a time: the fare is paid and the first destination chosen.
    if (pending_) return;
    // This and the following refusals come before the fare is taken, so a refused ride costs
    // nothing and leaves pending_ false.
    if (std::find(destinations.begin(), destinations.end(), id) == destinations.end()) {
        Missing("zone " + std::to_string(id) + " is not served from this stop; no ride");
        return;
    }
    if (id == SceneManager::activeSceneIndex()) return;
    MoneyManager* wallet = MoneyManager::instance.get();
    FadeController* fade = FadeController::instance.get();
    if (wallet == nullptr || fade == nullptr) {
        Missing("no wallet or no fade in this scene; no ride");
        return;
    }
    // Exactly the fare is enough: 5 pays and leaves 0, 4 is refused.
    if (wallet->moneyValue < kFare) return;
    wallet->AddMoney(-kFare);
    goID = id;
    pending_ = true;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundBus);
    // The event is handed over before the fade opens, so that its completion finds the listener.
    fade->completedFadeEvent = completeBusEvent;
    fade->OpenFade();
}

void BusManager::CompleteGoBus() {
    // Ignores a completion that belongs to no ride, when goID would not name a chosen zone.
    if (!pending_) return;
    SaveStore::SetInt(keys::kBusStop, 1);
    CloseBusPanel();
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
    if (!SceneManager::LoadScene(goID)) {
        // A stop's destinations are checked as the game starts; should a load still fail, the player
        // stays here and may choose again.
        Debug::LogError("BusManager: zone " + std::to_string(goID) + " could not be loaded");
        // Without this, the flag would stay in the save although no bus ride had arrived.
        SaveStore::DeleteKey(keys::kBusStop.name);
        pending_ = false;
    }
}

}  // namespace game
