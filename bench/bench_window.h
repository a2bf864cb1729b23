#pragma once
// The window a render benchmark draws into: hidden, no vsync, 1280x720. Null (and the benchmark
// marked skipped) without a display or an OpenGL 3.3 context.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

// Process CPU time (every thread: llvmpipe shades on several), seconds.
inline double ProcessCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}
