// The highway (scene 14) on its benchmark layout (1: 40 pieces, 12 cars a lane), headless, as the
// game builds it: the level, the scene's hook, then the first frame, in which the road is chained,
// the lanes stitched and the traffic placed. The job truck (a big truck with its trailer) then drives
// the road: a bench driver holds it on the middle lane at about 70 km/h, steering at the lane node
// 25 m ahead, so the frames cost what a player's drive costs (the truck and its trailer, the cars
// and their boxes over the lane nodes' triggers, the clock, the camera).
//   BM_HighwayFirstFrame: the first frame (the build). Goal: at most 50 ms.
//   BM_HighwayFrame: one 1/60 s frame while driving (Update, its fixed steps, the trigger calls).
//     Goal: at most 0.5 ms on one core. Counters: cars, lane nodes, the truck's km/h at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_manager.h"
#include "game/runs/highway_traffic.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/startup_scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBenchLayout = 1;

// An engine with the game's scenes, a big truck as the job vehicle, the highway loaded on the
// benchmark layout (its Awakes run; its first frame has not).
struct Highway {
    engine::Engine e;
    Highway() {
        engine::Random::InitState(5);
        game::InstallEngineModules(e);
        game::RegisterScenes(e);
        {
            engine::Engine::BuildScope scope(e);
            game::BuildRunObjects();
        }
        engine::SaveStore::SetInt(game::keys::kMissionTruckState, 2);
        engine::SaveStore::SetInt(game::keys::kMissionEquipTruck, 0);
        e.LoadSceneImmediate(game::kHighwayScene);
        if (game::HighwayCreator* creator = game::HighwayCreator::instance.get())
            creator->activeHighway = kBenchLayout;
    }
};

// Holds the truck on lane 1: steer at the first node at least 25 m ahead, throttle below 70 km/h.
void Drive(engine::VehicleController& vc, const game::HighwayRoads& lane, size_t& next) {
    const engine::Vector3 at = vc.transform()->position();
    while (next < lane.points.size()) {
        const game::WayPointScript* p = lane.points[next].get();
        if (p != nullptr && engine::vec3::Distance(p->transform()->position(), at) > 25.0f &&
            glm::dot(p->transform()->position() - at, vc.transform()->forward()) > 0.0f)
            break;
        ++next;
    }
    float steer = 0.0f;
    if (next < lane.points.size()) {
        const engine::Vector3 local =
            vc.transform()->InverseTransformPoint(lane.points[next]->transform()->position());
        steer = std::clamp(std::atan2(local.x, local.z) * 4.0f, -1.0f, 1.0f);
    }
    vc.steeringControl = engine::SteeringControl::SteeringWheel;
    vc.steerInput = steer;
    vc.throttlePedal = vc.speedKmh() < 70.0f ? 1.0f : 0.0f;
}

void BM_HighwayFirstFrame(benchmark::State& state) {
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    for (auto _ : state) {
        state.PauseTiming();
        {
            Highway h;
            state.ResumeTiming();
            h.e.Tick(kFrame);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    engine::Debug::SetStderrLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_HighwayFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HighwayFrame(benchmark::State& state) {
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    {
        Highway h;
        h.e.Tick(kFrame);
        game::HighwayTraffic* traffic = game::HighwayTraffic::instance.get();
        game::HighwayManager* manager = game::HighwayManager::instance.get();
        game::MainVehicleScript* truck = manager != nullptr ? manager->vehicle.get() : nullptr;
        auto* vc = truck != nullptr ? truck->GetComponent<engine::VehicleController>() : nullptr;
        if (traffic == nullptr || vc == nullptr || traffic->roadWaypoints.size() < 2) {
            state.SkipWithError("the highway did not build with its job truck");
            return;
        }
        const game::HighwayRoads& lane = traffic->roadWaypoints[1];
        size_t next = 0;
        // Up to speed and onto the main road first.
        for (int i = 0; i < 600; ++i) {
            Drive(*vc, lane, next);
            h.e.Tick(kFrame);
        }
        double seconds = 0.0;
        for (auto _ : state) {
            Drive(*vc, lane, next);
            const auto t0 = Clock::now();
            h.e.Tick(kFrame);
            seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        const double n = static_cast<double>(state.iterations());
        size_t nodes = 0;
        for (const game::HighwayRoads& road : traffic->roadWaypoints) nodes += road.points.size();
        state.counters["ms_per_frame"] = seconds / n * 1e3;
        state.counters["cars"] = static_cast<double>(traffic->spawnedCars.size());
        state.counters["lane_nodes"] = static_cast<double>(nodes);
        state.counters["kmh"] = vc->speedKmh();
    }
    engine::Debug::SetStderrLevel(engine::LogLevel::Info);
}
// 100 s of driving: about 2 km of the layout's 4.
BENCHMARK(BM_HighwayFrame)->Unit(benchmark::kMillisecond)->Iterations(6000);

}  // namespace
