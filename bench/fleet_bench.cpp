// The dealer's start: every vehicle of the shipped catalogue spawned in one frame (templates built,
// hidden, controls off), and that frame run (Awake, Start, the first physics step). Reports the cost
// of the spawning frame; the scene is cleared between iterations outside the timing.
// BM_DealerSceneFirstFrame is the real thing: scene 18 from data/levels/dealer.json through its
// scene entry (the hall, the hook's panels and managers) and its first frame, in which the dealer
// spawns and hides the whole catalogue and shows the first pickup. Goal: under 50 ms headless.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_factory.h"
#include "game/core/scene_indices.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/scenes/game_data.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/startup_scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scene with ground and the shipped catalogue, after its first frame.
void LoadCatalogueScene(engine::Engine& e) {
    e.RegisterScene(1, "dealer", [] {
        engine::SpawnGround(2000.0f);
        engine::GameObject::Create("catalogue")
            ->AddComponent<game::VehiclePrefabs>()
            ->Fill(game::GameData::Get().vehicles);
    });
    e.LoadSceneImmediate(1);
    e.Tick(kFrame);
}

void BM_SpawnWholeCatalogueInOneFrame(benchmark::State& state) {
    engine::Engine e;
    LoadCatalogueScene(e);
    game::VehiclePrefabs* catalogue = game::VehiclePrefabs::instance.get();
    int vehicles = 0;
    for (auto _ : state) {
        std::vector<engine::GameObject*> spawned;
        for (int cat = 0; cat < game::kVehicleCategoryCount; ++cat) {
            for (const game::Trucks& t : *catalogue->List(cat)) {
                engine::GameObject* go = engine::Instantiate(t.truckObject, {0.0f, 0.05f, 0.0f});
                go->GetComponent<engine::VehicleController>()->canControl = false;
                go->SetActive(false);
                spawned.push_back(go);
            }
        }
        e.Tick(kFrame);
        vehicles = static_cast<int>(spawned.size());
        state.PauseTiming();
        for (engine::GameObject* go : spawned) engine::Destroy(go);
        e.Tick(kFrame);
        state.ResumeTiming();
    }
    state.counters["vehicles"] = vehicles;
}
BENCHMARK(BM_SpawnWholeCatalogueInOneFrame)->Unit(benchmark::kMillisecond);

// The same, but the copies stay shown: each wakes its colliders, wheels and trailer in the frame.
void BM_SpawnWholeCatalogueShown(benchmark::State& state) {
    engine::Engine e;
    LoadCatalogueScene(e);
    for (auto _ : state) {
        std::vector<engine::GameObject*> spawned;
        float x = 0.0f;
        for (int cat = 0; cat < game::kVehicleCategoryCount; ++cat) {
            const int n = static_cast<int>(game::VehiclePrefabs::instance->List(cat)->size());
            for (int i = 0; i < n; ++i) {
                game::MainVehicleScript* mvs = game::SpawnForDrive(cat, i, {x, 0.05f, 0.0f});
                x += 6.0f;
                spawned.push_back(mvs->gameObject());
                if (engine::GameObject* trailer = mvs->trailerObject.get()) spawned.push_back(trailer);
            }
        }
        e.Tick(kFrame);
        state.PauseTiming();
        for (engine::GameObject* go : spawned) engine::Destroy(go);
        e.Tick(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpawnWholeCatalogueShown)->Unit(benchmark::kMillisecond);

void BM_DealerSceneFirstFrame(benchmark::State& state) {
    engine::Engine e;
    game::InstallEngineModules(e);
    game::RegisterScenes(e);
    {
        engine::Engine::BuildScope scope(e);
        game::BuildRunObjects();
    }
    size_t objects = 0;
    for (auto _ : state) {
        e.LoadSceneImmediate(game::kDealerScene);
        e.Tick(kFrame);
        state.PauseTiming();
        objects = e.objects().size();
        e.LoadSceneImmediate(game::kStartScene);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_DealerSceneFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
