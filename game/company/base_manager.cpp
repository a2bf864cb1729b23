/*
 * Sells buildings and fence levels and runs the showcase that follows each sale. A purchase
 * refuses what it can, pays, stores the result, switches the view and schedules one CameraClose.
 * Building ownership is read from the save each time, while the fence works from fenceLevel, which
 * Start loads, so Start has to run before BuyFence. Each StartShowcase adds one entry to
 * showcases_ and each CameraClose takes one from the front; the equal delay keeps the two in step.
 */
#include "game/company/base_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/save_keys.h"
#include "game/core/money_manager.h"
#include "game/core/object_shown.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/core/training_two_target.h"

namespace game {
using namespace engine;

namespace {
// The missing thing is part of the log key, so an absent wallet and an absent map catalogue are
// each reported once.
void Missing(const std::string& what) {
    Debug::LogOnce("BaseManager:missing:" + what, LogLevel::Warning,
                   "BaseManager: " + what + " is not in this scene; a purchase goes on without it");
}

}  // namespace

// Hiding comes before the range check, so a bad level leaves the section empty instead of showing
// an old fence. A section with two objects given level 2 hides both and logs an error.
void FenceMain::CheckFence(int id) {
    for (const Ref<GameObject>& f : fences) SetShown(f, false);
    if (id < 0 || id >= static_cast<int>(fences.size())) {
        Debug::LogOnce(
            "FenceMain:level:" + std::to_string(id), LogLevel::Error,
            "FenceMain '" + gameObject()->name + "' has no object for fence level " + std::to_string(id));
        return;
    }
    SetShown(fences[static_cast<size_t>(id)], true);
}

void BaseManager::Awake() {
    TakeInstance(instance, this);
}

int BaseManager::StoredFenceLevel() {
    int stored = SaveStore::GetInt(keys::kBaseFenceLevel);
    // A stored 7 becomes 2 and a stored -1 becomes 0. The save keeps its old value until the next
    // BuyFence writes one.
    int level = std::clamp(stored, 0, kTopFenceLevel);
    if (level != stored)
        Debug::LogOnce("BaseManager:fence:" + std::to_string(stored), LogLevel::Warning,
                       "BaseManager: stored fence level " + std::to_string(stored) + " is outside 0.." +
                           std::to_string(kTopFenceLevel) + "; the base uses " + std::to_string(level));
    return level;
}

bool BaseManager::Owned(int id) {
    // Exactly 1 counts as owned; every other stored number reads as not owned.
    return SaveStore::GetInt(keys::kBaseBuilding(id)) == 1;
}

void BaseManager::Start() {
    fenceLevel = StoredFenceLevel();
    for (size_t i = 0; i < baseBuildings.size(); ++i)
        SetShown(baseBuildings[i].buildingObject, Owned(static_cast<int>(i)));
    ShowFence();
}

void BaseManager::ShowFence() {
    for (const Ref<FenceMain>& f : fences)
        if (FenceMain* section = f.get()) section->CheckFence(fenceLevel);
}

void BaseManager::BuyBuilding(int id) {
    if (id < 0 || id >= static_cast<int>(baseBuildings.size())) {
        Debug::LogOnce("BaseManager:building:" + std::to_string(id), LogLevel::Error,
                       "BaseManager: there is no building " + std::to_string(id) + " to buy (the base has " +
                           std::to_string(baseBuildings.size()) + ")");
        return;
    }
    // This precedes the payment, so a second click on the same building costs nothing.
    if (Owned(id)) return;
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Missing("the wallet (MoneyManager)");
        return;
    }
    BaseBuilding& b = baseBuildings[static_cast<size_t>(id)];
    // The last point at which the purchase can be refused. Once it succeeds the money is spent, so
    // no early return may come between here and the SetInt below.
    if (!wallet->TryPurchase(b.price)) return;
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundPurchase);
    // Written before the catalogues recount, so the save already names the new building by then.
    SaveStore::SetInt(keys::kBaseBuilding(id), 1);
    SetShown(b.buildingObject, true);
    StartShowcase(b.buildingCamera.get());
    // The maps first: their recount reloads the depot's accepted jobs, which then find the new maps.
    if (MapTypeManager* maps = MapTypeManager::instance.get())
        maps->CheckAvailableMaps();
    else
        Missing("the map catalogue (MapTypeManager)");
    if (LoadTypeManager* loads = LoadTypeManager::instance.get())
        loads->CheckAvailableLoads();
    else
        Missing("the cargo catalogue (LoadTypeManager)");
    Invoke(&BaseManager::CameraClose, kShowcaseSeconds);
}

void BaseManager::BuyFence() {
    if (fenceLevel >= kTopFenceLevel || fenceLevel < 0) return;
    // Covers a price list shorter than the fence needs: at level 1 with a single price there is no
    // entry 1. It stands before the payment, so nothing is charged.
    if (fenceLevel >= static_cast<int>(fenceCost.size())) {
        Debug::LogOnce(
            "BaseManager:fenceCost", LogLevel::Error,
            "BaseManager: no price for raising the fence from level " + std::to_string(fenceLevel));
        return;
    }
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Missing("the wallet (MoneyManager)");
        return;
    }
    if (!wallet->TryPurchase(fenceCost[static_cast<size_t>(fenceLevel)])) return;
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundPurchase);
    // The price was looked up with the level before the raise, so the increment has to follow the
    // payment: level 0 pays fenceCost[0], then 1 is stored and ShowFence shows object 1.
    fenceLevel += 1;
    SaveStore::SetInt(keys::kBaseFenceLevel, fenceLevel);
    StartShowcase(fenceCamera.get());
    ShowFence();
    Invoke(&BaseManager::CameraClose, kShowcaseSeconds);
}

void BaseManager::StartShowcase(GameObject* camera) {
    // A purchase during another's showcase takes the screen over: only one showcase camera draws.
    if (GameObject* previous = activeCamera.get(); previous != nullptr && previous != camera)
        previous->SetActive(false);
    activeCamera = camera;
    if (camera != nullptr)
        camera->SetActive(true);
    else
        Debug::LogOnce("BaseManager:camera", LogLevel::Warning,
                       "BaseManager: a purchase has no showcase camera; the office view just steps aside");
    SetShown(officeObject, false);
    // A null camera is queued too. Its purchase still schedules a CameraClose, which would
    // otherwise take another showcase's entry and end that one early.
    showcases_.emplace_back(camera);
}

// With purchases at 0 s and 1 s, the call at 2 s removes the first entry and leaves the second
// camera on; the call at 3 s finds the queue empty and brings the office back.
void BaseManager::CameraClose() {
    Ref<GameObject> ended;
    if (!showcases_.empty()) {
        ended = showcases_.front();
        showcases_.pop_front();
    }
    if (showcases_.empty()) {
        SetShown(activeCamera, false);
        activeCamera = nullptr;
        SetShown(officeObject, true);
    } else if (ended && ended != activeCamera) {
        // A later purchase still shows its own camera; this one only ends.
        bool stillShowing = std::find(showcases_.begin(), showcases_.end(), ended) != showcases_.end();
        if (!stillShowing) SetShown(ended, false);
    }
    if (auto* tutorial = FindObjectOfType<TrainingTwoTarget>(); tutorial != nullptr && tutorial->IsTraining())
        tutorial->SevenTraining();
}

}  // namespace game
