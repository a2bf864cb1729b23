/*
 * Turns the arrival flags left in the save into the opening of a zone. Start reads them in a fixed
 * order and, depending on them, parks the fleet, begins the return from a paid job, moves the
 * player or brings in a hub car. The return spans many frames: StartReturn spawns the truck and
 * sets moveCar, Update rolls it forward, and DefaultState, run by a timer, removes it and restores
 * the view. These three share activeCar and moveCar. Managers are looked up at each use, and a
 * null one is passed over.
 */
#include "game/hub/fp_zone_functions.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/company/accepted_works.h"
#include "game/company/player_car_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_barricade.h"
#include "game/hub/car_script.h"
#include "game/hub/fp_zone.h"
#include "game/hub/save_keys.h"
#include "game/hub/zone_markers.h"

namespace game {
using namespace engine;

namespace {

// The log key contains `what`, so each missing part gets its own single warning, and a second
// missing part is not hidden by the first.
void Missing(const std::string& what, const std::string& consequence) {
    Debug::LogOnce("hub.arrival." + what, LogLevel::Warning,
                   "zone arrival: this zone has no " + what + "; " + consequence);
}

ZoneMarkers* Markers() {
    ZoneMarkers* markers = FindObjectOfType<ZoneMarkers>(true);
    if (markers == nullptr) Missing("waypoint markers", "the markers are left as they are");
    return markers;
}

// Reads a one-shot flag and clears it when it is set: true for 1.
bool TakeFlag(const SaveKey& key) {
    if (SaveStore::GetInt(key) != 1) return false;
    SaveStore::SetInt(key, 0);
    return true;
}

// Only sets how long a swing takes; it does not start one.
void SetGateSwing(float seconds) {
    if (CarBarricade* gate = CarBarricade::instance.get()) {
        gate->rotationTime = seconds;
    } else {
        Missing("gate barrier", "no arm swings for the returning truck");
    }
}

// A zone without an FPZone parks nothing, and no warning is logged for it here.
void ParkFleet(bool isChange, int changeID) {
    if (FPZone* parking = FPZone::instance.get()) parking->SpawnCars(isChange, changeID);
}

}  // namespace

void FPZoneFunctions::Start() {
    state = SaveStore::GetInt(keys::kZoneState);
    // Worked out before any TakeFlag call, because those clear the values it tests. The bus stop
    // and garage flags don't count: with only "BusStop" set, plain is true, so the fleet is parked
    // and the player is moved as well. With "CarGoScene" set it is false, and ArriveByCar does the
    // parking.
    const bool plain = SaveStore::GetInt(keys::kCarGoScene) == 0 &&
                       SaveStore::GetInt(keys::kPlayerGoScene) == 0 && state == 0;
    if (plain) {
        if (lakeZone) {
            if (ZoneMarkers* markers = Markers()) markers->CloseAllWaypoints();
            if (auto* minimap = FindObjectOfType<ZoneMinimap>(true)) {
                minimap->CloseMiniMap();
            } else {
                Missing("minimap", "there is none to close");
            }
        } else {
            ParkFleet(false, 0);
        }
    }
    if (state == 1) StartReturn();
    // Each placement overwrites the one before, so the last flag set decides: with "BusStop" and
    // "GarageHome" both 1, the player ends at the garage door. The car arrival comes last and
    // places the player once more.
    if (TakeFlag(keys::kBusStop)) PlacePlayer(busStopTransform, "bus stop");
    if (TakeFlag(keys::kPlayerGoScene)) PlacePlayer(goSceneTransform, "zone-change point");
    if (TakeFlag(keys::kGarageSell)) PlacePlayer(sellAreaTransform, "dealer exit");
    if (TakeFlag(keys::kGarageHome)) PlacePlayer(garageTransform, "garage door");
    if (TakeFlag(keys::kCarGoScene)) ArriveByCar();
}

void FPZoneFunctions::StartReturn() {
    if (ZoneMarkers* markers = Markers()) markers->CloseAllWaypoints();
    // Cleared as the return begins, so loading the zone again does not replay it. The member
    // `state` keeps the value that was read.
    SaveStore::SetInt(keys::kZoneState, 0);
    // The job is paid: it leaves the accepted jobs now, so quitting during the return can't leave it
    // to be delivered (and paid) again.
    RemoveAcceptedWork(SaveStore::GetString(keys::kActiveSpecialName));
    // The private car stands where it was left before the job (a zone without it has no manager).
    if (PlayerCarManager* privateCar = PlayerCarManager::instance.get()) privateCar->LoadSave();
    if (Camera* main = Camera::main()) main->SetEnabled(false);
    SetGateSwing(kReturnGateSeconds);
    if (GameObject* cam = finishCam.get()) {
        cam->SetActive(true);
    } else {
        Missing("return camera (finishCam)", "the return is watched from where the player stands");
    }

    const int category = SaveStore::GetInt(keys::kMissionTruckState);
    const int index = SaveStore::GetInt(keys::kMissionEquipTruck);
    const VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    const Trucks* entry = catalogue != nullptr ? catalogue->Find(category, index) : nullptr;
    if (catalogue == nullptr) Missing("vehicle catalogue (VehiclePrefabs)", "no truck comes back");
    const Transform* at = carSpawnTransform.get();
    if (at == nullptr) Missing("truck spawn point (carSpawnTransform)", "no truck comes back");
    if (entry != nullptr && at != nullptr) {
        GameObject* truck =
            Instantiate(entry->truckObject, at->position(), at->rotation(), nullptr, "ReturningTruck");
        if (auto* car = truck->GetComponent<VehicleController>()) car->engineRunning = false;
        // Kinematic, so that forces and gravity don't disturb the truck while Update moves its
        // transform directly.
        if (auto* body = truck->GetComponent<Rigidbody>()) body->SetIsKinematic(true);
        activeCar = truck;
        moveCar = true;
    }
    // The truck (if any), the camera and the player's placing keep their 5 s either way.
    Invoke(&FPZoneFunctions::DefaultState, kReturnSeconds);
}

void FPZoneFunctions::Update() {
    if (!moveCar) return;
    if (GameObject* truck = activeCar.get()) {
        Transform* t = truck->transform();
        // Scaled by frame time, so the distance doesn't depend on the frame rate: a 0.02 s frame
        // moves the truck 0.04 m, and the 5 s return covers about 10 m.
        t->SetPosition(t->position() + t->forward() * (kReturnSpeed * Time::deltaTime()));
    }
}

void FPZoneFunctions::DefaultState() {
    // The reference is empty when no truck could be spawned; the rest still has to run, since
    // StartReturn closed the markers and switched off the main camera regardless.
    if (GameObject* truck = activeCar.get()) Destroy(truck);
    activeCar = nullptr;
    if (ZoneMarkers* markers = Markers()) markers->OpenAllWaypoints();
    PlacePlayer(playerSpawnTransform, "place after the return");
    if (GameObject* player = fPlayer.get())
        if (auto* cam = player->GetComponentInChildren<Camera>(true)) cam->SetEnabled(true);
    moveCar = false;
    if (GameObject* cam = finishCam.get()) cam->SetActive(false);
    SetGateSwing(kAfterReturnGateSeconds);
}

void FPZoneFunctions::ArriveByCar() {
    const int id = SaveStore::GetInt(keys::kCarGo);
    // The range tests come first, so the list is indexed only with a valid id. With three hub
    // cars, 0 to 2 pass if their prefab is set, while -1 and 3 fail.
    const bool known = id >= 0 && id < static_cast<int>(trucks.size()) && trucks[static_cast<size_t>(id)];
    GameObject* copy = nullptr;
    if (known) {
        const Transform* at = goSceneTransform.get();
        // Without a zone-change point, the car appears at this object's own position and rotation.
        copy = Instantiate(
            trucks[static_cast<size_t>(id)], at != nullptr ? at->position() : transform()->position(),
            at != nullptr ? at->rotation() : transform()->rotation(), nullptr, "HubCar" + std::to_string(id));
    }
    // Null both when nothing was spawned and when the copy has no CarScript, so a single test
    // covers the two failures.
    CarScript* car = copy != nullptr ? copy->GetComponent<CarScript>() : nullptr;
    if (car == nullptr) {
        // A damaged "CarGo" (or a template that is no hub car): the player walks in at the zone-change
        // point instead, with the whole fleet parked.
        if (copy != nullptr) Destroy(copy);
        Debug::LogOnce("hub.arrival.CarGo." + std::to_string(id), LogLevel::Warning,
                       "zone arrival: \"CarGo\" holds " + std::to_string(id) +
                           ", which is no hub car of this zone (" + std::to_string(trucks.size()) +
                           "); the player arrives on foot");
        PlacePlayer(goSceneTransform, "zone-change point");
        ParkFleet(false, 0);
        return;
    }
    car->SetEnabled(true);
    // Arriving in the private car itself: its standing copy on the bay stays hidden this visit.
    if (id == PlayerCarManager::kCarId)
        if (PlayerCarManager* privateCar = PlayerCarManager::instance.get()) privateCar->HideForVisit();
    if (ZoneMarkers* markers = Markers()) markers->ChangeWaypoints(copy);
    // The car is given the player, camera and canvas first, so they are in place when EnterCar
    // runs.
    car->playerObj = fPlayer;
    car->cameraObj = cameraObject;
    car->canvasObj = canvasObject;
    car->EnterCar();
    PlacePlayer(goSceneTransform, "zone-change point");
    // The id driven in is passed as the one to leave out: arriving in car 2 keeps owned truck 2
    // off the lot, so it doesn't stand there a second time.
    ParkFleet(true, id);
}

// Moves the position only; the player keeps its rotation. If both the player and the point are
// missing, the warning names the player.
void FPZoneFunctions::PlacePlayer(const Ref<Transform>& at, const char* what) {
    GameObject* player = fPlayer.get();
    const Transform* point = at.get();
    if (player == nullptr || point == nullptr) {
        Missing(player == nullptr ? std::string("walking player (fPlayer)") : std::string(what),
                "the player stays where the level puts it");
        return;
    }
    player->transform()->SetPosition(point->position());
}

void PlayGameZone::Awake() {
    TakeInstance(instance, this);
}

void CityZoneScript::OnTriggerEnter(Collider*) {
    SceneManager::LoadScene(kCityZoneScene);
}

}  // namespace game
