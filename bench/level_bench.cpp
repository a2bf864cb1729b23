// Level files. BM_LevelLoad: a generated level of 5,000 objects built from its checked file into a
// scene, headless (goal: at most 50 ms), and BM_LevelParse, reading and checking its text (done once
// at start, not at each load). BM_RenderStaticLevel: 3,000 static boxes and 20 lit lamps drawn at
// 1280x720 through the engine, the bridge and the window, with static batching off (0) and on (1);
// counters fps, cpu_ms (the main thread's CPU for the tick, the collection and the GL calls),
// draw_calls and meshes (after culling). Goal: >= 60 fps under Mesa's software renderer with draw
// calls in the tens. The render case skips without a display.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/core/engine.h"
#include "engine/media/media_modules.h"
#include "engine/render/render_settings.h"
#include "game/scenes/generated_level.h"
#include "game/scenes/level_loader.h"
#ifdef HAULIER_HAS_WINDOW
#include <epoxy/gl.h>

#include "bench_window.h"
#include "platform/window/engine_bridge.h"
#include "platform/window/game_window.h"
#endif

namespace {

game::GeneratedLevelSize FiveThousand() {
    game::GeneratedLevelSize size;
    size.boxes = 4980;
    size.lamps = 16;  // with the camera, the ground and the two groups: 5,000 objects
    size.side = 600.0f;
    return size;
}

void BM_LevelParse(benchmark::State& state) {
    const std::string text = game::GeneratedLevelText(FiveThousand());
    for (auto _ : state) benchmark::DoNotOptimize(game::LevelFile::Parse("generated.json", text));
}
BENCHMARK(BM_LevelParse)->Unit(benchmark::kMillisecond);

void BM_LevelLoad(benchmark::State& state) {
    const game::LevelFile level =
        game::LevelFile::Parse("generated.json", game::GeneratedLevelText(FiveThousand()));
    engine::Engine e;
    size_t objects = 0;
    for (auto _ : state) {
        {
            engine::Engine::BuildScope scope(e);
            game::LevelLoader::Load(level);
        }
        state.PauseTiming();
        objects = level.All().size();
        e.DestroyAll();
        engine::RenderSettings::Reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

#ifdef HAULIER_HAS_WINDOW
void BM_RenderStaticLevel(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    const game::LevelFile level = game::LevelFile::Parse("generated.json", game::GeneratedLevelText({}));
    engine::Engine e;
    engine::InstallMediaModules(e);
    platform::EngineBridge bridge(*window);
    {
        engine::Engine::BuildScope scope(e);
        game::LevelLoadOptions load;
        load.batchStatic = state.range(0) != 0;
        game::LevelLoader::Load(level, {}, load);
    }
    auto threadCpu = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    };
    platform::SceneDrawList scene;
    platform::UiDrawList ui;
    double cpuSeconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        double c0 = threadCpu();
        e.Tick(1.0f / 60.0f);
        scene.Clear();
        ui.Clear();
        bridge.Collect(static_cast<float>(e.unscaledTime()), scene, ui);
        window->Draw(scene, ui);
        cpuSeconds += threadCpu() - c0;
        window->Present();
        glFinish();
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = frames > 0 ? 1000.0 * cpuSeconds / static_cast<double>(frames) : 0;
    state.counters["draw_calls"] = window->stats().drawCalls;
    state.counters["meshes"] = window->stats().meshesDrawn;
    state.counters["renderers"] = static_cast<double>(scene.meshes.size());
    e.DestroyAll();
    engine::RenderSettings::Reset();
}
BENCHMARK(BM_RenderStaticLevel)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
#endif

}  // namespace
