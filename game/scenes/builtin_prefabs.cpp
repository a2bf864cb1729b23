// The prefabs every level can use: primitives, colliders and triggers, spawn points, lights,
// the camera, the street lamp and the vehicle package's templates. RegisterGamePrefabs at the end is
// where each subsystem adds its own.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_factory.h"
#include "game/core/game_layers.h"
#include "game/core/street_lights_manager.h"
#include "game/scenes/base_prefabs.h"
#include "game/scenes/highway_scene.h"
#include "game/scenes/map_scene.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/spawn_point.h"
#include "game/scenes/traffic_level_prefabs.h"

namespace game {
using namespace engine;

namespace {

// Gives the object a renderer with the primitive's mesh and colour. It adds no collider, so
// whatever needs to be solid gets one from its caller.
MeshRenderer* AddMesh(GameObject& go, PrimitiveType type, Color color, bool unlit) {
    auto* r = go.AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    Material* m = r->material();
    m->SetColor(color);
    if (unlit) m->shader = "Unlit";  // signs and lamps shine; nothing lights them
    return r;
}

// Registers one shape under the given name. The type is captured by value because the builder may
// run long after this function has returned. The solid flag adds a collider just to the cube; the
// other shapes accept the parameter and stay without one.
void AddPrimitive(PrefabRegistry& r, const std::string& name, PrimitiveType type) {
    r.Add(name,
          [type](PrefabContext& ctx) {
              AddMesh(ctx.object(), type, ctx.Color("color"), ctx.Bool("unlit"));
              if (type == PrimitiveType::Cube && ctx.Bool("solid")) ctx.object().AddComponent<BoxCollider>();
          })
        .Color("color")
        .Bool("unlit")
        .Bool("solid");
}

// Returns the light so that the caller can go on with it: SpotLight sets its cone angle, and
// LampPost hands it to the StreetLight component.
Light* AddLight(GameObject& go, LightType type, Color color, float intensity, float range) {
    auto* l = go.AddComponent<Light>();
    l->type = type;
    l->color = color;
    l->intensity = intensity;
    l->range = range;
    return l;
}

// Each entry pairs a builder with the parameters a level file may set. The calls chained after the
// builder declare a parameter with its default, and a Range or OneOf applies to the parameter
// declared just before it, so their order matters. A name read through ctx has to match a declared
// one of the same type.
void RegisterBuiltinPrefabs(PrefabRegistry& r) {
    // Primitives, sized as the engine makes them (docs/levels.md); the object's scale sizes them.
    AddPrimitive(r, "Box", PrimitiveType::Cube);
    AddPrimitive(r, "Cylinder", PrimitiveType::Cylinder);
    AddPrimitive(r, "Sphere", PrimitiveType::Sphere);
    AddPrimitive(r, "Capsule", PrimitiveType::Capsule);
    AddPrimitive(r, "Plane", PrimitiveType::Plane);

    r.Add("ColliderBox",
          [](PrefabContext& ctx) {
              // A collider with no renderer: an invisible wall or floor, sized by its own
              // parameter.
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
          })
        .Vector("size", Vector3(1.0f))
        .Vector("center");

    r.Add("TriggerBox",
          [](PrefabContext& ctx) {
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
              // The one difference from ColliderBox: vehicles and people pass through it and the
              // overlap is reported instead.
              box->SetIsTrigger(true);
          })
        .Vector("size", Vector3(1.0f))
        .Vector("center")
        .Dynamic();

    r.Add("SpawnPoint",
          [](PrefabContext& ctx) { ctx.object().AddComponent<SpawnPoint>()->id = ctx.String("id"); })
        .String("id", "player")
        .Dynamic();

    r.Add("DirectionalLight",
          [](PrefabContext& ctx) {
              // A directional light has no range parameter here, so a fixed 10 fills AddLight's
              // argument.
              AddLight(ctx.object(), LightType::Directional, ctx.Color("color"), ctx.Number("intensity"),
                       10.0f);
          })
        .Color("color", Color(1.0f, 0.96f, 0.88f, 1.0f))
        .Number("intensity", 1.0f)
        .Range(0.0f, 8.0f)
        .Dynamic();

    r.Add("PointLight",
          [](PrefabContext& ctx) {
              AddLight(ctx.object(), LightType::Point, ctx.Color("color"), ctx.Number("intensity"),
                       ctx.Number("range"));
          })
        .Color("color")
        .Number("intensity", 1.0f)
        .Range(0.0f, 8.0f)
        .Number("range", 10.0f)
        .Range(0.1f, 1000.0f)
        .Dynamic();

    r.Add("SpotLight",
          [](PrefabContext& ctx) {
              // It shines along the object's forward (+Z).
              AddLight(ctx.object(), LightType::Spot, ctx.Color("color"), ctx.Number("intensity"),
                       ctx.Number("range"))
                  ->spotAngle = ctx.Number("spotAngle");
          })
        .Color("color")
        .Number("intensity", 1.0f)
        .Range(0.0f, 8.0f)
        .Number("range", 10.0f)
        .Range(0.1f, 1000.0f)
        .Number("spotAngle", 30.0f)
        .Range(1.0f, 179.0f)
        .Dynamic();

    r.Add("Camera",
          [](PrefabContext& ctx) {
              auto* cam = ctx.object().AddComponent<Camera>();
              cam->backgroundColor = ctx.Color("background");
              // Limits the view to the layers meant for the main camera, which a level file can't
              // change.
              cam->cullingMask = kMainCameraMask;
              cam->fieldOfView = ctx.Number("fieldOfView");
              cam->nearClipPlane = ctx.Number("near");
              // The two ranges overlap, so a level may ask for near 50 and far 10; far then
              // becomes 50.01, which keeps the view volume from being empty or inverted. The near
              // plane must be set before this line, which reads it back.
              cam->farClipPlane = std::max(ctx.Number("far"), cam->nearClipPlane + 0.01f);
              // An optional target; without it the camera keeps the rotation of its object.
              if (ctx.Has("lookAt")) ctx.object().transform()->LookAt(ctx.Vector("lookAt"));
          })
        .Color("background", Color(0.35f, 0.55f, 0.8f, 1.0f))
        .Number("fieldOfView", 60.0f)
        .Range(1.0f, 179.0f)
        .Number("near", 0.3f)
        .Range(0.01f, 100.0f)
        .Number("far", 1000.0f)
        .Range(1.0f, 100000.0f)
        .Vector("lookAt")
        .Dynamic();

    // A street lamp standing on its position: a post, and a bulb whose light the game clock switches
    // on at night (the bulb's object is active while the lamp is on).
    r.Add("LampPost",
          [](PrefabContext& ctx) {
              GameObject& root = ctx.object();
              const float h = ctx.Number("height");
              GameObject* post = GameObject::Create("Post", root.transform());
              // The cylinder is 2 m high and centred, so half the height serves both as its y and
              // as its scale: a 5 m lamp has its post at y 2.5 with scale 2.5, reaching from the
              // ground to 5 m.
              post->transform()->SetLocalPosition({0.0f, h * 0.5f, 0.0f});
              post->transform()->SetLocalScale({0.2f, h * 0.5f, 0.2f});
              AddMesh(*post, PrimitiveType::Cylinder, ctx.Color("postColor"), false);
              GameObject* bulb = GameObject::Create("Bulb", root.transform());
              // Sits 0.5 m to the -X side of the post and 0.2 m above its top, so turning the
              // lamp's object decides which way the bulb points.
              bulb->transform()->SetLocalPosition({-0.5f, h + 0.2f, 0.0f});
              Light* light = AddLight(*bulb, LightType::Point, ctx.Color("lightColor"),
                                      ctx.Number("lightIntensity"), ctx.Number("lightRange"));
              // A child of the bulb, so the visible glow goes on and off together with the light.
              // It is unlit, or it would look dark at night.
              GameObject* glow = GameObject::Create("Glow", bulb->transform());
              glow->transform()->SetLocalScale(Vector3(0.5f));
              AddMesh(*glow, PrimitiveType::Sphere, ctx.Color("glowColor"), true);
              bulb->SetActive(ctx.Bool("lit"));
              // Placed on the root and not on the bulb, because the bulb's object is inactive
              // while the lamp is off and the component has to outlast that.
              root.AddComponent<StreetLight>()->streetLight = light;
          })
        .Number("height", 5.0f)
        .Range(1.0f, 30.0f)
        .Color("postColor", Color(0.3f, 0.3f, 0.32f, 1.0f))
        .Color("lightColor", Color(1.0f, 0.85f, 0.55f, 1.0f))
        .Number("lightIntensity", 2.0f)
        .Range(0.0f, 8.0f)
        .Number("lightRange", 12.0f)
        .Range(0.1f, 200.0f)
        .Color("glowColor", Color(1.0f, 0.9f, 0.6f, 1.0f))
        .Bool("lit", false)
        .Dynamic();

    // The vehicle package's tuned templates; "key" names the vehicle for its stored paint.
    r.AddSpawner("Vehicle",
                 [](PrefabContext& ctx) {
                     // OneOf below admits just the two names, so anything but Pickup means Truck.
                     // A third model needs a case here as well as its name in that list.
                     VehicleBlueprint bp = ctx.String("model") == "Pickup" ? VehicleBlueprint::Pickup()
                                                                           : VehicleBlueprint::Truck();
                     // A spawner makes and returns its own object, built at the origin, whereas
                     // the builders given to Add fill in the object they find in ctx.
                     return SpawnVehicle(bp, vec3::zero, Quaternion(1, 0, 0, 0), ctx.String("key"));
                 })
        .String("model", "Truck")
        .OneOf({"Truck", "Pickup"})
        .String("key");

    // A trailer; "towedBy" couples it to a Vehicle of the level (snapped behind it).
    r.AddSpawner(
         "Trailer",
         [](PrefabContext& ctx) {
             GameObject* go = SpawnTrailer(TrailerBlueprint::Default(), vec3::zero);
             // Held as a Ref because the link callback below keeps it beyond this function, and
             // tested again when the callback runs.
             Ref<Trailer> trailer(go->GetComponent<Trailer>());
             ctx.Link("towedBy", [trailer](GameObject& tractor) {
                 auto* vc = tractor.GetComponent<VehicleController>();
                 // If the named object has no VehicleController, or there is no trailer, the error
                 // is logged and the trailer stays uncoupled; the level goes on without the
                 // coupling.
                 if (vc == nullptr || !trailer) {
                     Debug::LogError("Trailer: " + tractor.name + " is not a vehicle that can tow it");
                     return;
                 }
                 vc->AttachTrailer(trailer.get(), true);
             });
             return go;
         })
        .String("model", "Default")
        .OneOf({"Default"})
        .Ref("towedBy");
}

}  // namespace

// The single entry point that fills a registry with the game's prefabs. A subsystem's register
// function must be called from here, or level files using its prefab names won't find them in a
// registry filled this way.
void RegisterGamePrefabs(PrefabRegistry& registry) {
    RegisterBuiltinPrefabs(registry);
    // Each subsystem's prefabs go here.
    RegisterFleetPrefabs(registry);
    RegisterTrafficPrefabs(registry);
    RegisterHighwayPrefabs(registry);
    RegisterMapPrefabs(registry);
    RegisterHubPrefabs(registry);
    RegisterNeedsPrefabs(registry);
    RegisterDoorPrefabs(registry);
    RegisterInteriorPrefabs(registry);
    RegisterNewGamePrefabs(registry);
    // Adds BasePlot, FenceSection and ShowcaseCamera for the company base.
    RegisterBasePrefabs(registry);
    RegisterMarkerPrefabs(registry);
    RegisterDepotPrefabs(registry);
    RegisterOfficePrefabs(registry);
}

}  // namespace game
