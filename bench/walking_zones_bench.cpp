// The walking zones: BM_WalkingZoneBuild builds each zone (the city 1, the business zone 9, the city
// centre 10, the showroom hall 13) from its level file through its real scene entry (the level, its
// hook with the HUD and panels, the static batches, every Awake and the first frame), headless.
// Counter: objects. Goal: each well under a frame of a scene change's budget (at most 20 ms).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/startup_scenes.h"

namespace {

void BM_WalkingZoneBuild(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    engine::Engine e;
    game::InstallEngineModules(e);
    game::RegisterScenes(e);
    {
        engine::Engine::BuildScope scope(e);
        game::BuildRunObjects();
    }
    size_t objects = 0;
    for (auto _ : state) {
        e.LoadSceneImmediate(scene);
        e.Tick(1.0f / 60.0f);
        state.PauseTiming();
        objects = e.objects().size();
        e.LoadSceneImmediate(game::kStartScene);
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_WalkingZoneBuild)->Arg(1)->Arg(9)->Arg(10)->Arg(13)->Unit(benchmark::kMillisecond);

}  // namespace
