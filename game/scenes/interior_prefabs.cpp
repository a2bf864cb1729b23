// The walking hub's bus stop, the interiors' passages, the house's doors and the rooms' lights.
#include "game/scenes/interior_prefabs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween_clip.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "game/core/scene_indices.h"
#include "game/hub/bus_manager.h"
#include "game/hub/house_door.h"
#include "game/hub/interior_passage.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

// The shelter: 3 m wide, 1.5 m deep, 2.5 m high, open towards +Z.
constexpr float kShelterWidth = 3.0f, kShelterDepth = 1.5f, kShelterHeight = 2.5f;

bool HasBusStop(const LevelFile& level) {
    const std::vector<const LevelObject*> all = level.All();
    return std::any_of(all.begin(), all.end(), [](const LevelObject* o) { return o->prefab == "BusStop"; });
}

void BuildBusStop(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    auto* bus = go.AddComponent<BusManager>();
    if (ctx.Has("destinations")) {
        for (float d : ctx.Numbers("destinations")) bus->destinations.push_back(static_cast<int>(d));
    } else {
        bus->destinations = {kCityZoneScene, kBusinessZoneScene, kCityCentreScene};
    }
    Transform* t = go.transform();
    const Color frame(0.25f, 0.3f, 0.35f, 1.0f), glass(0.6f, 0.75f, 0.85f, 1.0f);
    const float back = -kShelterDepth * 0.5f;
    kit::Primitive(PrimitiveType::Cube, "BackWall", {0, kShelterHeight * 0.5f, back},
                   {kShelterWidth, kShelterHeight, 0.08f}, glass, t);
    kit::Primitive(PrimitiveType::Cube, "Roof", {0, kShelterHeight, 0}, {kShelterWidth, 0.1f, kShelterDepth},
                   frame, t);
    kit::Primitive(PrimitiveType::Cube, "Bench", {0, 0.45f, back + 0.35f},
                   {kShelterWidth - 0.6f, 0.08f, 0.4f}, Color(0.55f, 0.4f, 0.25f, 1.0f), t);
    auto* wall = go.AddComponent<BoxCollider>();
    wall->SetSize({kShelterWidth, kShelterHeight, 0.1f});
    wall->SetCenter({0, kShelterHeight * 0.5f, back});

    // The sign post beside the shelter is what the player looks at to take the bus.
    // Its origin is at eye height, where facing it points the view.
    constexpr float kSignMid = 1.2f;
    GameObject* sign = GameObject::Create("BusSign", t);
    sign->transform()->SetLocalPosition({kShelterWidth * 0.5f + 0.4f, kSignMid, kShelterDepth * 0.5f});
    sign->SetTag("BusStop");
    auto* box = sign->AddComponent<BoxCollider>();
    box->SetSize({0.4f, 2.4f, 0.4f});
    kit::Primitive(PrimitiveType::Cylinder, "Post", {0, 1.1f - kSignMid, 0}, {0.08f, 1.1f, 0.08f}, frame,
                   sign->transform());
    kit::Primitive(PrimitiveType::Cube, "Plate", {0, 2.2f - kSignMid, 0}, {0.5f, 0.5f, 0.04f},
                   Color(0.1f, 0.45f, 0.8f, 1.0f), sign->transform());
}

constexpr float kHouseDoorAngle = 90.0f;  // degrees
constexpr float kHouseDoorSwing = 1.0f;   // seconds
constexpr float kHouseLeafThickness = 0.05f;

// The house door's machine: shut at rest; "Open" and "Close" are taken only from rest, so a trigger
// fired during a swing waits for its end.
std::shared_ptr<AnimatorController> HouseDoorMachine() {
    static const auto machine = [] {
        auto open = std::make_shared<TweenClip>("HouseDoorOpen");
        open->Rotate("Hinge", {0, 0, 0}, {0, kHouseDoorAngle, 0}, 0.0f, kHouseDoorSwing);
        auto close = std::make_shared<TweenClip>("HouseDoorClose");
        close->Rotate("Hinge", {0, kHouseDoorAngle, 0}, {0, 0, 0}, 0.0f, kHouseDoorSwing);
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Open", AnimatorParameterType::Trigger)
            .AddParameter("Close", AnimatorParameterType::Trigger)
            .AddState(HouseDoor::kShutState, nullptr)
            .AddState("Opening", open)
            .AddState("Opened", nullptr)
            .AddState("Closing", close)
            .SetDefaultState(HouseDoor::kShutState)
            .AddTriggerTransition(HouseDoor::kShutState, "Opening", "Open")
            .AddTransition({"Opening", "Opened", {}, true, 1.0f, false})
            .AddTriggerTransition("Opened", "Closing", "Close")
            .AddTransition({"Closing", HouseDoor::kShutState, {}, true, 1.0f, false});
        return c;
    }();
    return machine;
}

void BuildHouseDoor(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    const float w = ctx.Number("width"), h = ctx.Number("height");
    auto* door = go.AddComponent<HouseDoor>();
    door->startDoor = ctx.Bool("startDoor");
    auto* animator = go.AddComponent<Animator>();
    animator->SetController(HouseDoorMachine());
    door->doorAnimator = animator;
    GameObject* hinge = GameObject::Create("Hinge", go.transform());
    hinge->transform()->SetLocalPosition({-w * 0.5f, 0, 0});
    kit::Primitive(PrimitiveType::Cube, "Leaf", {w * 0.5f, h * 0.5f, 0}, {w, h, kHouseLeafThickness},
                   ctx.Color("color"), hinge->transform());
    // The solid boxes stand still where the leaf rests, shut and open, so the physics never has to
    // follow the swing.
    const Quaternion swung = quat::Euler(0.0f, kHouseDoorAngle, 0.0f);
    const Vector3 hingeAt(-w * 0.5f, 0, 0);
    auto face = [&](const char* name, Vector3 at, Quaternion rotation) {
        GameObject* f = GameObject::Create(name, go.transform());
        f->SetTag("DoorHouse");
        f->transform()->SetLocalPosition(at);
        f->transform()->SetLocalRotation(rotation);
        auto* box = f->AddComponent<BoxCollider>();
        box->SetSize({w, h, kHouseLeafThickness * 2.0f});
        return box;
    };
    // Each face's origin is the leaf's middle, where facing it points the view.
    const Vector3 mid(0, h * 0.5f, 0);
    door->leafCollider = face("ShutFace", mid, quat::Identity());
    door->openCollider = face("OpenFace", mid + hingeAt + swung * Vector3(w * 0.5f, 0, 0), swung);
    door->openCollider->SetEnabled(false);
}

void BuildInteriorPassage(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    InteriorPassage* passage = nullptr;
    if (ctx.String("kind") == "house")
        passage = go.AddComponent<HouseSystem>();
    else
        passage = go.AddComponent<RestaurantManager>();
    Ref<InteriorPassage> keep = passage;
    ctx.Link("inside", [keep](GameObject& at) {
        if (InteriorPassage* p = keep.get()) p->housePos = at.transform();
    });
    ctx.Link("outside", [keep](GameObject& at) {
        if (InteriorPassage* p = keep.get()) p->outDoorPos = at.transform();
    });
}

void BuildCeilingLight(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    auto* light = go.AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1.0f, 0.93f, 0.8f, 1.0f);
    light->intensity = 1.2f;
    light->range = ctx.Number("range");
    kit::Primitive(PrimitiveType::Cylinder, "Lamp", {0, 0.02f, 0}, {0.35f, 0.02f, 0.35f},
                   Color(1.0f, 0.97f, 0.85f, 1.0f), go.transform());
}

}  // namespace

const char* WalkingZoneLevel(int buildIndex) {
    switch (buildIndex) {
        case kCityZoneScene:
            return "city.json";
        case kBusinessZoneScene:
            return "business.json";
        case kCityCentreScene:
            return "city_centre.json";
        case kShowroomHallScene:
            return "showroom_hall.json";
        default:
            return nullptr;
    }
}

void CheckBusStops(const std::map<std::string, LevelFile>& levels) {
    for (const auto& [name, level] : levels) {
        for (const LevelObject* o : level.All()) {
            if (o->prefab != "BusStop") continue;
            auto it = o->params.find("destinations");
            const auto* list = it != o->params.end() ? std::get_if<std::vector<float>>(&it->second) : nullptr;
            if (list == nullptr) continue;
            std::vector<int> seen;
            for (size_t i = 0; i < list->size(); ++i) {
                const float d = (*list)[i];
                const std::string where = level.file + ": " + o->path + ": field 'params.destinations[" +
                                          std::to_string(i) + "]': ";
                const int id = static_cast<int>(d);
                if (static_cast<float>(id) != d) throw CatalogueError(where + "must be a whole number");
                const char* file = WalkingZoneLevel(id);
                auto dest = file != nullptr ? levels.find(file) : levels.end();
                if (dest == levels.end() || !HasBusStop(dest->second))
                    throw CatalogueError(where + "zone " + std::to_string(id) +
                                         " is no walking zone with a bus stop to arrive at");
                if (std::find(seen.begin(), seen.end(), id) != seen.end())
                    throw CatalogueError(where + "zone " + std::to_string(id) + " is named twice");
                seen.push_back(id);
            }
        }
    }
}

void RegisterInteriorPrefabs(PrefabRegistry& r) {
    // A bus stop: the shelter with its bench, the stop's manager and the sign post ("BusSign", tagged
    // "BusStop") the player looks at to choose a ride.
    r.Add("BusStop", BuildBusStop).Numbers("destinations").Dynamic();

    // The way into and out of an interior: the house's or the restaurant's passage manager with its two
    // poses (spawn points: where the player stands inside and outside, facing along their rotation).
    r.Add("InteriorPassage", BuildInteriorPassage)
        .String("kind")
        .Required()
        .OneOf({"house", "restaurant"})
        .Ref("inside")
        .Required()
        .Ref("outside")
        .Required()
        .Dynamic();

    // A door of the house, hinged on its left edge (looking along +Z), shut at first; its face is
    // tagged "DoorHouse". The front door (startDoor) waits for the tutorial.
    r.Add("HouseDoor", BuildHouseDoor)
        .Bool("startDoor", false)
        .Number("width", 0.9f)
        .Range(0.3f, 3.0f)
        .Number("height", 2.1f)
        .Range(1.0f, 4.0f)
        .Color("color", Color(0.55f, 0.38f, 0.24f, 1.0f))
        .Dynamic();

    // A room's light under the ceiling.
    r.Add("CeilingLight", BuildCeilingLight).Number("range", 6.0f).Range(0.5f, 50.0f).Dynamic();
}

}  // namespace game
