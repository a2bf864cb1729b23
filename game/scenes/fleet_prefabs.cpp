// The fleet's prefabs for level files: CatalogueVehicle {category, index, ready}, a copy of one
// vehicle of data/vehicles.json. It stands still (no controls) until the walk-and-drive switch
// hands it to the player; with "ready" its trailer is coupled and its cargo shown, as for a drive.
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/fleet/catalogue_vehicle.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/scenes/game_data.h"
#include "game/scenes/prefab_registry.h"

namespace game {
using namespace engine;

void RegisterFleetPrefabs(PrefabRegistry& r) {
    r.AddSpawner("CatalogueVehicle",
                 [](PrefabContext& ctx) -> GameObject* {
                     const int category = ctx.Int("category");
                     const int index = ctx.Int("index");
                     const VehicleSpec* desc = GameData::Get().vehicles.Find(category, index);
                     if (desc == nullptr) {
                         Debug::LogError("level object " + ctx.path() +
                                         ": data/vehicles.json has no vehicle " + std::to_string(category) +
                                         "/" + std::to_string(index));
                         return GameObject::Create("MissingVehicle");
                     }
                     GameObject* go = Instantiate(CatalogueVehicle(*desc, category, index));
                     if (auto* car = go->GetComponent<VehicleController>()) car->canControl = false;
                     if (ctx.Bool("ready"))
                         if (auto* mvs = go->GetComponent<MainVehicleScript>()) PrepareForDrive(*mvs);
                     return go;
                 })
        .Int("category")
        .Required()
        .Range(0, kVehicleCategoryCount - 1)
        .Int("index")
        .Required()
        .Range(0, kMaxCatalogueVehicles - 1)
        .Bool("ready", false)
        .Dynamic();
}

}  // namespace game
