// The walking hub's prefabs: the walking player, what the look ray can act on, the showroom's door,
// the way back from the places the zones lead to, the barrier arms, the zone arrival with its parking
// and the hub cars.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/back_to_zone.h"
#include "game/hub/car_barricade.h"
#include "game/hub/car_script.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/fp_zone.h"
#include "game/hub/fp_zone_functions.h"
#include "game/hub/player_code.h"
#include "game/hub/sell_area_entrance.h"
#include "game/hub/walking_player.h"
#include "game/scenes/prefab_registry.h"

namespace game {
using namespace engine;

namespace {

// A registered prefab as a template the game can copy at run time, built with its defaults (its
// references left out). A name that is not registered, or a prefab that makes its own object, is a
// level error: the template stays empty and the game treats it as missing.
Prefab TemplateOf(const std::string& name, const std::string& where) {
    const PrefabDef* def = Prefabs().Find(name);
    if (def == nullptr || !def->build) {
        Debug::LogError("level object " + where + ": \"" + name + "\" is not a prefab the game can copy");
        return {};
    }
    return [def, name](GameObject& root) {
        static const std::map<std::string, ParamValue> kDefaults;
        PrefabContext ctx(&root, name, def->params, kDefaults);
        def->build(ctx);
    };
}

// A reference to a transform, or the object's own when the file leaves it out.
void LinkTransform(PrefabContext& ctx, const std::string& param, Ref<Transform>& field) {
    field = ctx.object().transform();
    ctx.Link(param, [&field](GameObject& go) { field = go.transform(); });
}

}  // namespace

void RegisterHubPrefabs(PrefabRegistry& r) {
    // The walking player standing on its position, facing along its rotation.
    r.Add("WalkingPlayer", [](PrefabContext& ctx) { MakeWalkingPlayer(ctx.object()); }).Dynamic();

    // Something the look ray acts on: an invisible solid box with the tag that says what it is (put
    // it where the player looks: a door's face, a board, a counter).
    r.Add("LookTarget",
          [](PrefabContext& ctx) {
              ctx.object().SetTag(ctx.String("tag"));
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
          })
        .String("tag")
        .Required()
        .OneOf({"HouseDoor", "OutDoor", "DoorHouse", "RestaurantDoor", "RestaurantOutDoor", "BusStop", "Bed",
                "OfficeZone", "Car", "Depo", "LodDoor", "Food", "Kiosk"})
        .Vector("size", Vector3(1.0f))
        .Vector("center");

    // The showroom's door: a trigger that takes the walking player into the showroom, once.
    r.Add("SellAreaEntrance",
          [](PrefabContext& ctx) {
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
              box->SetIsTrigger(true);
              ctx.object().AddComponent<SellAreaEntrance>();
          })
        .Vector("size", Vector3(1.0f))
        .Vector("center")
        .Dynamic();

    // The way back to a walking zone, with the arrival flag it stores; the scene's Back button calls it.
    r.Add("BackToZone",
          [](PrefabContext& ctx) {
              auto* back = ctx.object().AddComponent<BackToZone>();
              back->flag = ctx.String("flag");
              back->scene = ctx.Int("scene");
          })
        .String("flag")
        .Required()
        .OneOf({"GarageSell", "GarageHome"})
        .Int("scene", 9)
        .Range(1, 13)
        .Dynamic();

    // A barrier arm across a lane: it stands at the post, the arm reaching 6 m along +X; locked, it
    // never opens (a destination map unlocks the finish it chose).
    r.Add("Barrier",
          [](PrefabContext& ctx) {
              CarBarricade* arm = MakeBarrier(ctx.object());
              arm->targetRotation = ctx.Number("targetRotation");
              arm->rotationTime = ctx.Number("rotationTime");
              arm->isLocked = ctx.Bool("isLocked");
          })
        .Number("targetRotation", 90.0f)
        .Range(-180.0f, 180.0f)
        .Number("rotationTime", 1.0f)
        .Range(0.0f, 600.0f)
        .Bool("isLocked", false)
        .Dynamic();

    // The zone arrival: where the player arrives by bus, through a zone trigger, from the dealer and
    // the garage, and the truck's return. `trucks` names the zone's hub cars by vehicle id. The HUD
    // canvas and the hub cars' camera are the zone's own, handed over by its code.
    r.Add("ZoneArrival",
          [](PrefabContext& ctx) {
              auto* arrival = ctx.object().AddComponent<FPZoneFunctions>();
              Ref<FPZoneFunctions> self(arrival);
              ctx.Link("fPlayer", [self](GameObject& go) {
                  if (self) self->fPlayer = &go;
              });
              ctx.Link("finishCam", [self](GameObject& go) {
                  if (self) self->finishCam = &go;
              });
              const char* points[] = {"carSpawnTransform", "playerSpawnTransform", "busStopTransform",
                                      "goSceneTransform",  "garageTransform",      "sellAreaTransform"};
              Ref<Transform>* fields[] = {&arrival->carSpawnTransform, &arrival->playerSpawnTransform,
                                          &arrival->busStopTransform,  &arrival->goSceneTransform,
                                          &arrival->garageTransform,   &arrival->sellAreaTransform};
              for (size_t i = 0; i < std::size(points); ++i) LinkTransform(ctx, points[i], *fields[i]);
              for (const std::string& name : ctx.Strings("trucks"))
                  arrival->trucks.push_back(TemplateOf(name, ctx.path()));
              arrival->lakeZone = ctx.Bool("lakeZone");
          })
        .Ref("fPlayer")
        .Required()
        .Ref("finishCam")
        .Ref("carSpawnTransform")
        .Ref("playerSpawnTransform")
        .Ref("busStopTransform")
        .Ref("goSceneTransform")
        .Ref("garageTransform")
        .Ref("sellAreaTransform")
        .Strings("trucks")
        .Bool("lakeZone", false)
        .Dynamic();

    // The zone's parking: its spots in parking order, and the engine-start sound of the hub cars.
    r.Add("Parking",
          [](PrefabContext& ctx) {
              auto* parking = ctx.object().AddComponent<FPZone>();
              Ref<FPZone> self(parking);
              ctx.Link("spots", [self](GameObject& go) {
                  if (!self) return;
                  if (auto* spot = go.GetComponent<ParkZone>()) {
                      self->parkZones.emplace_back(spot);
                  } else {
                      Debug::LogError("Parking: " + go.name + " is not a ParkSpot");
                  }
              });
              auto* source = ctx.object().AddComponent<AudioSource>();
              parking->soundSource = source;
              // The one engine clip there is, synthesised: a low rumble that rises.
              static const std::shared_ptr<const AudioClip> kEngineStart =
                  ToneGenerator::Tone("EngineStart", 70.0f, 0.8f, 0.5f);
              parking->engineSound = kEngineStart;
          })
        .Refs("spots")
        .Required()
        .String("engineClip", "EngineStart")
        .OneOf({"EngineStart"})
        .Dynamic();

    // One parking spot, 4 x 12 m, its vehicle standing on the spot (or at `parkTransform`) facing
    // along the spot's +Z. The asphalt pad always shows; the child "Marking" (bay lines and the
    // spot's number board, no collider) starts hidden and shows once the office opens that zone.
    r.Add("ParkSpot",
          [](PrefabContext& ctx) {
              auto* spot = ctx.object().AddComponent<ParkZone>();
              spot->full = ctx.Bool("full");
              LinkTransform(ctx, "parkTransform", spot->parkTransform);
              auto box = [](Transform* parent, const char* name, Vector3 pos, Vector3 scale, Color color) {
                  GameObject* go = GameObject::Create(name, parent);
                  go->transform()->SetLocalPosition(pos);
                  go->transform()->SetLocalScale(scale);
                  auto* mesh = go->AddComponent<MeshRenderer>();
                  mesh->mesh = Mesh::Primitive(PrimitiveType::Cube);
                  mesh->material()->SetColor(color);
                  return go;
              };
              box(ctx.object().transform(), "Pad", {0.0f, 0.03f, 0.0f}, {4.0f, 0.02f, 12.0f},
                  Color(0.42f, 0.42f, 0.45f, 1.0f));
              GameObject* marking = GameObject::Create("Marking", ctx.object().transform());
              Transform* m = marking->transform();
              const Color white(0.92f, 0.92f, 0.9f, 1.0f);
              box(m, "LineLeft", {-1.9f, 0.05f, 0.0f}, {0.15f, 0.02f, 12.0f}, white);
              box(m, "LineRight", {1.9f, 0.05f, 0.0f}, {0.15f, 0.02f, 12.0f}, white);
              box(m, "LineEnd", {0.0f, 0.05f, -5.9f}, {4.0f, 0.02f, 0.15f}, white);
              const int number = ctx.Int("number");
              if (number > 0) {
                  // The board at the head of the bay carries one stripe per number: readable from the
                  // lot without text on a 3D surface.
                  box(m, "NumberBoard", {0.0f, 1.2f, -6.2f}, {1.2f, 0.8f, 0.1f},
                      Color(0.1f, 0.25f, 0.6f, 1.0f));
                  for (int i = 0; i < number; ++i) {
                      const float x =
                          -0.5f + 1.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(number);
                      box(m, "NumberStripe", {x, 1.2f, -6.14f},
                          {0.6f / static_cast<float>(number) + 0.02f, 0.5f, 0.02f}, white);
                  }
              }
              marking->SetActive(false);
          })
        .Bool("full", false)
        .Ref("parkTransform")
        .Int("number", 0)
        .Range(0, 9)
        .Dynamic();

    // Where a hub car leaves the play area.
    r.Add("PlayGameZone",
          [](PrefabContext& ctx) {
              auto* zone = ctx.object().AddComponent<PlayGameZone>();
              LinkTransform(ctx, "exitZoneTransform", zone->exitZoneTransform);
          })
        .Ref("exitZoneTransform")
        .Dynamic();

    // A trigger that loads the city zone for anything entering it: put it where only the walker goes.
    r.Add("CityZoneTrigger",
          [](PrefabContext& ctx) {
              ctx.object().layer = Layers::kIgnoreRaycast;
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
              box->SetIsTrigger(true);
              ctx.object().AddComponent<CityZoneScript>();
          })
        .Vector("size", Vector3(1.0f))
        .Vector("center")
        .Dynamic();

    // The hub cars, by vehicle id (9 is the private car).
    for (int id = 0; id < CarScript::kHubCarCount; ++id)
        r.Add("HubCar" + std::to_string(id), [id](PrefabContext& ctx) {
             MakeHubCar(ctx.object(), id);
         }).Dynamic();
}

}  // namespace game
