/*
 * Runs one delivery on a destination map, from placing the vehicle to paying the job or continuing
 * after a fail. Awake loads the job record, and Start places the vehicle and opens the finish that
 * matches the cargo. From there FinishedLoad leads to CompleteEffect, which pays, while LosedGame
 * stores what RewardedComplete needs to put a new vehicle on the road. isFinished closes the fail,
 * continue and retry paths once the finish is counted.
 */
#include "game/runs/mission_game_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/company/depo_manager.h"
#include "game/company/save_keys.h"
#include "game/core/money_manager.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_info_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_barricade.h"
#include "game/hub/mission_waypoint.h"

namespace game {
using namespace engine;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// The log key holds only the missing thing, so a second report of the same thing with another
// consequence is not printed.
void Missing(const std::string& what, const std::string& consequence) {
    Debug::LogOnce("map.missing." + what, LogLevel::Warning,
                   "destination map: no " + what + " in this scene; " + consequence);
}

}  // namespace

void MissionGameManager::Awake() {
    TakeInstance(instance, this);
    // Read in both cases: a duplicate being destroyed still holds a whole record.
    LoadMissionDatas(activeMission);
    // The cargo number that MissionCompleteSetup compares with each finish's activeLoad.
    activeComplete = SaveStore::GetInt(keys::kActiveLoadMain);
}

// Fills only the fields the pay-out and its screen use; the rest of the record keeps its defaults.
void MissionGameManager::LoadMissionDatas(WorkItem& loadItem) {
    loadItem.companyName = SaveStore::GetString(keys::kActiveCompanyName);
    loadItem.profitValue = SaveStore::GetInt(keys::kActiveProfit);
    loadItem.timeMinute = SaveStore::GetInt(keys::kActiveTime);
}

void MissionGameManager::Start() {
    // A duplicate stops here, before it could add the hours again or place a second vehicle.
    if (instance.get() != this) return;
    if (TimeController* clock = TimeController::instance.get()) {
        // A jump over 23:59 counts no day: the clock counts a day only when a frame sees that minute.
        clock->currentTime = clock->currentTime.AddHours(kHoursOnTheRoad);
        clock->timeRunning = true;
    } else {
        Missing("game clock (TimeController)", "the 3 hours on the road are not added");
    }
    vehicle = PlaceVehicle(spawnTransform.get());
    MissionCompleteSetup();
}

// Shared by the start and the continue, so vehiclePlaced listeners hear of a replacement vehicle
// as well. Null means nothing was placed and nobody was told.
MainVehicleScript* MissionGameManager::PlaceVehicle(Transform* at) {
    if (at == nullptr) {
        Missing("start point (spawnTransform)", "no job vehicle is placed");
        return nullptr;
    }
    // SpawnJobVehicle logs a category or index the catalogue lacks and places nothing then.
    MainVehicleScript* placed = SpawnJobVehicle(at->position(), at->rotation());
    if (placed != nullptr && vehiclePlaced) vehiclePlaced(*placed);
    return placed;
}

// The first entry with the right cargo wins, and later entries for the same cargo are left
// untouched. Its camera, wait flag and marker are kept because FinishedLoad and OpenWaypointEvent
// need them long after this search.
void MissionGameManager::MissionCompleteSetup() {
    for (MissionCompletes& finish : missionCompletes) {
        if (finish.activeLoad != activeComplete) continue;
        if (CarBarricade* barrier = finish.finishBarricade.get())
            barrier->isLocked = false;
        else
            Missing("barrier on the finish for cargo " + std::to_string(activeComplete),
                    "nothing stands in the vehicle's way");
        Show(finish.finishZone, true);
        finishCamera = finish.finishcamera;
        isWaitGo = finish.isWait;
        activeWaypoint = finish.waypointObject;
        return;
    }
    Debug::LogOnce("map.noFinish." + std::to_string(activeComplete), LogLevel::Warning,
                   "destination map: no finish serves cargo " + std::to_string(activeComplete) +
                       "; nothing is opened and the job cannot be delivered here");
}

void MissionGameManager::OpenWaypointEvent(Transform* car) {
    Show(activeWaypoint, true);
    PointMarkerAt(car);
}

// Changes only whom the marker measures from, not whether it shows, so SpawnReCar can call it
// without revealing a marker that has not been opened yet.
void MissionGameManager::PointMarkerAt(Transform* car) {
    waypointCar = car;
    if (GameObject* marker = activeWaypoint.get())
        if (auto* waypoint = marker->GetComponentInChildren<MissionWaypoint>(true))
            waypoint->carTransform = car;
}

void MissionGameManager::FinishedLoad(VehicleController* missionCar) {
    if (isFinished) return;
    // Returns before isFinished is set, so a later call with a proper controller can still
    // complete the delivery.
    if (missionCar == nullptr) {
        Missing("car controller on the vehicle in the finish", "the finish is not counted");
        return;
    }
    missionCar->engineRunning = false;
    myCar = missionCar->gameObject();
    if (finishCamera)
        Show(finishCamera, true);
    else
        Missing("finish camera", "the driving camera stays");
    // The driving camera goes off only when a finish camera has replaced it; otherwise the player
    // would be left without a view.
    if (finishCamera) Show(drivingCamera, false);
    // Set before the possible wait rather than at the pay-out, so a second trigger or a fail
    // during kWaitSeconds can neither pay twice nor open the lose screen.
    isFinished = true;
    Show(drivingCanvas, false);
    if (AudioSource* source = soundSource.get(); source != nullptr && winClipSound != nullptr)
        source->PlayOneShot(winClipSound);
    else
        Missing(source == nullptr ? "sound source" : "finish sound", "the finish is silent");
    if (isWaitGo)
        Invoke(&MissionGameManager::CompleteEffect, kWaitSeconds);
    else
        CompleteEffect();
}

void MissionGameManager::CompleteEffect() {
    // Looked up again because the vehicle may be gone after the wait; the job's pay is still
    // credited then, only the bonus falls to 0.
    GameObject* car = myCar.get();
    // A kinematic body no longer reacts to forces, so the vehicle stays put behind the finish
    // screen.
    if (car != nullptr)
        if (auto* body = car->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
    Show(finishUI, true);
    // The screen shows the job's pay without the vehicle's bonus: with a pay of 1500 and a bonus
    // of 200 the text reads ":1500" while the wallet receives 1700.
    const int pay = activeMission.profitValue;
    if (Text* t = profitText.get()) {
        std::string shown = ":";
        shown += std::to_string(pay);
        t->SetText(shown);
    }
    if (Text* t = companyNameText.get()) t->SetText(activeMission.companyName);
    if (Text* t = customerText.get()) t->SetText("+1");

    int bonus = 0;
    if (auto* info = car != nullptr ? car->GetComponent<VehicleInfoScript>() : nullptr)
        bonus = info->missionMoneyBonus;
    else
        Missing("vehicle information (VehicleInfoScript) on the delivering vehicle", "its bonus counts 0");
    if (MoneyManager* wallet = MoneyManager::instance.get()) {
        wallet->AddMoney(pay);
        wallet->AddMoney(bonus);
    } else {
        Missing("wallet (MoneyManager)", "the delivery pays nothing");
    }
    SaveStore::SetInt(keys::kZoneState, 1);
    // The job is found by its saved special name and taken off the accepted list, so it does not
    // stay open after being paid.
    if (DepoManager* depot = DepoManager::instance.get())
        depot->DeleteActiveWorkItemSingle(depot->activeWorks, SaveStore::GetString(keys::kActiveSpecialName));
    else
        Missing("depot records (DepoManager)", "the delivered job stays accepted until the truck's return");
}

// Only records the fail and swaps the screens; the failed vehicle stays in the scene until
// RewardedComplete removes it. A further fail before that replaces both stored references.
void MissionGameManager::LosedGame(Transform* loseTransform, GameObject* myCarObj) {
    if (isFinished) return;  // the delivery is paid; the vehicle sliding into the river changes nothing
    myCarObject = myCarObj;
    activeRewaredSpawn = loseTransform;
    Show(loseUI, true);
    Show(drivingCanvas, false);
}

void MissionGameManager::RewardedContinue() {
    Missing("ad service (ADSManager)", "Continue does nothing until it exists");
}

void MissionGameManager::RewardedComplete() {
    // A grant with no fail to continue from (a late or repeated one) must not put a second vehicle on
    // the road.
    if (isFinished || !activeRewaredSpawn) {
        Debug::LogOnce("map.continueWithoutFail", LogLevel::Warning,
                       "destination map: a continue was granted with no failed drive to continue; ignored");
        return;
    }
    Show(loseUI, false);
    Show(drivingCanvas, true);
    // A vehicle that has already vanished is no obstacle: the removal is skipped and the new one
    // is still placed.
    if (GameObject* failed = myCarObject.get()) {
        // The trailer stands apart from the tractor (it has no parent on the road), so it goes by name.
        if (auto* mvs = failed->GetComponent<MainVehicleScript>())
            if (GameObject* trailer = mvs->trailerObject.get()) Destroy(trailer);
        Destroy(failed);
    }
    SpawnReCar(activeRewaredSpawn.get());
    // Clearing the spawn point uses up the fail, so a repeated grant ends at the check above until
    // LosedGame sets a new one.
    activeRewaredSpawn = nullptr;
    myCarObject = nullptr;
}

// If nothing could be placed, vehicle becomes null and the marker keeps its old target.
void MissionGameManager::SpawnReCar(Transform* spawnTP) {
    vehicle = PlaceVehicle(spawnTP);
    // The marker measured from the vehicle just destroyed; it follows the new one.
    if (MainVehicleScript* v = vehicle.get()) PointMarkerAt(v->transform());
}

void MissionGameManager::RetryGame() {
    if (isFinished) return;  // a retry after the pay-out would pay the job again
    SceneManager::LoadScene(kMapLoadingScene);
}

void MissionGameManager::GoMainZone() {
    // The target scene is stored before the switch, since LoadScene is given only the loading
    // scene and not the final destination.
    SaveStore::SetInt(keys::kLoadedLevel, kBusinessZoneScene);
    SceneManager::LoadScene(kLoadingScene);
}

void MissionGameManager::GoHomeButton() {
    GoMainZone();
}

}  // namespace game
