// What a frame of each destination map costs the whole process on the window backend at 1280x720,
// with the job truck at the start looking up the road (the 3D view at the size the game's quality
// setting picks: smaller on a software renderer). Counters: fps, proc_cpu_ms (process CPU of every
// thread per frame), draw_calls, meshes drawn and culled by the last frame, and the level's static
// batches. Arg: the map's position in kMapScenes. Skips without a display.
#ifdef HAULIER_HAS_WINDOW
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "bench_window.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "game/scenes/boot.h"
#include "game/scenes/map_scene.h"
#include "platform/window/engine_bridge.h"
#include "platform/window/game_window.h"

namespace {

void BM_MapFrame(benchmark::State& state) {
    const game::MapScene& map = game::kMapScenes[state.range(0)];
    state.SetLabel(map.name);
    auto window = OpenBenchWindow(state);
    if (!window) return;
    engine::QualitySettings::SetSoftwareRenderer(window->softwareRenderer());
    engine::QualitySettings::SetQualityLevel(1);
    engine::Engine e;
    e.save().SetInt("MissionTruckState", 1);
    e.save().SetInt("MissionEquipTruck", 5);
    if (!game::Boot(e, map.sceneCode)) {
        state.SkipWithError("no map scene");
        return;
    }
    platform::EngineBridge bridge(*window);
    platform::SceneDrawList scene;
    platform::UiDrawList ui;
    auto frame = [&] {
        e.Tick(1.0f / 60.0f);
        bridge.Collect(static_cast<float>(e.unscaledTime()), scene, ui);
        window->Draw(scene, ui);
        window->Present();
        glFinish();
    };
    for (int i = 0; i < 30; ++i) frame();  // the truck settles on its springs, the camera behind it
    double cpu = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        double c0 = ProcessCpuSeconds();
        frame();
        cpu += ProcessCpuSeconds() - c0;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["proc_cpu_ms"] = frames > 0 ? 1000.0 * cpu / static_cast<double>(frames) : 0;
    state.counters["draw_calls"] = window->stats().drawCalls;
    state.counters["meshes_drawn"] = window->stats().meshesDrawn;
    state.counters["meshes_culled"] = window->stats().meshesCulled;
    int batches = 0;
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->name == "StaticBatch") ++batches;
    state.counters["static_batches"] = batches;
}
BENCHMARK(BM_MapFrame)->DenseRange(0, 4)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
#endif
