// Physics step cost on the stress scene (200 bodies, 50 trigger zones, 20 driving vehicles): the whole
// fixed step through our layer (sync, Bullet, write-back, trigger and collision callbacks) against a
// bare Bullet step of an identical world. The goal is a ratio of at most 1.3.
// Per vehicle: a fleet of one rig kind driving circles, one fixed step (controllers, physics,
// callbacks) divided by the number of rigs, in microseconds (goal: at most about 11 us).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/vehicle/physics_scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;

struct StressWorld {
    engine::Engine engine;
    engine::PhysicsWorld* world = nullptr;
    StressWorld() {
        engine::BuildPhysicsStressScene();
        // Let the crates settle and the vehicles get going, through whole frames.
        for (int i = 0; i < 150; ++i) engine.Tick(kStep);
        world = engine.GetModule<engine::PhysicsWorld>();
    }
};

void BM_PhysicsStepVsBareBullet(benchmark::State& state) {
    StressWorld layered;
    StressWorld bare;
    double layerSeconds = 0.0, bareSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        layered.world->OnFixedStep(kStep);
        const auto t1 = Clock::now();
        bare.world->StepSimulationOnly(kStep);
        const auto t2 = Clock::now();
        layerSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["layer_us"] = layerSeconds / n * 1e6;
    state.counters["bullet_us"] = bareSeconds / n * 1e6;
    state.counters["ratio"] = bareSeconds > 0 ? layerSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_PhysicsStepVsBareBullet)->Unit(benchmark::kMicrosecond);

// One whole 0.02 s frame of the stress scene: the vehicles' controllers, the step and its callbacks.
void BM_StressSceneFrame(benchmark::State& state) {
    StressWorld w;
    for (auto _ : state) w.engine.Tick(kStep);
}
BENCHMARK(BM_StressSceneFrame)->Unit(benchmark::kMicrosecond);

void BM_VehicleStepPerRig(benchmark::State& state) {
    constexpr int kRigs = 16;
    engine::Engine e;
    engine::BuildVehicleFleetScene(static_cast<engine::FleetRig>(state.range(0)), kRigs);
    for (int i = 0; i < 300; ++i) e.Tick(kStep);  // up to speed and turning
    double seconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        e.Tick(kStep);
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["us_per_rig"] = seconds / static_cast<double>(state.iterations()) / kRigs * 1e6;
}
// 0 pickup, 1 truck, 2 truck with trailer.
BENCHMARK(BM_VehicleStepPerRig)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
