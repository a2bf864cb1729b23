// DepoManager's vehicle chooser: the owned dealer vehicles by category, one at a time on the stage,
// with the pay preview and the reason a vehicle cannot take the job; Start sends a worker or starts
// the player's own drive.
#include <algorithm>
#include <cstdint>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/orbit_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/company/depo_manager.h"
#include "game/company/depo_ui_object.h"
#include "game/company/mission_manager.h"
#include "game/company/worker_manager.h"
#include "game/core/save_keys.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/fleet/vehicle_info_script.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// A scene without a WorkerManager counts as zero workers, so StartWork refuses to send one and the
// chooser's count reads ":0".
int UsableWorkers() {
    const WorkerManager* workers = WorkerManager::instance.get();
    return workers != nullptr ? workers->usableWorkers : 0;
}

// Null covers both an empty reference and a copy without the script, so callers need only one
// test.
MainVehicleScript* Identity(const Ref<GameObject>& copy) {
    GameObject* go = copy.get();
    return go != nullptr ? go->GetComponent<MainVehicleScript>() : nullptr;
}
}  // namespace

// The pointer leads to the member list itself: SpawnCars appends through it. Another number gives
// null, which only ChangeCar tests for.
std::vector<Ref<GameObject>>* DepoManager::CarList(int category) {
    switch (category) {
        case 0:
            return &pickupList;
        case 1:
            return &trucksList;
        case 2:
            return &bigTrucksList;
        default:
            return nullptr;
    }
}

void DepoManager::GoWork(int id, GameObject* uiObject) {
    OpenChooser(uiObject, id, false);
}

void DepoManager::GoWorker(int id, GameObject* uiObject) {
    OpenChooser(uiObject, id, true);
}

// The row is checked before any panel or field changes, so a refused start leaves the board as it
// was.
void DepoManager::OpenChooser(GameObject* uiObject, int id, bool worker) {
    auto* row = uiObject != nullptr ? uiObject->GetComponent<DepoUIObject>() : nullptr;
    if (row == nullptr || !row->activeWork || !row->activeWork->IsComplete()) {
        Debug::LogOnce("DepoManager:startWithoutJob", LogLevel::Warning,
                       "depot: a start from a row without a complete job does nothing");
        return;
    }
    acceptPanelUIObject = uiObject;
    acceptPanelID = id;
    Show(activeWorkPanel, false);
    Show(selectCarObject, true);
    Show(selectCarPanel, true);
    // The job must be stored before the lines below run: both paths end in ChangeCar, which reads
    // the cargo from it to judge the vehicle shown.
    startedWorkItem = row->activeWork;
    selectWorker = worker;
    if (!isSpawnedCars) {
        SpawnCars();
    } else {
        OpenSelectPanel();
    }
}

// Makes one hidden copy of each owned vehicle, then opens the first page. Ownership is read only
// here; while isSpawnedCars stays true, later openings reuse the same copies.
void DepoManager::SpawnCars() {
    const VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    Transform* spawn = vehicleSpawnTransform.get();
    if (catalogue == nullptr || spawn == nullptr) {
        Debug::LogOnce("DepoManager:noStage", LogLevel::Error,
                       "depot: the chooser has no vehicle catalogue or no stage point; it shows no vehicle");
    } else {
        // Trucks, big trucks, pickups: each list keeps catalogue order.
        for (int category : {1, 2, 0}) {
            const std::vector<Trucks>* entries = catalogue->List(category);
            Transform* container = (category == 0   ? pickupsTransform
                                    : category == 1 ? trucksTransform
                                                    : bigTruckTransform)
                                       .get();
            for (size_t i = 0; i < entries->size(); ++i) {
                // The save key uses the catalogue index, not the position in our list. If entries
                // 0 and 2 are owned, their copies sit at positions 0 and 1, which is why later
                // save lookups go by the copy's own carType and carID and not by lookedID.
                if (SaveStore::GetInt(keys::VehicleOwnedKey(category, static_cast<int>(i))) != 1) continue;
                GameObject* copy =
                    Instantiate((*entries)[i].truckObject, spawn->position(), spawn->rotation());
                if (container != nullptr) copy->transform()->SetParent(container, true);
                if (auto* car = copy->GetComponent<VehicleController>()) car->canControl = false;
                // All copies stand at the same spawn point, so each stays hidden until ChangeCar
                // picks it.
                copy->SetActive(false);
                CarList(category)->emplace_back(copy);
            }
        }
    }
    // Set even when the catalogue or the stage point is absent: the lists are then empty and the
    // next opening goes straight to OpenSelectPanel.
    isSpawnedCars = true;
    OpenSelectPanel();
}

void DepoManager::OpenSelectPanel() {
    // The first category with a vehicle in it; with none at all the pickups' (empty) page.
    int first = 0;
    // With no pickups and two trucks this stops at category 1. The page order differs from the
    // spawn order above.
    for (int category : {0, 1, 2}) {
        if (!CarList(category)->empty()) {
            first = category;
            break;
        }
    }
    OpenCategory(first);
}

void DepoManager::OpenPickups() {
    OpenCategory(0);
}

void DepoManager::OpenTrucks() {
    OpenCategory(1);
}

void DepoManager::OpenBigTrucks() {
    OpenCategory(2);
}

void DepoManager::OpenCategory(int category) {
    // The category must be set before ChangeCar, which takes its list from truckState.
    truckState = category;
    lookedID = 0;
    ChangeCar(0);
}

void DepoManager::NextSelectCar() {
    // The list is used without a null test, so truckState must be 0, 1 or 2; ChangeCar puts it
    // back to 0 if it finds another value.
    const int n = static_cast<int>(CarList(truckState)->size());
    if (n == 0) return;
    // Wraps at the end: with 3 vehicles, 1 goes to 2 and 2 goes to 0.
    lookedID = lookedID + 1 >= n ? 0 : lookedID + 1;
    ChangeCar(lookedID);
}

void DepoManager::BackSelectCar() {
    const int n = static_cast<int>(CarList(truckState)->size());
    if (n == 0) return;
    // Wraps at the start and pulls a stray index back into range: with 3 vehicles, 0 goes to 2, 2
    // goes to 1, and 7 goes to 2.
    lookedID = (lookedID <= 0 || lookedID > n ? n : lookedID) - 1;
    ChangeCar(lookedID);
}

// Puts one vehicle of the current category on the stage and works out whether it may take the job.
// The answer is left in activeCar, dontAllowCar, coolNeed and shownAway, which UpdateChooser
// displays and StartWork obeys.
void DepoManager::ChangeCar(int vehicleID) {
    std::vector<Ref<GameObject>>* list = CarList(truckState);
    if (list == nullptr) {
        Debug::LogError("depot: chooser category " + std::to_string(truckState) + " is not 0, 1 or 2");
        truckState = 0;
        list = CarList(0);
    }
    // Only the current category is hidden here. A copy left active in the category just left
    // disappears when UpdateChooser switches off its container.
    for (const Ref<GameObject>& copy : *list) Show(copy, false);
    // Cleared before the early returns, so a failed choice leaves no vehicle that StartWork would
    // accept.
    activeCar = nullptr;
    dontAllowCar = false;
    coolNeed = false;
    shownAway = false;
    // An empty category also ends here, quietly: OpenCategory asks for vehicle 0 of a list of size
    // 0.
    if (vehicleID < 0 || vehicleID >= static_cast<int>(list->size())) {
        if (!list->empty())
            Debug::LogOnce("DepoManager:carIndex", LogLevel::Warning,
                           "depot: chooser has no vehicle " + std::to_string(vehicleID) + " in category " +
                               std::to_string(truckState));
        return;
    }
    const Ref<GameObject>& shown = (*list)[static_cast<size_t>(vehicleID)];
    Show(shown, true);
    activeCar = shown;
    if (OrbitCamera* cam = garageCamera.get()) cam->target = shown->transform();

    // A fresh verdict for every vehicle shown, from the save as it is now (a copy bought a part or
    // lent to a worker while hidden must not keep an old answer).
    const MainVehicleScript* identity = Identity(shown);
    const VehicleInfoScript* info = shown->GetComponent<VehicleInfoScript>();
    if (identity == nullptr || info == nullptr || !startedWorkItem) {
        Debug::LogOnce("DepoManager:carInfo", LogLevel::Error,
                       "depot: the shown vehicle lacks its identity or information, or there is no job; "
                       "it cannot be started");
        // With coolNeed still false, the player sees the general refusal note and not the
        // refrigeration one.
        dontAllowCar = true;
        return;
    }
    const int cargo = startedWorkItem->LoadTypeValue();
    const bool cool =
        SaveStore::GetInt(keys::VehiclePartSave(identity->carType, identity->carID, kRefrigerationPart)) == 1;
    shownAway = SaveStore::GetInt(keys::CarWorkerUsed(identity->carType, identity->carID)) == 1;
    // The vehicle's own refusal list is tested first. Cargo that is both refused and refrigerated
    // leaves coolNeed false, since fitting the refrigeration part would not make this vehicle
    // acceptable.
    if (std::find(info->dontAllowedLoads.begin(), info->dontAllowedLoads.end(), cargo) !=
        info->dontAllowedLoads.end()) {
        dontAllowCar = true;
    } else if (std::find(kRefrigeratedCargo.begin(), kRefrigeratedCargo.end(), cargo) !=
                   kRefrigeratedCargo.end() &&
               !cool) {
        dontAllowCar = true;
        coolNeed = true;
    }
}

// Redraws the chooser from the fields ChangeCar filled, without reading the save. At most one of
// the three refusal notes is on at a time.
void DepoManager::UpdateChooser() {
    const bool lists[3] = {!pickupList.empty(), !trucksList.empty(), !bigTrucksList.empty()};
    Transform* containers[3] = {pickupsTransform.get(), trucksTransform.get(), bigTruckTransform.get()};
    for (int c = 0; c < 3; ++c) {
        if (Transform* t = containers[c]) t->gameObject()->SetActive(c == truckState);
        // A tab leads only to a category with a vehicle in it, pickups included.
        if (Button* tab = vehicleButtons[static_cast<size_t>(c)].get())
            tab->SetInteractable(c != truckState && lists[c]);
    }
    const bool owned = lists[0] || lists[1] || lists[2];
    const VehicleInfoScript* info = activeCar ? activeCar->GetComponent<VehicleInfoScript>() : nullptr;
    if (Text* pay = missionGetMoneyText.get()) {
        // 64 bits: a damaged row's pay plus a bonus must not wrap. A worker brings back the job's pay
        // alone: the vehicle's bonus is paid only at a delivery the player drives.
        const int64_t bonus = info != nullptr && !selectWorker ? info->missionMoneyBonus : 0;
        // A job paying 300 with a vehicle bonus of 50 shows ":350" for the player's own drive and
        // ":300" for a worker. When vehicles are owned but the one shown has no information, the
        // old text stays.
        if (info != nullptr && startedWorkItem)
            pay->SetText(":" + std::to_string(int64_t{startedWorkItem->profitValue} + bonus));
        else if (!owned)
            pay->SetText("");
    }
    Show(noVehicleObject, !owned);
    Button* start = selectCarButton.get();
    if (!owned || !activeCar) {
        if (start != nullptr) start->SetInteractable(false);
        Show(dontAllowWorkerObject, false);
        Show(dontAllowObject, false);
        Show(coolObject, false);
    } else if (shownAway) {
        // Being out with a worker outranks the cargo verdict: only that note shows, even if
        // dontAllowCar is set too.
        if (start != nullptr) start->SetInteractable(false);
        Show(dontAllowWorkerObject, true);
        Show(dontAllowObject, false);
        Show(coolObject, false);
    } else {
        Show(dontAllowWorkerObject, false);
        if (start != nullptr) start->SetInteractable(!dontAllowCar);
        Show(coolObject, dontAllowCar && coolNeed);
        Show(dontAllowObject, dontAllowCar && !coolNeed);
    }
    if (Text* t = activeWorkerText.get()) t->SetText(":" + std::to_string(UsableWorkers()));
}

// Goes back to the accepted jobs page that OpenChooser hid. The chosen job and vehicle stay set
// until the next opening replaces them.
void DepoManager::CloseSelectCarTab() {
    Show(activeWorkPanel, true);
    Show(selectCarObject, false);
    Show(selectCarPanel, false);
}

// Tests the verdict again instead of relying on the button being disabled. A refusal on either
// path returns before any panel changes, so the chooser stays open.
void DepoManager::StartWork() {
    const MainVehicleScript* identity = Identity(activeCar);
    if (identity == nullptr || !startedWorkItem || dontAllowCar || shownAway) {
        Debug::LogWarning("depot: no vehicle that may take this job is chosen; nothing starts");
        return;
    }
    if (selectWorker) {
        if (UsableWorkers() <= 0) {
            Debug::LogWarning("depot: no worker is free; the job stays accepted");
            return;
        }
        // The job leaves the accepted list, and the notice shows, only once a worker has really gone.
        WorkerManager* workers = WorkerManager::instance.get();
        // The null test must come first. GoWorkerWork is the step that commits; everything after
        // it assumes the worker has left.
        if (workers == nullptr ||
            !workers->GoWorkerWork(startedWorkItem, identity->carType, identity->carID)) {
            Debug::LogWarning("depot: the worker could not be sent; the job stays accepted");
            return;
        }
        // The job is found by its code, and the stored rows are read first if this scene has not
        // loaded the accepted list. startedWorkItem still holds the job after it leaves
        // activeWorks.
        DeleteActiveWorkItemSingle(activeWorks, startedWorkItem->specialWorkCode);
        Show(newWorkPanel, false);
        Show(selectCarObject, false);
        Show(selectCarPanel, false);
        Show(activeWorkPanel, false);
        Show(acceptMissionPanel, false);
        Show(mainWorkPanel, true);
        Show(workerSendedPanel, true);
        return;
    }
    MissionManager* mission = MissionManager::instance.get();
    if (mission == nullptr) {
        Debug::LogOnce("DepoManager:noMissionStart", LogLevel::Error,
                       "depot: the scene has no MissionManager; no drive can start");
        return;
    }
    // The job stays accepted while it is driven (the truck's return removes it), so a worker could
    // still be sent with it from the board: it would then be paid twice. That is how the depot has
    // always worked, and it is left so.
    if (!mission->StartMission(identity->carID, truckState, startedWorkItem)) return;
    Show(newWorkPanel, true);
    Show(selectCarObject, false);
    Show(selectCarPanel, false);
    // The board is switched off directly and not through CloseDepoCanvas, so depoClosedEvent does
    // not fire and the walking player is not brought back as the drive begins.
    Show(depoGameObject, false);
}

}  // namespace game
