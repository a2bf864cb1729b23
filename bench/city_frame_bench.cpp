// What a frame of the city street costs the whole process on the window backend at 1280x720: the
// engine's tick, the bridge reading the model, the GL calls and the software rasteriser's threads
// (Mesa's llvmpipe shades on several threads, so the main thread's CPU time tells only part of it).
// Counters: proc_cpu_ms, process CPU (getrusage, every thread) per frame; fps. By day and at night
// with eight lamps on (the street's six and two more down the road); arg 0 draws the 3D view at the
// window's full size, arg 1 at the size the game's quality setting picks. BM_CityFrameMinimap measures
// the minimap's share by day at the game's size: arg 1 draws the zone as the game does, arg 0 with the
// minimap's camera and picture switched off. Skips without a display.
#ifdef HAULIER_HAS_WINDOW
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "bench_window.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "game/hub/minimap.h"
#include "game/scenes/boot.h"
#include "platform/window/engine_bridge.h"
#include "platform/window/game_window.h"

namespace {

void SetClock(engine::Engine& e, float hour) {
    engine::SaveDatabase& save = e.save();
    save.SetFloat("SavedHour", hour);
    save.SetInt("SavedMinute", 0);
    save.SetInt("SavedSecond", 0);
    save.SetInt("SavedDay", 15);
    save.SetInt("SavedMonth", 6);
    save.SetInt("SavedYear", 2025);
    save.SetFloat("SkyboxBlendSave", hour >= 20.0f || hour < 6.0f ? 1.0f : 0.0f);
}

// Lamps on at night: the clock switches the street's; the bench adds lit ones until there are eight.
void AddLamps(int wanted) {
    int lit = 0;
    for (engine::Light* l : engine::FindObjectsOfType<engine::Light>())
        if (l->type == engine::LightType::Point) ++lit;
    for (int i = 0; lit < wanted; ++i, ++lit) {
        engine::GameObject* bulb = engine::GameObject::Create("ExtraBulb" + std::to_string(i));
        bulb->transform()->SetPosition({-4.5f, 5.2f, 30.0f + 8.0f * static_cast<float>(i)});
        auto* light = bulb->AddComponent<engine::Light>();
        light->type = engine::LightType::Point;
        light->range = 12.0f;
        light->intensity = 2.0f;
        light->color = engine::Color(1.0f, 0.85f, 0.55f, 1.0f);
    }
}

// `quality`: the 3D view at the size the game's quality setting picks on this renderer (smaller on a
// software one); otherwise at the window's full size.
// `minimap` false switches the zone's minimap (its camera and its picture) off.
void CityFrame(benchmark::State& state, float hour, int lamps, bool minimap = true) {
    const bool quality = state.range(0) == 1;
    auto window = OpenBenchWindow(state);
    if (!window) return;
    // The level a new save starts with.
    engine::QualitySettings::SetSoftwareRenderer(window->softwareRenderer());
    engine::QualitySettings::SetQualityLevel(1);
    engine::Engine e;
    SetClock(e, hour);
    if (!game::Boot(e, game::kCityZoneScene)) {
        state.SkipWithError("no city scene");
        return;
    }
    platform::EngineBridge bridge(*window);
    platform::SceneDrawList scene;
    platform::UiDrawList ui;
    auto frame = [&] {
        e.Tick(1.0f / 60.0f);
        bridge.Collect(static_cast<float>(e.unscaledTime()), scene, ui);
        if (!quality) scene.renderScale = 1.0f;
        window->Draw(scene, ui);
        window->Present();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) frame();  // the clock's first frames switch the lamps
    if (!minimap) {
        for (game::MinimapManager* map : engine::FindObjectsOfType<game::MinimapManager>()) {
            map->CloseMiniMap();
            map->gameObject()->SetActive(false);
        }
    }
    if (lamps > 0) AddLamps(lamps);
    for (int i = 0; i < 5; ++i) frame();
    double cpu = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        double c0 = ProcessCpuSeconds();
        frame();
        cpu += ProcessCpuSeconds() - c0;
        ++frames;
    }
    int lights = 0;
    for (const platform::LightDesc& l : scene.lights)
        if (l.kind != platform::LightKind::Directional) ++lights;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["proc_cpu_ms"] = frames > 0 ? 1000.0 * cpu / static_cast<double>(frames) : 0;
    state.counters["point_lights"] = lights;
    state.counters["draw_calls"] = window->stats().drawCalls;
    state.counters["render_scale"] = scene.renderScale;
}

void BM_CityFrameByDay(benchmark::State& state) {
    CityFrame(state, 12.0f, 0);
}
void BM_CityFrameAtNight8Lamps(benchmark::State& state) {
    CityFrame(state, 23.0f, 8);
}
void BM_CityFrameMinimap(benchmark::State& state) {
    CityFrame(state, 12.0f, 0, state.range(1) == 1);
}
BENCHMARK(BM_CityFrameMinimap)
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(BM_CityFrameByDay)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_CityFrameAtNight8Lamps)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
#endif
