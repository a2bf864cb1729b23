#include "game/scenes/traffic_demo_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/render_settings.h"
#include "game/core/event_manager.h"
#include "game/core/scene_indices.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_light_main.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_manager.h"
#include "game/hub/way_point_script.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/startup_scenes.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;

namespace {

constexpr float kNodeHeight = TrafficCarShape::kRootHeight;
const Color kRoad(0.24f, 0.24f, 0.26f, 1.0f);

// Leaves the demo for the main menu on Esc, as the on-screen button does.
class LeaveOnEscape : public Behaviour {
public:
    Ref<EventManager> events;
    void Update() override {
        if (!Input::GetKeyDown(KeyCode::Escape)) return;
        if (EventManager* e = events.get()) e->ChangeScene(kMainMenuScene);
    }
};

struct Node {
    float x, z;
    bool corner = false;
};

// A rectangle's nodes every `step` metres, corners marked, starting at (x0, z0) and going first
// along x toward x1, then along z toward z1.
std::vector<Node> Loop(float x0, float z0, float x1, float z1, float step) {
    std::vector<Node> out;
    auto side = [&](float ax, float az, float bx, float bz) {
        const float len = std::max(std::abs(bx - ax), std::abs(bz - az));
        const int n = std::max(1, static_cast<int>(std::lround(len / step)));
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(n);
            out.push_back({ax + (bx - ax) * t, az + (bz - az) * t, i == 0});
        }
    };
    side(x0, z0, x1, z0);
    side(x1, z0, x1, z1);
    side(x1, z1, x0, z1);
    side(x0, z1, x0, z0);
    return out;
}

// The chain's nodes as children, and a road strip under every leg.
std::vector<WayPointScript*> Chain(const std::string& name, const std::vector<Node>& nodes, bool agentNodes,
                                   float roadWidth) {
    GameObject* root = GameObject::Create(name);
    BuildWayPointChain(*root);
    std::vector<WayPointScript*> out;
    for (size_t i = 0; i < nodes.size(); ++i) {
        WayPointParams p;
        p.isRotate = nodes[i].corner;
        p.aiChange = agentNodes;
        out.push_back(MakeWayPoint(name + "_" + std::to_string(i), {nodes[i].x, kNodeHeight, nodes[i].z},
                                   root->transform(), p));
        const Node& a = nodes[i];
        const Node& b = nodes[(i + 1) % nodes.size()];
        const Vector3 mid((a.x + b.x) * 0.5f, 0.01f, (a.z + b.z) * 0.5f);
        const float len = std::hypot(b.x - a.x, b.z - a.z) + roadWidth;
        GameObject* strip =
            kit::Primitive(PrimitiveType::Cube, name + "_road", mid, {roadWidth, 0.02f, len}, kRoad);
        strip->transform()->SetRotation(quat::LookRotation({b.x - a.x, 0.0f, b.z - a.z}));
    }
    return out;
}

CarAIScript* CarAt(const std::string& name, const std::vector<WayPointScript*>& chain, size_t at,
                   TrafficCarParams params) {
    WayPointScript* here = chain[at];
    WayPointScript* next = chain[(at + 1) % chain.size()];
    params.point = next;
    Vector3 look = next->position() - here->position();
    look.y = 0.0f;
    return MakeTrafficCar(name, here->position(), quat::LookRotation(look), params);
}

void Junction(WayPointScript* junction, std::vector<WayPointScript*> branches) {
    junction->isRandom = true;
    for (WayPointScript* b : branches) junction->randomPoints.emplace_back(b);
}

}  // namespace

void BuildTrafficDemoScene() {
    kit::MainCamera({0, 42, -62}, {0, 0, -2});
    kit::Sun({55, -30, 0});
    RenderSettings::skybox = RenderSettings::DefaultSkybox();
    kit::Ground(220.0f);
    // The cars' bodies rest on this for their first second.
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({220, 1, 220});

    // Two one-way loops whose inner sides (x = -10 and x = 10) both run north.
    std::vector<WayPointScript*> west = Chain("WestLoop", Loop(-50, -20, -10, 20, 10), false, 5.0f);
    std::vector<WayPointScript*> east = Chain("EastLoop", Loop(50, -20, 10, 20, 10), false, 5.0f);
    // West (-10, 10) may cross to the east loop's corner (10, 20); the east loop's corner (10, -20)
    // may cross to the west loop's (-10, -10), before the lights.
    Junction(west[7], {west[8], east[8]});
    Junction(east[4], {east[5], west[5]});
    for (const auto& [from, to] : {std::pair{west[7], east[8]}, std::pair{east[4], west[5]}}) {
        const Vector3 a = from->position(), b = to->position();
        GameObject* strip = kit::Primitive(PrimitiveType::Cube, "CrossingRoad",
                                           {(a.x + b.x) * 0.5f, 0.012f, (a.z + b.z) * 0.5f},
                                           {4.0f, 0.02f, vec3::Distance(a, b)}, kRoad);
        strip->transform()->SetRotation(quat::LookRotation({b.x - a.x, 0.0f, b.z - a.z}));
    }

    // The lights stop both north-bound sides at z = -4; they take turns.
    TrafficLightParams westParams;
    westParams.blockPosition = {-3.5f, 1.0f, 0.0f};
    TrafficLight* westLight =
        MakeTrafficLight("WestLight", {-13.5f, 0, -4}, quat::Euler(0, 180, 0), westParams);
    TrafficLightParams eastParams;
    eastParams.blockPosition = {3.5f, 1.0f, 0.0f};
    TrafficLight* eastLight =
        MakeTrafficLight("EastLight", {13.5f, 0, -4}, quat::Euler(0, 180, 0), eastParams);
    MakeTrafficJunction("Junction", {westLight, eastLight}, 0);

    // The outer ring: agent nodes, driven by the agent car and the box-held car.
    std::vector<WayPointScript*> ring = Chain("OuterRing", Loop(-62, -32, 62, 32, 12.4f), true, 5.0f);

    TrafficCarParams car;
    car.speed = 2.0f;
    car.rotationSpeed = 4.0f;
    CarAt("TrafficCar0", west, 0, car);
    CarAt("TrafficCar1", west, 4, car);
    CarAt("TrafficCar2", west, 11, car);
    CarAt("TrafficCar3", east, 1, car);
    CarAt("TrafficCar4", east, 9, car);
    TrafficCarParams held = car;
    held.rayNotWork = true;
    CarAt("BoxHeldCar", ring, 0, held);
    TrafficCarParams agent = car;
    agent.AIcar = true;
    CarAt("AgentCar", ring, 15, agent);

    GameObject* canvas = ui::Canvas("Canvas");
    ui::Label(canvas->transform(), "Title", {{0.0f, 1.0f}, {200, -40}, {380, 50}}, -1, 28, "Demo: traffic");
    auto* events = GameObject::Create("EventManager")->AddComponent<EventManager>();
    ui::Button(canvas->transform(), "MainMenuButton", {{1.0f, 0.0f}, {-130, 60}, {220, 60}}, kTextMainMenu,
               events, [events] { events->ChangeScene(kMainMenuScene); });
    GameObject::Create("LeaveOnEscape")->AddComponent<LeaveOnEscape>()->events = events;
}

}  // namespace game
