/*
 * Assembles the traffic objects in code: waypoints and their chains, cars, lights and junctions.
 * Each Build function adds the components and children to a root it is given, while the matching
 * Make function creates that root, places it where a position applies, and calls Build. Parts are
 * wired together by reference as they are made, so a part has to exist before the component that
 * points to it is filled in. Build functions expect a fresh root, as they add components without
 * looking for existing ones.
 */
#include "game/hub/traffic_prefabs.h"

#include "engine/anim/nav_mesh_agent.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hub/car_ai_look_object.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_light_main.h"
#include "game/hub/way_point_manager.h"
#include "game/hub/way_point_script.h"

namespace game {
using namespace engine;

namespace {

// Makes a visible part only: it adds no collider, so the shapes drawn on a car or light pole do
// not change what physics sees. Position and scale are local to `parent`.
GameObject* Shape(PrimitiveType type, const std::string& name, Transform* parent, const Vector3& position,
                  const Vector3& scale, const Color& colour, bool unlit = false) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(type);
    r->material()->SetColor(colour);
    // Unlit parts keep their full colour whatever the scene's lighting; the lamps use this.
    if (unlit) r->material()->shader = "Unlit";
    return go;
}

// A trigger child of the car's body on the traffic trigger layer. Physics tells both the child's
// components and the root's about its overlaps; the root's traffic component takes none of them
// itself (its sensor forwards nodes), so the child's own component is the only one that acts.
GameObject* CarTrigger(const std::string& name, Transform* parent, const Vector3& position) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer = kTrafficTriggerLayer;
    go->transform()->SetLocalPosition(position);
    return go;
}

}  // namespace

WayPointScript* BuildWayPoint(GameObject& root, const WayPointParams& params) {
    root.layer = kTrafficTriggerLayer;
    // The tag is the only thing that separates an AI-change point from a plain waypoint here; both
    // get the same trigger sphere and script.
    root.SetTag(params.aiChange ? kAIChangeTag : kWaypointTag);
    auto* sphere = root.AddComponent<SphereCollider>();
    sphere->SetRadius(params.radius);
    // A trigger, so cars overlap the node and pass through instead of hitting it.
    sphere->SetIsTrigger(true);
    auto* node = root.AddComponent<WayPointScript>();
    node->isRandom = params.isRandom;
    node->isFinish = params.isFinish;
    node->isRotate = params.isRotate;
    node->sideWalk = params.sideWalk;
    node->isDestroy = params.isDestroy;
    return node;
}

WayPointScript* MakeWayPoint(const std::string& name, const Vector3& position, Transform* parent,
                             const WayPointParams& params) {
    GameObject* go = GameObject::Create(name, parent);
    // A world position, so a chain's parent may stand anywhere without shifting its nodes.
    go->transform()->SetPosition(position);
    return BuildWayPoint(*go, params);
}

WayPointManager* BuildWayPointChain(GameObject& root, bool mirror) {
    auto* chain = root.AddComponent<WayPointManager>();
    chain->mirror = mirror;
    return chain;
}

WayPointManager* MakeWayPointChain(const std::string& name, const std::vector<Vector3>& positions,
                                   bool mirror, Transform* parent) {
    // The parent is created first, then the nodes become its children in the order of `positions`,
    // and the manager is added last, when all of them exist. BuildTrafficGrid depends on child i
    // standing at position i.
    GameObject* go = GameObject::Create(name, parent);
    for (size_t i = 0; i < positions.size(); ++i)
        MakeWayPoint(name + "_" + std::to_string(i), positions[i], go->transform());
    return BuildWayPointChain(*go, mirror);
}

std::vector<Color> TrafficCarParams::DefaultColours() {
    return {{0.80f, 0.15f, 0.12f, 1.0f}, {0.15f, 0.35f, 0.80f, 1.0f}, {0.92f, 0.92f, 0.90f, 1.0f},
            {0.95f, 0.45f, 0.10f, 1.0f}, {0.95f, 0.75f, 0.10f, 1.0f}, {0.20f, 0.55f, 0.30f, 1.0f}};
}

CarAIScript* BuildTrafficCar(GameObject& root, const TrafficCarParams& params) {
    using S = TrafficCarShape;
    root.SetTag(kCarTag);
    Transform* t = root.transform();
    auto* body = root.AddComponent<Rigidbody>();
    body->SetMass(1200.0f);
    // With pitch and roll frozen the car cannot tip over, while yaw stays free for steering.
    body->SetConstraints(kFreezeRotationX | kFreezeRotationZ);
    auto* solid = root.AddComponent<BoxCollider>();
    solid->SetSize({S::kWidth, S::kHeight, S::kLength});
    // The root rides kRootHeight above the road, so heights measured from the road have that
    // subtracted. The box's underside ends up 0.05 m above the road, which keeps it from scraping
    // along the floor.
    solid->SetCenter({0.0f, 0.05f + S::kHeight * 0.5f - S::kRootHeight, 0.0f});

    auto* car = root.AddComponent<CarAIScript>();
    car->speed = params.speed;
    car->rotationSpeed = params.rotationSpeed;
    car->point = params.point;
    car->AIcar = params.AIcar;
    car->rayNotWork = params.rayNotWork;
    // Every car gets its own Material objects, so changing one car's paint does not touch
    // another's. An empty colour list leaves `mats` empty.
    for (const Color& c : params.colours) {
        auto m = std::make_shared<Material>("TrafficCarPaint");
        m->SetColor(c);
        car->mats.push_back(std::move(m));
    }

    const Color grey(0.55f, 0.55f, 0.58f, 1.0f);
    // Only the body and cabin renderers go into `changeMeshs`; the windscreen and tyres stay out
    // of it and keep the colours given here.
    car->changeMeshs.emplace_back(
        Shape(PrimitiveType::Cube, "Body", t, {0, 0.15f, 0}, {S::kWidth, 0.8f, S::kLength}, grey)
            ->GetComponent<MeshRenderer>());
    car->changeMeshs.emplace_back(
        Shape(PrimitiveType::Cube, "Cabin", t, {0, 0.85f, -0.2f}, {1.6f, 0.6f, 2.2f}, grey)
            ->GetComponent<MeshRenderer>());
    Shape(PrimitiveType::Cube, "Windscreen", t, {0, 0.85f, 0.92f}, {1.5f, 0.5f, 0.02f},
          {0.2f, 0.25f, 0.3f, 1.0f});
    for (int i = 0; i < 4; ++i) {
        // Even indices take the -x side and the first two take the front, so `wheels` holds front
        // -x, front +x, rear -x, rear +x. Code that picks wheels by index depends on this order.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (S::kWidth * 0.5f - 0.05f);
        const float z = (i < 2 ? 1.0f : -1.0f) * 1.3f;
        GameObject* wheel = GameObject::Create(i < 2 ? "FrontWheel" : "RearWheel", t);
        // The hub sits 0.35 m above the road, half the tyre's 0.7 scale.
        wheel->transform()->SetLocalPosition({x, 0.35f - S::kRootHeight, z});
        GameObject* tyre = Shape(PrimitiveType::Cylinder, "Tyre", wheel->transform(), vec3::zero,
                                 {0.7f, 0.1f, 0.7f}, {0.08f, 0.08f, 0.08f, 1.0f});
        // Lays the cylinder on its side so that its axis runs along x. The turn is on the tyre and
        // not on the wheel object, so the transform stored in `wheels` starts with no rotation of
        // its own.
        tyre->transform()->SetLocalRotation(quat::Euler(0.0f, 0.0f, 90.0f));
        car->wheels.emplace_back(wheel->transform());
    }

    GameObject* ray = GameObject::Create("RayOrigin", t);
    // Starts kRayAhead beyond the solid box's front face, outside the car's own body.
    ray->transform()->SetLocalPosition({0.0f, S::kRayHeight, S::kLength * 0.5f + S::kRayAhead});
    car->rayTransform = ray->transform();

    GameObject* sensor = CarTrigger("Sensor", t, vec3::zero);
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetIsTrigger(true);
    // The sensor is a child with its own collider, so it needs this reference to reach the car it
    // serves.
    sensor->AddComponent<CarAISensor>()->car = car;

    // Half the box's depth is added to the centre, so its near face stays 0.05 m ahead of the
    // bumper whatever depth is asked for. A lookBox.z of 4 puts the centre 2.05 m past the front
    // face, and the box reaches 4.05 m.
    GameObject* look =
        CarTrigger("LookBox", t, {0.0f, 0.3f, S::kLength * 0.5f + 0.05f + params.lookBox.z * 0.5f});
    auto* box = look->AddComponent<BoxCollider>();
    box->SetSize(params.lookBox);
    box->SetIsTrigger(true);
    look->AddComponent<CarAILookObject>();

    // Only these cars get an agent; for the others `nav` is left as it was, so code using it has
    // to allow for that.
    if (params.AIcar) {
        auto* agent = root.AddComponent<NavMeshAgent>();
        // The agent runs 7 above the car's own speed: a params.speed of 10 gives 17.
        agent->speed = params.speed + 7.0f;
        agent->autoBraking = false;
        agent->angularSpeed = 180.0f;
        car->nav = agent;
    }
    return car;
}

CarAIScript* MakeTrafficCar(const std::string& name, const Vector3& position, const Quaternion& rotation,
                            const TrafficCarParams& params) {
    Engine::BuildScope scope(*Engine::current());
    GameObject* go = GameObject::Create(name);
    // Placed before the components are added, so the rigidbody is created at the car's start and
    // not at the origin.
    go->transform()->SetPositionAndRotation(position, rotation);
    return BuildTrafficCar(*go, params);
}

TrafficLight* BuildTrafficLight(GameObject& root, const TrafficLightParams& params) {
    Transform* t = root.transform();
    Shape(PrimitiveType::Cylinder, "Pole", t, {0, 2.0f, 0}, {0.15f, 2.0f, 0.15f},
          {0.25f, 0.25f, 0.27f, 1.0f});
    Shape(PrimitiveType::Cube, "Head", t, {0, 3.6f, 0}, {0.5f, 1.4f, 0.4f}, {0.12f, 0.12f, 0.12f, 1.0f});
    auto* light = root.AddComponent<TrafficLight>();
    light->lightState = params.lightState;
    const Color colours[3] = {
        {1.0f, 0.1f, 0.05f, 1.0f}, {1.0f, 0.75f, 0.05f, 1.0f}, {0.1f, 1.0f, 0.2f, 1.0f}};
    const char* names[3] = {"RedLamp", "YellowLamp", "GreenLamp"};
    // Lamps are added in the order of TrafficLightState, since ChangeLights lights the one whose
    // index equals the state. They hang at heights 4.05, 3.60 and 3.15, red on top.
    for (int i = 0; i < 3; ++i)
        light->lights.emplace_back(Shape(PrimitiveType::Sphere, names[i], t,
                                         {0, 4.05f - 0.45f * static_cast<float>(i), 0.22f}, Vector3(0.32f),
                                         colours[i], true));

    GameObject* block = GameObject::Create("Block", t);
    // The tag and the trigger flag go together: the tag marks the blocker as a traffic light, and
    // the trigger makes it detectable without being solid.
    block->SetTag(kTrafficLightTag);
    block->transform()->SetLocalPosition(params.blockPosition);
    auto* trigger = block->AddComponent<BoxCollider>();
    trigger->SetSize(params.blockSize);
    trigger->SetIsTrigger(true);
    light->block = block;
    // The painted stop line stays when the blocker drops.
    Shape(PrimitiveType::Cube, "StopLine", t, {params.blockPosition.x, 0.03f, params.blockPosition.z},
          {params.blockSize.x, 0.02f, 0.3f}, {0.95f, 0.95f, 0.95f, 1.0f});
    // Blocker and lamps are matched to the starting state here, because the light itself changes
    // them only at its next step. ChangeLights has to come after the lamps are in the list.
    block->SetActive(params.lightState != TrafficLightState::GreenLight);
    light->ChangeLights();
    return light;
}

TrafficLight* MakeTrafficLight(const std::string& name, const Vector3& position, const Quaternion& rotation,
                               const TrafficLightParams& params) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(position, rotation);
    return BuildTrafficLight(*go, params);
}

TrafficLightMain* BuildTrafficJunction(GameObject& root, const std::vector<TrafficLight*>& lights,
                                       int activeLight) {
    auto* junction = root.AddComponent<TrafficLightMain>();
    // List order is the order in which the lights get green, and `activeLight` indexes it. The
    // lights' links back to the junction are not set here but in TrafficLightMain::Start.
    for (TrafficLight* l : lights) junction->lights.emplace_back(l);
    junction->activeLight = activeLight;
    return junction;
}

TrafficLightMain* MakeTrafficJunction(const std::string& name, const std::vector<TrafficLight*>& lights,
                                      int activeLight) {
    return BuildTrafficJunction(*GameObject::Create(name), lights, activeLight);
}

}  // namespace game
