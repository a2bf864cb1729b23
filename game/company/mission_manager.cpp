/*
 * Carries a job from the depot's chooser to the highway. StartMission tests its inputs, clears the
 * start point, places the vehicle, stores the job and opens the departure zone; GoGameZone then
 * leaves the scene when a vehicle reaches that zone. The started vehicle and trailer are
 * remembered so that the next start can clear them away. Missing scene parts such as the sign's
 * countdown or the voice are logged and skipped, while a missing job, start point or vehicle stops
 * the start.
 */
#include "game/company/mission_manager.h"

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/save/save_database.h"
#include "game/company/car_load_get_animation.h"
#include "game/company/depo_manager.h"
#include "game/company/depot_targets.h"
#include "game/company/job_countdown.h"
#include "game/company/save_keys.h"
#include "game/core/language_manager.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

namespace {
void Missing(const std::string& what) {
    Debug::LogOnce("MissionManager:" + what, LogLevel::Warning,
                   "MissionManager: the scene has no " + what + "; the job start goes on without it");
}
}  // namespace

void MissionManager::Awake() {
    TakeInstance(instance, this);
}

// Only the last started vehicle is looked at. One standing 7.9 metres from the start point is
// removed, one at exactly 8 stays. Its trailer is destroyed separately, as it need not be part of
// the vehicle's own object.
void MissionManager::ClearStartPoint() {
    MainVehicleScript* old = startedVehicle.get();
    Transform* start = missionStartTransform.get();
    if (old == nullptr || start == nullptr) return;
    // A vehicle left at the start point would have the new one placed inside it; one parked
    // elsewhere stays where the player left it.
    if (vec3::Distance(old->transform()->position(), start->position()) >= kStartPointClearance) return;
    if (GameObject* trailer = startedTrailer.get()) Destroy(trailer);
    Destroy(old->gameObject());
    startedVehicle = nullptr;
    startedTrailer = nullptr;
}

// Everything that can refuse the drive comes before this method's first write to the store, so a
// false return leaves the saved job keys as they were.
bool MissionManager::StartMission(int startCarID, int truckState, const WorkItemRef& startedMission) {
    if (!startedMission) {
        Debug::LogError("MissionManager: a drive was started without a job; nothing happens");
        return false;
    }
    Transform* start = missionStartTransform.get();
    if (start == nullptr) {
        Debug::LogOnce("MissionManager:noStart", LogLevel::Error,
                       "MissionManager: no start point (missionStartTransform); no drive can start");
        return false;
    }
    if (truckState < 0 || truckState > 2) {
        Debug::LogError("MissionManager: vehicle category " + std::to_string(truckState) +
                        " is not 0, 1 or 2; no drive starts");
        return false;
    }
    ClearStartPoint();
    MainVehicleScript* vehicle = SpawnForDrive(truckState, startCarID, start->position(), start->rotation());
    if (vehicle == nullptr) return false;  // SpawnForDrive has said why

    // Whole minutes times 60 in 64 bits: a damaged row's huge limit must not wrap to a negative time.
    const int64_t seconds = int64_t{startedMission->timeMinute} * 60;
    // Has to be stored before the sign is switched on below, since the countdown reads it on
    // waking. A limit of 5 minutes is stored as 300.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, static_cast<float>(seconds));
    GeneralCarManager* cars = GeneralCarManager::instance.get();
    if (cars == nullptr || !cars->EnterCar(vehicle->gameObject())) Missing("switch into vehicles");
    startedVehicle = vehicle;
    // Only category 2 keeps a trailer; the others reset the reference, so a trailer from an
    // earlier drive is not taken for this vehicle's.
    startedTrailer = truckState == 2 ? vehicle->trailerObject : Ref<GameObject>();
    SaveStore::SetInt(keys::kMissionEquipTruck, startCarID);
    SaveStore::SetInt(keys::kMissionTruckState, truckState);

    if (auto* tutorial = FindObjectOfType<DepotTutorialTarget>();
        tutorial != nullptr && tutorial->isTraining())
        tutorial->FinishTraining();

    // The countdown under the sign wakes with it and reads the seconds; on a later drive of the same
    // visit it is already running and must be told that the seconds changed.
    GameObject* sign = missionObjects.empty() ? nullptr : missionObjects[0].get();
    // Read before the loop switches the sign on; afterwards it could no longer tell a first drive
    // from a later one.
    const bool countdownRunning = sign != nullptr && sign->activeInHierarchy();
    for (size_t i = 0; i < missionObjects.size() && i < 2; ++i)
        if (GameObject* go = missionObjects[i].get()) go->SetActive(true);
    if (countdownRunning) {
        if (auto* countdown = FindObjectOfType<JobCountdown>())
            countdown->GetTimeChange();
        else
            Missing("job countdown (MissionTimeManager)");
    }
    // Turning the solid box into a trigger lets the vehicle drive into the zone instead of being
    // stopped by it.
    if (BoxCollider* zone = missionGoTrigger.get())
        zone->SetIsTrigger(true);
    else
        Missing("departure zone");

    const auto language = static_cast<size_t>(LanguageManager::CurrentLanguage());
    AudioSource* voice = soundSource.get();
    if (voice != nullptr && language < startSounds.size() && startSounds[language]) {
        voice->PlayOneShot(startSounds[language]);
    } else {
        Missing("start voice");
    }
    SaveMissionDatas(*startedMission);
    // Raised last, so listeners find the vehicle placed and all the job keys stored.
    ownDriveStarted.Invoke(vehicle->gameObject());
    return true;
}

void MissionManager::SaveMissionDatas(const WorkItem& saveItem) {
    SaveStore::SetString(keys::kActiveCompanyName, saveItem.companyName);
    SaveStore::SetString(keys::kActiveSpecialName, saveItem.specialWorkCode);
    // A job whose cargo is no longer in the catalogue still saves the variant number it was loaded
    // with; a job without its map saves an empty name and scene 0.
    SaveStore::SetInt(keys::kActiveLoadChild, saveItem.childLoadType ? saveItem.childLoadType->childLoadType
                                                                     : saveItem.childLoadTypeValue);
    SaveStore::SetInt(keys::kActiveLoadMain, saveItem.LoadTypeValue());
    const auto language = static_cast<size_t>(LanguageManager::CurrentLanguage());
    SaveStore::SetString(keys::kActiveMapName, saveItem.maps ? saveItem.maps->mapTypeName[language] : "");
    SaveStore::SetInt(keys::kMissionMapGoScene, saveItem.maps ? saveItem.maps->sceneCode : 0);
    SaveStore::SetInt(keys::kActiveProfit, saveItem.profitValue);
    SaveStore::SetInt(keys::kActiveTime, saveItem.timeMinute);
}

void MissionManager::GoGameZone() {
    if (leaving_) return;  // a second body box or a second frame in the zone: the load is on its way
    // Set before the load is requested and not reset here, so each instance leaves the scene at
    // most once.
    leaving_ = true;
    SaveStore::SetInt(keys::kLoadedLevel, kHighwayScene);
    SceneManager::LoadScene(kHighwayLoadingScene);
}

// Puts the truck back at its start, rewinds its waypoints and returns to the first camera, so the
// cut-scene can be played again from the beginning. Without a truck the cameras are still reset.
void MissionManager::ResetLoadAnimation() {
    GameObject* truck = loadTruckObject.get();
    if (truck == nullptr) {
        Missing("cut-scene truck");
    } else {
        if (Transform* startPoint = loadTruckTransform.get())
            truck->transform()->SetPosition(startPoint->position());
        if (auto* drive = truck->GetComponent<CarLoadGetAnimation>()) {
            // An earlier run's end still due would cut this one short.
            drive->CancelInvoke(&CarLoadGetAnimation::FinishAnimation);
            drive->currentWaypoint = 0;
            drive->isFinished = false;
        }
    }
    for (size_t i = 0; i < loadCameras.size(); ++i)
        if (GameObject* cam = loadCameras[i].get()) cam->SetActive(i == 0);
}

// Cancels the truck's pending end before reporting completion to the depot, so a skipped cut-scene
// does not finish a second time later on.
void MissionManager::NextLoadAnimation() {
    if (GameObject* truck = loadTruckObject.get())
        if (auto* drive = truck->GetComponent<CarLoadGetAnimation>())
            drive->CancelInvoke(&CarLoadGetAnimation::FinishAnimation);
    if (DepoManager* depot = DepoManager::instance.get()) depot->GetLoadAnimationComplete();
}

}  // namespace game
