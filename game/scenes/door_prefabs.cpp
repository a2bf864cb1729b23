// The walking hub's doors, their keys and the openable furniture (drawers and cupboards).
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion_portal.h"
#include "game/hub/door_controller.h"
#include "game/hub/move_object_controller.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

constexpr float kDoorOpenAngle = 95.0f;   // degrees
constexpr float kDoorSwing = 1.0f;        // seconds
constexpr float kJamAngle = 3.0f;         // degrees of the rattle
constexpr float kJamLength = 0.4f;        // seconds
constexpr float kPartMove = 0.4f;         // seconds a drawer or cupboard door takes
constexpr float kDrawerTravel = 0.35f;    // metres
constexpr float kCupboardSwing = 100.0f;  // degrees
constexpr float kLeafThickness = 0.06f;   // metres
constexpr float kMinSide = 0.2f;          // metres: the smallest furniture side that holds a part

// The three clips every door plays; its leaf hangs on the child "Hinge".
std::shared_ptr<const TweenClip> DoorClip(const char* name) {
    static const auto open = [] {
        auto c = std::make_shared<TweenClip>(DoorController::kOpenClip);
        c->Rotate("Hinge", {0, 0, 0}, {0, kDoorOpenAngle, 0}, 0.0f, kDoorSwing);
        return c;
    }();
    static const auto close = [] {
        auto c = std::make_shared<TweenClip>(DoorController::kCloseClip);
        c->Rotate("Hinge", {0, kDoorOpenAngle, 0}, {0, 0, 0}, 0.0f, kDoorSwing);
        return c;
    }();
    static const auto jam = [] {
        auto c = std::make_shared<TweenClip>(DoorController::kJamClip);
        const float q = kJamLength / 4.0f;
        c->Add("Hinge", TweenProperty::RotationY,
               {{0, 0}, {q, kJamAngle}, {2 * q, 0}, {3 * q, kJamAngle}, {4 * q, 0}});
        return c;
    }();
    std::string_view n = name;
    return n == DoorController::kOpenClip ? open : n == DoorController::kCloseClip ? close : jam;
}

BoxCollider* AddBox(GameObject& go, Vector3 size, Vector3 centre, bool trigger) {
    auto* box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
    box->SetIsTrigger(trigger);
    return box;
}

void BuildDoor(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    const float w = ctx.Number("width"), h = ctx.Number("height"), depth = ctx.Number("zoneDepth");
    // On the Default layer, so the look ray meets the zone from outside and the shut door from inside.
    go.SetTag("LodDoor");
    go.layer = Layers::kDefault;
    auto* door = go.AddComponent<DoorController>();
    door->keyNeeded = ctx.Bool("keyNeeded");
    auto* anim = go.AddComponent<Animation>();
    anim->playAutomatically = false;
    for (const char* clip : {DoorController::kOpenClip, DoorController::kCloseClip, DoorController::kJamClip})
        anim->AddClip(DoorClip(clip));
    door->doorAnim = anim;
    door->doorCollider = AddBox(go, {w, h, kLeafThickness * 2}, {0, h * 0.5f, 0}, false);
    AddBox(go, {w + 0.4f, h, depth * 2.0f}, {0, h * 0.5f, 0}, true);
    GameObject* hinge = GameObject::Create("Hinge", go.transform());
    hinge->transform()->SetLocalPosition({-w * 0.5f, 0, 0});
    kit::Primitive(PrimitiveType::Cube, "Leaf", {w * 0.5f, h * 0.5f, 0}, {w, h, kLeafThickness},
                   ctx.Color("color"), hinge->transform());
    if (ctx.Bool("portal")) {
        auto* portal = go.AddComponent<OcclusionPortal>();
        portal->open = false;
        door->op = portal;
    }
    ctx.Link("keyObject", [door](GameObject& key) { door->keyObject = &key; });
}

void BuildDoorKey(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    // On the look ray's ignored layer: it is walked into, never looked at.
    go.layer = Layers::kIgnoreRaycast;
    auto* key = go.AddComponent<KeyController>();
    key->keyCollider = AddBox(go, Vector3(1.0f), {0, 0.5f, 0}, true);
    const Color brass(0.85f, 0.7f, 0.25f, 1.0f);
    kit::Primitive(PrimitiveType::Cylinder, "Bow", {-0.09f, 0.02f, 0}, {0.08f, 0.01f, 0.08f}, brass,
                   go.transform());
    kit::Primitive(PrimitiveType::Cube, "Shaft", {0.03f, 0.02f, 0}, {0.16f, 0.02f, 0.025f}, brass,
                   go.transform());
    kit::Primitive(PrimitiveType::Cube, "Bit", {0.09f, 0.02f, 0.025f}, {0.03f, 0.02f, 0.04f}, brass,
                   go.transform());
    const std::string path = ctx.path();
    ctx.Link("DC", [key, path](GameObject& target) {
        key->DC = target.GetComponent<DoorController>();
        if (!key->DC) Debug::LogError(path + ": field 'params.DC': " + target.name + " is not a Door");
    });
}

// The furniture's machine: a bool per part and a layer per part, so parts move independently.
std::shared_ptr<AnimatorController> FurnitureMachine(bool drawers, const std::vector<Vector3>& closed,
                                                     const std::vector<float>& swing) {
    auto c = std::make_shared<AnimatorController>();
    for (size_t i = 0; i < closed.size(); ++i)
        c->AddParameter(MoveObjectController::PartBool(static_cast<int>(i) + 1), AnimatorParameterType::Bool);
    c->AddState("Idle", nullptr);
    for (size_t i = 0; i < closed.size(); ++i) {
        const std::string part = "Part" + std::to_string(i + 1);
        const std::string b = MoveObjectController::PartBool(static_cast<int>(i) + 1);
        auto open = std::make_shared<TweenClip>("Open");
        auto close = std::make_shared<TweenClip>("Close");
        if (drawers) {
            Vector3 out = closed[i] + Vector3(0, 0, kDrawerTravel);
            open->Move(part, closed[i], out, 0.0f, kPartMove);
            close->Move(part, out, closed[i], 0.0f, kPartMove);
        } else {
            open->Rotate(part, {0, 0, 0}, {0, swing[i], 0}, 0.0f, kPartMove);
            close->Rotate(part, {0, swing[i], 0}, {0, 0, 0}, 0.0f, kPartMove);
        }
        c->AddLayer(part)
            .AddState("Closed", nullptr)
            .AddState("Open", open)
            .AddState("Close", close)
            .AddBoolTransition("Closed", "Open", b, true)
            .AddBoolTransition("Close", "Open", b, true)
            .AddBoolTransition("Open", "Close", b, false);
    }
    return c;
}

void BuildFurniture(PrefabContext& ctx) {
    GameObject& go = ctx.object();
    const bool drawers = ctx.String("style") == "drawers";
    const int parts = ctx.Int("parts");
    Vector3 size = ctx.Vector("size");
    if (!(size.x >= kMinSide && size.y >= kMinSide && size.z >= kMinSide)) {
        Debug::LogWarning(ctx.path() + ": field 'params.size': each side must be at least 0.2 m; using 0.2");
        size = {std::max(size.x, kMinSide), std::max(size.y, kMinSide), std::max(size.z, kMinSide)};
    }
    const float reach = ctx.Number("reachRange");
    const Color wood = ctx.Color("color");
    go.layer = Layers::kIgnoreRaycast;
    auto* controller = go.AddComponent<MoveObjectController>();
    controller->reachRange = reach;
    controller->startTraining = ctx.Bool("startTraining");
    // The zone reaches as far as the player can reach from any side.
    AddBox(go, {size.x + 2 * reach, size.y + 1.0f, size.z + 2 * reach}, {0, size.y * 0.5f, 0}, true);

    GameObject* carcass = GameObject::Create("Carcass", go.transform());
    kit::Primitive(PrimitiveType::Cube, "Body", {0, size.y * 0.5f, 0}, size, wood, carcass->transform());
    AddBox(*carcass, size, {0, size.y * 0.5f, 0}, false);

    const Color front(wood.r * 1.2f, wood.g * 1.2f, wood.b * 1.2f, 1.0f);
    const float faceZ = size.z * 0.5f + 0.02f;
    std::vector<Vector3> closed;
    std::vector<float> swing;
    for (int i = 0; i < parts; ++i) {
        GameObject* part = GameObject::Create("Part" + std::to_string(i + 1), go.transform());
        part->layer = kInteractRaycastLayer;
        part->AddComponent<MoveableObject>()->objectNumber = i + 1;
        Vector3 pos, face, centre;
        if (drawers) {
            // Stacked from the top, each the carcass's width.
            const float ph = size.y / static_cast<float>(parts);
            pos = {0, size.y - ph * (static_cast<float>(i) + 0.5f), faceZ};
            face = {size.x - 0.06f, ph - 0.04f, 0.04f};
            centre = {0, 0, 0};
            kit::Primitive(PrimitiveType::Cube, "Handle", {0, 0, 0.04f}, {0.16f, 0.03f, 0.03f},
                           Color(0.2f, 0.2f, 0.2f, 1.0f), part->transform())
                ->layer = kInteractRaycastLayer;
            swing.push_back(0.0f);
        } else {
            // Doors side by side; the left half swing on their left edge, the rest on their right.
            const float pw = size.x / static_cast<float>(parts);
            const bool left = (i + 1) * 2 <= parts || parts == 1;
            const float x0 = -size.x * 0.5f + pw * static_cast<float>(i);
            pos = {left ? x0 : x0 + pw, size.y * 0.5f, faceZ};
            face = {pw - 0.03f, size.y - 0.06f, 0.03f};
            centre = {left ? pw * 0.5f : -pw * 0.5f, 0, 0};
            swing.push_back(left ? -kCupboardSwing : kCupboardSwing);
        }
        part->transform()->SetLocalPosition(pos);
        kit::Primitive(PrimitiveType::Cube, "Front", centre, face, front, part->transform())->layer =
            kInteractRaycastLayer;
        AddBox(*part, face, centre, false);
        closed.push_back(pos);
    }
    if (controller->startTraining) go.AddComponent<MoveableObject>()->objectNumber = 1;
    auto* animator = go.AddComponent<Animator>();
    animator->SetController(FurnitureMachine(drawers, closed, swing));
    controller->anim = animator;
}

}  // namespace

void RegisterDoorPrefabs(PrefabRegistry& r) {
    // A door that opens and closes on the action key, optionally only with its key. Its leaf hangs
    // on its left edge; the opening faces the object's Z axis, with a zone `zoneDepth` deep either side.
    r.Add("Door", BuildDoor)
        .Bool("keyNeeded")
        .Ref("keyObject")
        .Number("width", 1.0f)
        .Range(0.5f, 4.0f)
        .Number("height", 2.1f)
        .Range(1.5f, 5.0f)
        .Number("zoneDepth", 1.2f)
        .Range(0.3f, 5.0f)
        .Bool("portal")
        .Color("color", Color(0.45f, 0.3f, 0.18f, 1.0f))
        .Dynamic();

    // A door's key lying in the open: walking into its 1 m box picks it up.
    r.Add("DoorKey", BuildDoorKey).Ref("DC").Required().Dynamic();

    // A chest of drawers or a cupboard with 1 to 4 parts that open on the action key; its front
    // faces the object's +Z.
    r.Add("Furniture", BuildFurniture)
        .String("style", "drawers")
        .OneOf({"drawers", "cupboard"})
        .Int("parts", 3)
        .Range(1, 4)
        .Vector("size", Vector3(0.9f, 1.0f, 0.5f))
        .Number("reachRange", 1.8f)
        .Range(0.5f, 10.0f)
        .Bool("startTraining")
        .Color("color", Color(0.5f, 0.34f, 0.2f, 1.0f))
        .Dynamic();
}

}  // namespace game
