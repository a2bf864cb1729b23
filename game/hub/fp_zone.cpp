/*
 * Fills a zone's parking spots with copies of catalogue trucks and keeps the list of those copies.
 * Both spawning calls ask FreeSpot for the first spot not marked full and hand it to Park, which
 * marks it and adds the copy to spawnedCars. Marks and list are separate state: destroying copies
 * frees no spot, so a rebuild has to reset the marks before it parks again. Replacing one copy
 * waits on a timer, with the request held in activeID and activeCar meanwhile.
 */
#include "game/hub/fp_zone.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/scene_singleton.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

namespace {
// The trucks' list of the scene's catalogue, or null (logged once).
const std::vector<Trucks>* TruckList() {
    if (VehiclePrefabs* catalogue = VehiclePrefabs::instance.get()) return &catalogue->vehicles;
    Debug::LogOnce("hub.FPZone.noCatalogue", LogLevel::Warning,
                   "parking: this zone has no vehicle catalogue (VehiclePrefabs); no truck is parked");
    return nullptr;
}
}  // namespace

void FPZone::Awake() {
    TakeInstance(instance, this);
}

ParkZone* FPZone::FreeSpot() const {
    for (const Ref<ParkZone>& z : parkZones)
        if (ParkZone* spot = z.get(); spot != nullptr && !spot->full) return spot;
    return nullptr;
}

GameObject* FPZone::Park(int id, ParkZone& spot) {
    spot.full = true;
    // Callers must have checked that the catalogue exists and that id lies inside it; neither is
    // tested again here.
    const Trucks& entry = (*TruckList())[static_cast<size_t>(id)];
    const Transform* at = spot.parkTransform ? spot.parkTransform.get() : spot.transform();
    GameObject* copy = Instantiate(entry.truckObject, at->position(), at->rotation(), nullptr,
                                   "ParkedTruck" + std::to_string(id));
    spawnedCars.emplace_back(copy);
    return copy;
}

void FPZone::SpawnCars(bool isChange, int changeID) {
    const std::vector<Trucks>* trucks = TruckList();
    const int count = trucks != nullptr ? static_cast<int>(trucks->size()) : 0;
    for (int b = 0; b < count; ++b) {
        // changeID is a catalogue index and counts only with the flag: SpawnCars(true, 3) passes
        // over truck 3, while SpawnCars(false, 0) still considers truck 0.
        if (isChange && b == changeID) continue;
        if (SaveStore::GetInt(keys::kVehicleBuyed(b)) != 1) continue;
        if (b == kPrivateCar) continue;
        ParkZone* spot = FreeSpot();
        if (spot == nullptr) continue;  // a full lot leaves the rest of the fleet out, without a word
        GameObject* copy = Park(b, *spot);
        if (auto* car = copy->GetComponent<VehicleController>()) car->canControl = false;
    }
    if (GeneralCarManager* cars = GeneralCarManager::instance.get()) {
        cars->ReTargetCamera();
    } else {
        Debug::LogOnce("hub.FPZone.noCarManager", LogLevel::Warning,
                       "parking: this zone has no GeneralCarManager; the parked trucks cannot be driven");
    }
}

void FPZone::SpawnCar(int id) {
    const std::vector<Trucks>* trucks = TruckList();
    if (trucks == nullptr) return;
    if (id < 0 || id >= static_cast<int>(trucks->size())) {
        Debug::LogOnce(
            "hub.FPZone.SpawnCar." + std::to_string(id), LogLevel::Warning,
            "parking: there is no truck " + std::to_string(id) + " in the catalogue; nothing parked");
        return;
    }
    if (ParkZone* spot = FreeSpot()) Park(id, *spot);
}

void FPZone::ClearCars() {
    for (const Ref<GameObject>& car : spawnedCars)
        if (GameObject* go = car.get()) Destroy(go);
    spawnedCars.clear();
}

void FPZone::ClearSpawnedCars() {
    ClearCars();
    // ClearCars leaves the marks set. Without this reset FreeSpot would pass over the old spots,
    // and the fleet would come back short or not at all.
    for (const Ref<ParkZone>& z : parkZones)
        if (ParkZone* spot = z.get()) spot->full = false;
    SpawnCars(false, 0);
}

void FPZone::ChangeSpawnedCar(GameObject* carObject, int id) {
    activeID = id;
    activeCar = carObject;
    Invoke(&FPZone::VerifyChangeCar, 2.0f);
}

void FPZone::VerifyChangeCar() {
    // activeID is a position in spawnedCars, not a truck id: with trucks 0, 2 and 5 parked in that
    // order, position 1 is truck 2. The range is tested after the wait because the list can change
    // during it.
    if (activeID < 0 || activeID >= static_cast<int>(spawnedCars.size())) {
        Debug::LogOnce(
            "hub.FPZone.VerifyChangeCar." + std::to_string(activeID), LogLevel::Warning,
            "parking: no parked truck at position " + std::to_string(activeID) + "; nothing replaced");
        return;
    }
    Ref<GameObject>& slot = spawnedCars[static_cast<size_t>(activeID)];
    if (GameObject* old = slot.get()) Destroy(old);
    // The new car takes over the same slot, so the positions of the other copies don't shift.
    slot = activeCar;
}

void FPZone::PlayEngineSound() {
    AudioSource* source = soundSource.get();
    if (source == nullptr || !engineSound) return;
    source->PlayOneShot(engineSound);
}

}  // namespace game
