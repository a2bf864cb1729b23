// The company base's prefabs. A plot's pad is 26 m wide and 34 m deep, its front (the sign, the
// showcase camera) toward the plot's -Z; a fence section runs along its local X, centred, and its
// collider is as tall as the highest level, so raising the fence never changes where one can walk.
#include "game/scenes/base_prefabs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/company/base_manager.h"
#include "game/scenes/level_file.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

constexpr float kPadWidth = 26.0f;  // metres, along X
constexpr float kPadDepth = 34.0f;  // metres, along Z
constexpr float kFenceHeight = 2.4f;
constexpr float kShowcaseFieldOfView = 50.0f;

// Callers give the centre of the shape, so a box that stands on the ground has its y at half its
// height: the office tower is 32 m high at y 16. For a cylinder the y scale is half the height, so
// a fuel tank with scale 4 at y 4 reaches from 0 to 8 m.
GameObject* Block(Transform* parent, const std::string& name, Vector3 position, Vector3 scale, Color color,
                  PrimitiveType type = PrimitiveType::Cube) {
    return kit::Primitive(type, name, position, scale, color, parent);
}

// A log or a pipe lying along X (the cylinder primitive stands along Y, 1 m across and 2 m long).
void Lying(Transform* parent, const std::string& name, Vector3 position, float diameter, float length,
           Color color) {
    // The length goes into the Y scale, halved for the 2 m primitive: a 10 m log gets 5. The
    // quarter turn about Z below then lays that axis along X.
    GameObject* go =
        Block(parent, name, position, {diameter, length * 0.5f, diameter}, color, PrimitiveType::Cylinder);
    go->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

// Fills the building object with the shapes of one look, in plot coordinates with the front toward
// -Z. The shapes keep inside the pad, 13 m to either side and 17 m to front and back. A name
// without a branch ends in the last else and becomes the machinery hall, so a new look needs a
// branch here as well as its entry in kBaseLooks, which the level file's value is checked against.
void BuildLook(Transform* b, const std::string& look) {
    const Color concrete(0.62f, 0.62f, 0.6f, 1), steel(0.5f, 0.55f, 0.6f, 1), dark(0.2f, 0.22f, 0.25f, 1);
    if (look == "OfficeTower") {
        Block(b, "Tower", {0, 16, 4}, {14, 32, 14}, Color(0.42f, 0.55f, 0.68f, 1));
        Block(b, "Crown", {0, 32.5f, 4}, {15, 1, 15}, dark);
        // The tower's front face is at z = 4 - 7 = -3. This box spans -3.25 to -2.95, so it stands
        // proud of the wall instead of sharing its plane, which would flicker. The dock and roller
        // doors further down use the same trick.
        Block(b, "Entrance", {0, 1.6f, -3.1f}, {4, 3.2f, 0.3f}, Color(0.85f, 0.75f, 0.3f, 1));
    } else if (look == "BuildersYard") {
        Block(b, "Shed", {-5, 2.5f, 10}, {12, 5, 8}, concrete);
        // Two rows of three: i % 3 picks the column and the integer division i / 3 the row, so i =
        // 4 lands at x 5, z -5.
        for (int i = 0; i < 6; ++i)
            Block(b, "Bricks" + std::to_string(i),
                  {2.0f + 3.0f * static_cast<float>(i % 3), 0.6f, -2.0f - 3.0f * static_cast<float>(i / 3)},
                  {2, 1.2f, 2}, Color(0.7f, 0.33f, 0.25f, 1));
        // Centred at ground level, so the upper half shows as a heap 1.25 m high.
        Block(b, "Sand", {-6, 0, -6}, {6, 2.5f, 6}, Color(0.85f, 0.75f, 0.5f, 1), PrimitiveType::Sphere);
    } else if (look == "TimberYard") {
        Block(b, "Shed", {0, 3, 11}, {14, 6, 8}, Color(0.45f, 0.32f, 0.2f, 1));
        // Three stacks 4 m apart, three logs high. Layers rise by 0.9 m while a log is 1 m thick,
        // so the logs sink slightly into each other and no gap shows.
        for (int s = 0; s < 3; ++s)
            for (int l = 0; l < 3; ++l)
                Lying(b, "Log" + std::to_string(s * 3 + l),
                      {0, 0.5f + 0.9f * static_cast<float>(l), -8.0f + 4.0f * static_cast<float>(s)}, 1.0f,
                      10.0f, Color(0.6f, 0.45f, 0.28f, 1));
    } else if (look == "FuelTanks") {
        for (int i = 0; i < 3; ++i)
            Block(b, "Tank" + std::to_string(i), {-8.0f + 8.0f * static_cast<float>(i), 4, 6}, {6, 4, 6},
                  Color(0.9f, 0.9f, 0.88f, 1), PrimitiveType::Cylinder);
        Lying(b, "Pipe", {0, 1, 1}, 0.5f, 20.0f, steel);
        Block(b, "PumpHouse", {0, 1.5f, -9}, {6, 3, 4}, Color(0.8f, 0.2f, 0.15f, 1));
    } else if (look == "ColdStore") {
        Block(b, "Store", {0, 4, 4}, {20, 8, 20}, Color(0.93f, 0.95f, 0.97f, 1));
        // 0.2 m wider than the store, so it stands out 0.1 m on each side and isn't hidden in the
        // wall.
        Block(b, "Band", {0, 7, 4}, {20.2f, 1, 20.2f}, Color(0.2f, 0.45f, 0.85f, 1));
        for (int i = 0; i < 3; ++i)
            Block(b, "Dock" + std::to_string(i), {-6.0f + 6.0f * static_cast<float>(i), 1.8f, -6.05f},
                  {3.5f, 3.6f, 0.2f}, dark);
    } else if (look == "Household") {
        Block(b, "Warehouse", {0, 4.5f, 3}, {22, 9, 24}, Color(0.86f, 0.8f, 0.68f, 1));
        for (int i = 0; i < 3; ++i)
            Block(b, "RollerDoor" + std::to_string(i), {-7.0f + 7.0f * static_cast<float>(i), 2.2f, -9.05f},
                  {4.5f, 4.4f, 0.2f}, steel);
    } else if (look == "Packhouse") {
        Block(b, "Hall", {0, 2.5f, 6}, {22, 5, 14}, Color(0.9f, 0.88f, 0.8f, 1));
        Block(b, "Awning", {0, 4.5f, -4}, {22, 0.3f, 6}, Color(0.25f, 0.6f, 0.3f, 1));
        for (int i = 0; i < 8; ++i)
            Block(b, "Crate" + std::to_string(i), {-9.0f + 2.5f * static_cast<float>(i), 0.5f, -4},
                  {1.2f, 1, 1.2f}, i % 2 == 0 ? Color(0.3f, 0.65f, 0.25f, 1) : Color(0.95f, 0.55f, 0.15f, 1));
    } else {  // MachineryHall
        Block(b, "Hall", {0, 5, 8}, {22, 10, 16}, steel);
        Block(b, "LegLeft", {-10, 4.5f, -6}, {0.8f, 9, 0.8f}, Color(0.95f, 0.75f, 0.1f, 1));
        Block(b, "LegRight", {10, 4.5f, -6}, {0.8f, 9, 0.8f}, Color(0.95f, 0.75f, 0.1f, 1));
        Block(b, "Gantry", {0, 9.5f, -6}, {21, 1, 1}, Color(0.95f, 0.75f, 0.1f, 1));
        // Reaches from 4 to 9 m, where the gantry's underside is, and shares its x and z with the
        // machine below it.
        Block(b, "Hook", {2, 6.5f, -6}, {0.3f, 5, 0.3f}, dark);
        Block(b, "Machine", {2, 1.2f, -6}, {4, 2.4f, 3}, Color(0.3f, 0.4f, 0.35f, 1));
    }
}

// An inactive camera (never the main one) that draws over the office view while it shows.
GameObject* ShowcaseCamera(GameObject& go, float fieldOfView) {
    // The depth of 1 is what puts this view over a camera of lower depth. The object is switched
    // off here, so whoever wants the shot must activate it and switch it off again afterwards.
    auto* cam = go.AddComponent<Camera>();
    cam->fieldOfView = fieldOfView;
    cam->depth = 1.0f;
    cam->farClipPlane = 600.0f;
    go.SetActive(false);
    return &go;
}

// Builds one fence level as a child object of the section, centred on its origin. Level 0 is posts
// with wires, level 1 a see-through mesh, and the last branch a palisade with lamps.
GameObject* FenceLevel(Transform* section, int level, float length) {
    GameObject* root = GameObject::Create("Level" + std::to_string(level), section);
    Transform* t = root->transform();
    // Rounding up keeps the gaps at 2.5 m or less, and the extra post closes the far end: 12 m
    // gives 5 gaps, 6 posts and a step of 2.4 m. At least two posts keep the division below from
    // dividing by zero.
    const int posts = std::max(2, static_cast<int>(std::ceil(length / 2.5f)) + 1);
    const float step = length / static_cast<float>(posts - 1);
    const float postHeight = level == 0 ? 1.2f : level == 1 ? 2.0f : kFenceHeight;
    const Color post = level == 2 ? Color(0.12f, 0.25f, 0.16f, 1) : Color(0.45f, 0.47f, 0.5f, 1);
    for (int i = 0; i < posts; ++i) {
        const float x = -length * 0.5f + step * static_cast<float>(i);
        Block(t, "Post" + std::to_string(i), {x, postHeight * 0.5f, 0}, {0.1f, postHeight, 0.1f}, post);
    }
    if (level == 0) {
        // The wires hang at 0.4, 0.78 and 1.16 m, just under the 1.2 m post tops.
        for (int w = 0; w < 3; ++w)
            Block(t, "Wire" + std::to_string(w), {0, 0.4f + 0.38f * static_cast<float>(w), 0},
                  {length, 0.03f, 0.02f}, Color(0.6f, 0.6f, 0.62f, 1));
    } else if (level == 1) {
        Block(t, "Mesh", {0, 1.0f, 0}, {length, 1.9f, 0.03f}, Color(0.55f, 0.6f, 0.62f, 0.55f));
    } else {
        Block(t, "Palisade", {0, 1.15f, 0}, {length, 2.3f, 0.12f}, Color(0.15f, 0.3f, 0.2f, 1));
        // About one lamp per 8 m, each in the middle of its equal share of the length: 25 m gives
        // 3 lamps at x -8.33, 0 and 8.33.
        const int lamps = std::max(1, static_cast<int>(length / 8.0f));
        for (int i = 0; i < lamps; ++i) {
            const float x =
                -length * 0.5f + length * (static_cast<float>(i) + 0.5f) / static_cast<float>(lamps);
            GameObject* lamp = Block(t, "Lamp" + std::to_string(i), {x, kFenceHeight + 0.15f, 0},
                                     Vector3(0.3f), Color(1.0f, 0.9f, 0.6f, 1), PrimitiveType::Sphere);
            lamp->GetComponent<MeshRenderer>()->material()->shader = "Unlit";
        }
    }
    // A new section starts with its lowest level showing and the others hidden.
    root->SetActive(level == 0);
    return root;
}

}  // namespace

void RegisterBasePrefabs(PrefabRegistry& r) {
    r.Add("BasePlot",
          [](PrefabContext& ctx) {
              GameObject& root = ctx.object();
              Transform* t = root.transform();
              Block(t, "Pad", {0, 0.03f, 0}, {kPadWidth, 0.06f, kPadDepth}, Color(0.55f, 0.55f, 0.53f, 1));
              Block(t, "SignPost", {-kPadWidth * 0.5f + 2, 1.0f, -kPadDepth * 0.5f}, {0.15f, 2, 0.15f},
                    Color(0.3f, 0.3f, 0.32f, 1));
              Block(t, "Sign", {-kPadWidth * 0.5f + 2, 2.2f, -kPadDepth * 0.5f}, {2.4f, 1.0f, 0.08f},
                    Color(0.95f, 0.75f, 0.2f, 1))
                  ->GetComponent<MeshRenderer>()
                  ->material()
                  ->shader = "Unlit";
              GameObject* building = GameObject::Create("Building", t);
              BuildLook(building->transform(), ctx.String("look"));
              // Hidden after it is built; the plot component gets the reference below, through
              // which it can be shown later.
              building->SetActive(false);
              GameObject* camera = GameObject::Create("ShowcaseCamera", t);
              camera->transform()->SetLocalPosition({0, 14, -28});
              ShowcaseCamera(*camera, kShowcaseFieldOfView);
              // The aim is 4 m above the plot's middle, turned into world space so that the camera
              // still faces its own plot when the plot is moved or rotated. The camera's position
              // has to be set first, because the direction is worked out from it.
              camera->transform()->LookAt(t->TransformPoint(Vector3(0, 4, 0)));
              auto* plot = root.AddComponent<BasePlot>();
              plot->id = ctx.Int("id");
              plot->building = building;
              plot->showcaseCamera = camera;
          })
        .Int("id")
        .Required()
        .Range(0, 7)
        .String("look")
        .Required()
        .OneOf(std::vector<std::string>(std::begin(kBaseLooks), std::end(kBaseLooks)))
        .Dynamic();

    r.Add("FenceSection",
          [](PrefabContext& ctx) {
              GameObject& root = ctx.object();
              const float length = ctx.Number("length");
              auto* box = root.AddComponent<BoxCollider>();
              box->SetSize({length, kFenceHeight, 0.3f});
              // Half the height, so that the box stands on the ground and spans 0 to 2.4 m.
              box->SetCenter({0, kFenceHeight * 0.5f, 0});
              auto* fence = root.AddComponent<FenceMain>();
              // Added in rising order from 0, so an index into fences is the fence level itself.
              for (int level = 0; level <= BaseManager::kTopFenceLevel; ++level)
                  fence->fences.emplace_back(FenceLevel(root.transform(), level, length));
          })
        .Number("length")
        .Required()
        .Range(10.0f, 25.0f)
        .Dynamic();

    r.Add("ShowcaseCamera",
          [](PrefabContext& ctx) {
              GameObject* go = ShowcaseCamera(ctx.object(), ctx.Number("fieldOfView"));
              // Without a lookAt the camera keeps the rotation its object already has.
              if (ctx.Has("lookAt")) go->transform()->LookAt(ctx.Vector("lookAt"));
          })
        .Number("fieldOfView", kShowcaseFieldOfView)
        .Range(1.0f, 179.0f)
        .Vector("lookAt")
        .Dynamic();
}

// Makes three tests that together prove the set complete: an id must be in range, it must not
// repeat, and the number of ids must equal the number of buildings. The first bad plot ends the
// check with a message naming the level file and the plot.
void CheckBasePlots(const LevelFile& level, int buildingCount) {
    std::map<int, std::string> seen;
    for (const LevelObject* o : level.All()) {
        if (o->prefab != "BasePlot") continue;
        auto it = o->params.find("id");
        // A missing id, or one that isn't an int, becomes -1 and so fails the range test below.
        const int id =
            it != o->params.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -1;
        if (id < 0 || id >= buildingCount)
            throw CatalogueError(level.file + ": " + o->path + ": field 'params.id': " + std::to_string(id) +
                                 " is no building of data/base.json (0.." +
                                 std::to_string(buildingCount - 1) + ")");
        // emplace leaves an existing entry alone, so seen[id] in the message is still the path of
        // the first plot with this id.
        if (!seen.emplace(id, o->path).second)
            throw CatalogueError(level.file + ": " + o->path + ": field 'params.id': building " +
                                 std::to_string(id) + " already has its plot at " + seen[id]);
    }
    // The ids are distinct and in range by now, so an equal count means none is missing; 7 plots
    // for 8 buildings throws here.
    if (static_cast<int>(seen.size()) != buildingCount)
        throw CatalogueError(level.file + ": needs a BasePlot for each of the " +
                             std::to_string(buildingCount) + " buildings of data/base.json, has " +
                             std::to_string(seen.size()));
}

}  // namespace game
