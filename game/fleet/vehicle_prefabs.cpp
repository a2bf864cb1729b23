/*
 * Turns catalogue data into vehicle templates and puts copies of them on the road. Fill builds one
 * entry per specification, and Find is the bounds-checked way from a category and index to an
 * entry. SpawnForDrive goes through the static instance, so Awake and Fill must have run before
 * it; it copies the template and hands the copy to PrepareForDrive. SpawnJobVehicle only supplies
 * the pair from the save.
 */
#include "game/fleet/vehicle_prefabs.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/scene_singleton.h"
#include "game/fleet/catalogue_vehicle.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"

namespace game {
using namespace engine;

void VehiclePrefabs::Awake() {
    TakeInstance(instance, this);
}

// Returns the address of the member list itself, so the pointer is good only as long as this
// component lives.
const std::vector<Trucks>* VehiclePrefabs::List(int category) const {
    switch (category) {
        case 0:
            return &pickups;
        case 1:
            return &vehicles;
        case 2:
            return &bigTrucks;
        default:
            return nullptr;
    }
}

const Trucks* VehiclePrefabs::Find(int category, int index) const {
    const std::vector<Trucks>* list = List(category);
    // The sign test comes before the cast and the subscript: in a list of 3 vehicles, -1 and 3 are
    // refused while 0 to 2 pass.
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->size())) {
        const std::string pair = std::to_string(category) + "/" + std::to_string(index);
        // The pair is part of the log key, so 3/0 and 0/12 each get their own line while repeats
        // of one pair stay silent.
        Debug::LogOnce("fleet.Find." + pair, LogLevel::Warning,
                       "vehicle catalogue: no vehicle " + pair +
                           " (category 0 pickups, 1 trucks, 2 big trucks, " +
                           "each with its own index); nothing spawned");
        return nullptr;
    }
    return &(*list)[static_cast<size_t>(index)];
}

// Replaces the lists' contents, so an entry pointer obtained from Find before this call must not
// be used after it.
void VehiclePrefabs::Fill(const VehicleCatalogue& catalogue) {
    // The order must match List: position 0 is filled from category 0, and Find(0, i) later reads
    // the same list.
    std::vector<Trucks>* lists[kVehicleCategoryCount] = {&pickups, &vehicles, &bigTrucks};
    for (int cat = 0; cat < kVehicleCategoryCount; ++cat) {
        std::vector<Trucks>* list = lists[cat];
        list->clear();
        const auto& specs = catalogue.categories[static_cast<size_t>(cat)];
        for (size_t i = 0; i < specs.size(); ++i) {
            const VehicleSpec& s = specs[i];
            // The braces fill Trucks by position, in its declared field order. The four ratings
            // are all floats, so a swapped pair would still compile. The position i given to
            // CatalogueVehicle is also the index under which Find returns the entry.
            list->push_back({CatalogueVehicle(s, cat, static_cast<int>(i)), s.price, s.brakeValue,
                             s.speedValue, s.drivingValue, s.loadValue});
        }
    }
}

// Each failure returns before PrepareForDrive, so a caller gets either a prepared vehicle or null
// and has to test for null.
MainVehicleScript* SpawnForDrive(int category, int index, const Vector3& position,
                                 const Quaternion& rotation) {
    VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    if (catalogue == nullptr) {
        Debug::LogOnce(
            "fleet.SpawnForDrive.noCatalogue", LogLevel::Warning,
            "SpawnForDrive: this scene has no vehicle catalogue (VehiclePrefabs); nothing spawned");
        return nullptr;
    }
    const Trucks* entry = catalogue->Find(category, index);
    if (entry == nullptr) return nullptr;
    GameObject* go = Instantiate(entry->truckObject, position, rotation);
    auto* mvs = go->GetComponent<MainVehicleScript>();
    if (mvs == nullptr)
        return nullptr;  // a template without the fleet's components; Find's entries have them
    PrepareForDrive(*mvs);
    return mvs;
}

void PrepareForDrive(MainVehicleScript& mvs) {
    GameObject* trailer = mvs.trailerObject.get();
    auto* tractor = mvs.GetComponent<VehicleController>();
    // The trailer steps need category 2, a trailer object and a controller together. If one is
    // missing the trailer is left as it was, and the cargo is still shown.
    if (mvs.carType == 2 && trailer != nullptr && tractor != nullptr) {
        // Out of the tractor's hierarchy first, so it moves as its own body behind the hitch.
        trailer->transform()->SetParent(nullptr);
        trailer->SetActive(true);
        // Traffic stops for what is tagged "Car", as the tractor is: a free trailer untagged would be
        // driven into by the cars queueing behind the rig.
        for (Collider* c : trailer->GetComponentsInChildren<Collider>(true)) c->gameObject()->SetTag("Car");
        if (auto* t = trailer->GetComponent<Trailer>()) tractor->AttachTrailer(t, true);
    }
    mvs.OpenLoadObject();
}

// The first saved number is used as the category and the second as the index. A pair outside the
// lists ends in Find's warning and a null result.
MainVehicleScript* SpawnJobVehicle(const Vector3& position, const Quaternion& rotation) {
    return SpawnForDrive(SaveStore::GetInt(keys::kMissionTruckState),
                         SaveStore::GetInt(keys::kMissionEquipTruck), position, rotation);
}

}  // namespace game
