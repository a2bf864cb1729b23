#pragma once
// VehiclePrefabs: the scene's catalogue of company vehicles, three lists of `Trucks` by category
// (`pickups` 0, `vehicles` 1, `bigTrucks` 2; the index in a list is the vehicle's catalogue id). Every
// scene that spawns catalogue vehicles holds one; the first takes the static instance and a second
// removes itself. The lists are filled once when the scene is built (Fill) and never change.
//
// SpawnForDrive is how the job start, the highway and the destination map put the player's vehicle
// on the road; SpawnJobVehicle does the same for the job vehicle the save names.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class MainVehicleScript;
struct VehicleCatalogue;

struct Trucks {
    engine::Prefab truckObject;  // the vehicle's template
    int price = 0;
    float brakeValue = 0.0f;    // rating 0..100
    float speedValue = 0.0f;    // top speed, km/h
    float drivingValue = 0.0f;  // rating 0..100
    float loadValue = 0.0f;     // payload, tonnes; the random mission's pay factor
};

class VehiclePrefabs : public engine::Behaviour {
public:
    static inline engine::Ref<VehiclePrefabs> instance;

    std::vector<Trucks> vehicles;   // category 1
    std::vector<Trucks> bigTrucks;  // category 2
    std::vector<Trucks> pickups;    // category 0

    // The list of a category, or null for a number other than 0, 1, 2.
    const std::vector<Trucks>* List(int category) const;
    // The entry, or null (logged once per pair) for a category or index outside the lists.
    const Trucks* Find(int category, int index) const;
    // The three lists from the loaded catalogue, each entry built by CatalogueVehicle.
    void Fill(const VehicleCatalogue& catalogue);

    void Awake() override;
};

// A copy of catalogue vehicle (category, index) ready to drive: a big truck's trailer shown, taken out
// of the vehicle's hierarchy and coupled, and the cargo object shown. Null (logged once) when the
// scene has no catalogue or the pair is not in it.
MainVehicleScript* SpawnForDrive(int category, int index, const engine::Vector3& position,
                                 const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0, 0));
// The ready-to-drive steps alone, on a copy already made: a big truck's trailer out of the vehicle's
// hierarchy, shown and coupled (when the copy carries the car controller), then the cargo shown.
void PrepareForDrive(MainVehicleScript& vehicle);
// The same for the job vehicle stored by the job start ("MissionTruckState", "MissionEquipTruck").
MainVehicleScript* SpawnJobVehicle(const engine::Vector3& position,
                                   const engine::Quaternion& rotation = engine::Quaternion(1, 0, 0, 0));

}  // namespace game
