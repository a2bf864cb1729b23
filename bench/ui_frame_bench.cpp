// The UI's share of a headless frame: a menu screen of about 250 elements (a scaled canvas, a faded
// panel of forty buttons in a column, a clipped scroll list of thirty rows, a slider and an audio
// listener with a few sources) ticked with the pointer resting, and with the pointer sweeping over the
// buttons every frame. Counter: ns_per_element, the frame's time divided by the UI elements drawn
// (the scene has no other per-frame work worth counting). Goals: resting costs nothing measurable;
// moving at most 1,000 ns per element.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/media/media_modules.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_draw_list.h"

using namespace engine;

namespace {

struct MenuScreen {
    Engine e;
    size_t elements = 0;

    MenuScreen() {
        InstallMediaModules(e);
        Screen::SetResolution(1280, 720);
        GameObject* canvas = ui::CreateScaledCanvas("Canvas", {1280, 720});
        Transform* root = canvas->transform();
        Image* panel = ui::CreateImage("Panel", root, {-300, 0}, {400, 680}, Color(0, 0, 0, 0.5f));
        panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.9f;
        auto* column = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 2;
        column->childControlWidth = column->childControlHeight = true;
        column->childForceExpandWidth = true;
        for (int i = 0; i < 40; ++i) {
            Button* b =
                ui::CreateButton("Button" + std::to_string(i), panel->transform(), "Item", {}, {380, 15});
            b->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 15;
        }
        ScrollRect* list = ui::CreateScrollView("List", root, {300, 0}, {400, 600});
        for (int i = 0; i < 30; ++i) {
            Text* row =
                ui::CreateText("Row" + std::to_string(i), list->content->transform(), "Row", {}, {380, 30});
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
        }
        ui::CreateSlider("Volume", root, {0, -320}, {300, 20});
        GameObject* ears = GameObject::Create("Listener");
        ears->AddComponent<AudioListener>();
        auto tone = AudioClip::Create("tone", std::vector<float>(4800, 0.0f), 1, 48000);
        for (int i = 0; i < 4; ++i) {
            auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
            s->clip = tone;
            s->loop = true;
            s->Play();
        }
        Input::state().SetMousePosition({5, 5});
        for (int i = 0; i < 3; ++i) e.Tick(1.0f / 60.0f);
        elements = CollectUiDrawList().size();
    }
};

void Report(benchmark::State& state, size_t elements) {
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["ns_per_element"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(elements),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_UiFramePointerResting(benchmark::State& state) {
    MenuScreen m;
    for (auto _ : state) m.e.Tick(1.0f / 60.0f);
    Report(state, m.elements);
}
BENCHMARK(BM_UiFramePointerResting)->Unit(benchmark::kMicrosecond);

void BM_UiFramePointerMoving(benchmark::State& state) {
    MenuScreen m;
    int step = 0;
    for (auto _ : state) {
        // Up and down the column of buttons, a few pixels a frame.
        float y = 40.0f + static_cast<float>((step++ * 7) % 640);
        Input::state().SetMousePosition({340.0f, y});
        m.e.Tick(1.0f / 60.0f);
    }
    Report(state, m.elements);
}
BENCHMARK(BM_UiFramePointerMoving)->Unit(benchmark::kMicrosecond);

// What the window's bridge asks of the model every frame it draws.
void BM_UiDrawListCollect(benchmark::State& state) {
    MenuScreen m;
    for (auto _ : state) benchmark::DoNotOptimize(CollectUiDrawList());
    Report(state, m.elements);
}
BENCHMARK(BM_UiDrawListCollect)->Unit(benchmark::kMicrosecond);

}  // namespace
