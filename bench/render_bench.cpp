// Frame time of the window backend under load: 2,000 primitives, 8 point/spot lights and a canvas
// covering the screen at 1280x720, drawn and presented each iteration and waited for (glFinish), so
// the time includes the software rasteriser's work under Mesa. Counters: fps; cpu_ms, the main
// thread's CPU time building and issuing the frame's GL calls (llvmpipe's vertex work included, its
// rasteriser threads not); draw_ms, the wall time of those calls, waits for the rasteriser included;
// proc_cpu_ms, the whole process's CPU time per frame (getrusage: the rasteriser threads too).
// Skips without a display.
#ifdef HAULIER_HAS_WINDOW
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <string>

#include "bench_window.h"
#include "engine/render/render_settings.h"
#include "platform/window/demo_scene.h"
#include "platform/window/game_window.h"

namespace {

void FillCanvas(platform::UiDrawList& ui, int w, int h) {
    platform::UiCanvas& c = ui.canvases.emplace_back();
    c.sortOrder = 5;
    // A grid of tiles with labels over the whole screen: the worst a menu screen asks for.
    const int cols = 8, rows = 6;
    const float tw = static_cast<float>(w) / cols, th = static_cast<float>(h) / rows;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            platform::UiImage tile;
            tile.rect = {static_cast<float>(x) * tw + 4, static_cast<float>(y) * th + 4, tw - 8, th - 8};
            tile.color = {0.1f, 0.15f, 0.2f, 0.35f};
            c.Image(tile);
            platform::UiImage bar = tile;
            bar.rect.height = 8;
            bar.color = {0.9f, 0.6f, 0.1f, 0.9f};
            bar.fill = platform::FillMethod::Horizontal;
            bar.fillAmount = static_cast<float>((x + y) % 10) / 10.0f;
            c.Image(bar);
            platform::UiText label;
            label.rect = {tile.rect.x + 6, tile.rect.y + 12, tile.rect.width - 12, tile.rect.height - 16};
            label.text = platform::DemoScene::kLines[(x + y) % 4];
            label.size = 16;
            c.Text(label);
        }
}

void BM_RenderFrame2000Primitives8Lights(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) return;
    platform::DemoScene demo;
    platform::SceneDrawList scene;
    platform::UiDrawList ui;
    demo.Build(window->textures(), 0, window->width(), window->height(), scene, ui);
    // Just the crowd and the benchmark's lights, plus the demo's sun and ground, seen by the one main
    // camera (the demo's minimap camera would draw the crowd a second time).
    scene.cameras.resize(1);
    scene.meshes.resize(1);
    scene.lights.resize(1);
    platform::DemoScene::AddCrowd(scene, 2000, 8);
    FillCanvas(ui, window->width(), window->height());
    // Arg 1: the 3D view at the size the middle quality level draws it on this renderer (smaller on a
    // software one, as the game does); arg 0: at the window's full size.
    engine::QualitySettings::SetSoftwareRenderer(window->softwareRenderer());
    engine::QualitySettings::SetQualityLevel(1);
    scene.renderScale = state.range(0) == 1 ? engine::QualitySettings::renderScale() : 1.0f;
    using Clock = std::chrono::steady_clock;
    auto threadCpu = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    };
    auto processCpu = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    };
    double cpuSeconds = 0, drawSeconds = 0, processSeconds = 0;
    int64_t frames = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        double p0 = processCpu();
        double c0 = threadCpu();
        window->Draw(scene, ui);
        cpuSeconds += threadCpu() - c0;
        drawSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        window->Present();
        glFinish();
        processSeconds += processCpu() - p0;
        drawCalls = window->stats().drawCalls;
        ++frames;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["cpu_ms"] = frames > 0 ? 1000.0 * cpuSeconds / static_cast<double>(frames) : 0;
    state.counters["proc_cpu_ms"] = frames > 0 ? 1000.0 * processSeconds / static_cast<double>(frames) : 0;
    state.counters["draw_ms"] = frames > 0 ? 1000.0 * drawSeconds / static_cast<double>(frames) : 0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["meshes"] = static_cast<double>(scene.meshes.size());
    state.counters["render_scale"] = scene.renderScale;
}
BENCHMARK(BM_RenderFrame2000Primitives8Lights)
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
#endif
