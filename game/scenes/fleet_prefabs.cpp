// The fleet's prefabs for level files: CatalogueVehicle {category, index, ready}, a copy of one
// vehicle of data/vehicles.json. It stands still (no controls) until the walk-and-drive switch
// hands it to the player; with "ready" its trailer is coupled and its cargo shown, as for a drive.
// The dealer's DealerStage {diameter, height, color, rimColor} (the round stage with the spawn point
// on its top and the three category parents) and DealerCamera {fieldOfView, pitch, background} (the
// showroom's orbit camera, turned only by the scene's drag field).
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/orbit_camera.h"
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

    r.Add("DealerStage",
          [](PrefabContext& ctx) {
              Transform* root = ctx.object().transform();
              const float d = ctx.Number("diameter");
              const float h = ctx.Number("height");
              // The engine's cylinder is 1 m across and 2 m tall; the looks are children, so the
              // spawn point and the vehicles under the parents are never scaled with them.
              GameObject* rim = CreatePrimitive(PrimitiveType::Cylinder, "Rim", root);
              rim->transform()->SetLocalPosition({0.0f, 0.5f * h - 0.01f, 0.0f});
              rim->transform()->SetLocalScale({d + 0.3f, 0.5f * h - 0.01f, d + 0.3f});
              rim->GetComponent<MeshRenderer>()->material()->SetColor(ctx.Color("rimColor"));
              rim->GetComponent<MeshRenderer>()->material()->shader = "Unlit";
              GameObject* floor = CreatePrimitive(PrimitiveType::Cylinder, "Floor", root);
              floor->transform()->SetLocalPosition({0.0f, 0.5f * h, 0.0f});
              floor->transform()->SetLocalScale({d, 0.5f * h, d});
              floor->GetComponent<MeshRenderer>()->material()->SetColor(ctx.Color("color"));
              GameObject::Create("VehicleSpawn", root)->transform()->SetLocalPosition({0.0f, h, 0.0f});
              for (const char* parent : {"PickupsParent", "TrucksParent", "BigTrucksParent"})
                  GameObject::Create(parent, root);
          })
        .Number("diameter", 20.0f)
        .Range(4.0f, 60.0f)
        .Number("height", 0.4f)
        .Range(0.05f, 2.0f)
        .Color("color", Color(0.22f, 0.23f, 0.27f, 1.0f))
        .Color("rimColor", Color(0.85f, 0.88f, 0.95f, 1.0f))
        .Dynamic();

    r.Add("DealerCamera",
          [](PrefabContext& ctx) {
              auto* cam = ctx.object().AddComponent<Camera>();
              cam->fieldOfView = ctx.Number("fieldOfView");
              cam->backgroundColor = ctx.Color("background");
              auto* orbit = ctx.object().AddComponent<OrbitCamera>();
              orbit->readPointer = false;  // the drag field behind the panels feeds it
              orbit->pitch = ctx.Number("pitch");
              orbit->yaw = ctx.Number("yaw");
          })
        .Number("fieldOfView", 55.0f)
        .Range(20.0f, 100.0f)
        .Number("pitch", 14.0f)
        .Range(2.0f, 60.0f)
        .Number("yaw", 35.0f)
        .Color("background", Color(0.12f, 0.13f, 0.16f, 1.0f))
        .Dynamic();
}

}  // namespace game
