/*
 * Generates a whole traffic scene from a car count: the count gives the loops, the loops give the
 * rows, and the rows size the floor. Each loop then gets its node chain and its cars, and chosen
 * loops get a light. Lights wait in `pending` until two are there to form a junction. The returned
 * info counts what was built.
 */
#include "game/hub/traffic_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_manager.h"
#include "game/hub/way_point_script.h"

namespace game {
using namespace engine;

namespace {
constexpr int kSide = 6;           // nodes per side: 24 a loop
constexpr float kSpacing = 10.0f;  // metres between nodes
constexpr float kPitch = 80.0f;    // metres between loops' corners
constexpr int kLoopsPerRow = 8;
}  // namespace

TrafficGridInfo BuildTrafficGrid(const TrafficGridOptions& options) {
    Engine::BuildScope scope(*Engine::current());
    TrafficGridInfo info;
    const int perLoop = options.carsPerLoop > 0 ? options.carsPerLoop : 1;
    // Rounds up so the last loop takes the remainder: 50 cars at 4 a loop give 13 loops, and those
    // give 2 rows.
    info.loops = (options.cars + perLoop - 1) / perLoop;
    const int rows = (info.loops + kLoopsPerRow - 1) / kLoopsPerRow;
    GameObject* floor = GameObject::Create("Floor");
    // Centred half a metre down and 1 m thick, so its top lies at y 0. One extra pitch in each
    // direction leaves 40 m beyond the first corners; across a row it spans x -40 to 680, while
    // the last loop ends at 620.
    floor->transform()->SetPosition({kPitch * kLoopsPerRow * 0.5f, -0.5f, kPitch * rows * 0.5f});
    floor->AddComponent<BoxCollider>()->SetSize({kPitch * (kLoopsPerRow + 1), 1.0f, kPitch * (rows + 1)});

    int carsLeft = options.cars;
    std::vector<TrafficLight*> pending;
    for (int l = 0; l < info.loops; ++l) {
        const float x0 = kPitch * static_cast<float>(l % kLoopsPerRow);
        const float z0 = kPitch * static_cast<float>(l / kLoopsPerRow);
        // Counter-clockwise from the south-west corner: east, north, west, south.
        std::vector<Vector3> at;
        const float len = kSpacing * kSide;
        // Each side includes its starting corner and leaves the end corner to the next side, so no
        // node is doubled.
        for (int i = 0; i < kSide; ++i) at.push_back({x0 + kSpacing * i, 0.5f, z0});
        for (int i = 0; i < kSide; ++i) at.push_back({x0 + len, 0.5f, z0 + kSpacing * i});
        for (int i = 0; i < kSide; ++i) at.push_back({x0 + len - kSpacing * i, 0.5f, z0 + len});
        for (int i = 0; i < kSide; ++i) at.push_back({x0, 0.5f, z0 + len - kSpacing * i});
        const std::string name = "Loop" + std::to_string(l);
        WayPointManager* chain = MakeWayPointChain(name, at);
        std::vector<WayPointScript*> nodes;
        // Children are taken in creation order, so nodes[i] stands at at[i]; the cars below rely
        // on that match.
        for (Transform* child : chain->transform()->children())
            nodes.push_back(child->gameObject()->GetComponent<WayPointScript>());
        info.nodes += static_cast<int>(nodes.size());

        const int here = std::min(perLoop, carsLeft);
        carsLeft -= here;
        for (int c = 0; c < here; ++c) {
            // Integer spacing over the 24 nodes: 4 cars start at 0, 6, 12 and 18, and a last loop
            // with 2 cars uses 0 and 12.
            const size_t i = static_cast<size_t>(c * static_cast<int>(at.size()) / here);
            // Wraps, so a car on node 23 heads for node 0.
            const size_t next = (i + 1) % at.size();
            TrafficCarParams p;
            p.point = nodes[next];
            p.rayNotWork = options.boxHeld;
            Vector3 look = at[next] - at[i];
            look.y = 0.0f;
            MakeTrafficCar(name + "_Car" + std::to_string(c), at[i], quat::LookRotation(look), p);
        }
        // The first two loops of every four stop their east side halfway up.
        if (options.lights && l % 4 < 2 && (l % 4 == 1 || l + 1 < info.loops)) {
            // A group's first loop gets a light only if its partner exists: with 13 loops, loop 12
            // has none, so no light is left unpaired.
            TrafficLightParams p;
            p.blockPosition = {-3.5f, 1.0f, 0.0f};
            // The half turn maps the blocker's local x of -3.5 to +3.5, which puts it on the lane
            // at x0 + 60, z0 + 34, between the nodes at 30 and 40.
            pending.push_back(MakeTrafficLight(
                name + "_Light", {x0 + len - 3.5f, 0.0f, z0 + len * 0.5f + 4.0f}, quat::Euler(0, 180, 0), p));
            if (pending.size() == 2) {
                MakeTrafficJunction(name + "_Junction", pending, 0);
                ++info.junctions;
                pending.clear();
            }
        }
    }
    return info;
}

}  // namespace game
