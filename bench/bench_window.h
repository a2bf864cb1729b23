#pragma once
// The window a render benchmark draws into: hidden, no vsync, 1280x720. Null (and the benchmark
// marked skipped) without a display or an OpenGL 3.3 context.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/window/game_window.h"

inline std::unique_ptr<platform::GameWindow> OpenBenchWindow(benchmark::State& state) {
    if (!platform::WindowAvailable()) {
        state.SkipWithError("no display");
        return nullptr;
    }
    platform::WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    auto window = platform::GameWindow::Open(options);
    if (!window) state.SkipWithError("no OpenGL 3.3 context");
    return window;
}
