// Traffic cost on the generated grid (game/hub/traffic_grid.h): loops of 24 nodes, N = 50 and 200
// cars, free flow, with a two-light junction per four loops (queues: the blocked-step log line
// costs too, so the log goes to a file with stderr silenced), and box-held cars (ray off, as on the
// highway). After 3 s of warm-up a frame is one Engine::Tick of 0.02 s, one fixed step.
// Reported: ms per frame, us per car, the physics step's share of the frame, log lines per second.
// Goals: at most 2 ms per frame at 200 cars; the cost per car at 200 at most 1.5 x that at 50.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/hub/traffic_grid.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 0.02f;

// Two modules around the physics world: the time between them is the physics step with its trigger
// callbacks (the cars' sensors and boxes run inside it).
struct StepTimer {
    Clock::time_point start;
    double seconds = 0.0;
};
class StepStart : public engine::EngineModule {
public:
    explicit StepStart(StepTimer& t) : timer_(t) {}
    void OnFixedStep(float) override { timer_.start = Clock::now(); }

private:
    StepTimer& timer_;
};
class StepEnd : public engine::EngineModule {
public:
    explicit StepEnd(StepTimer& t) : timer_(t) {}
    void OnFixedStep(float) override {
        timer_.seconds += std::chrono::duration<double>(Clock::now() - timer_.start).count();
    }

private:
    StepTimer& timer_;
};

int CountLines(const std::string& path) {
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

void BM_Traffic(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    const int variant = static_cast<int>(state.range(1));  // 0 free flow, 1 lights, 2 box-held
    const std::string logPath = "/tmp/haulier-traffic-bench-" + std::to_string(::getpid()) + ".log";
    std::remove(logPath.c_str());
    engine::Debug::OpenLogFile(logPath);
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    {
        engine::Engine engine;
        engine::Random::InitState(7);
        StepTimer timer;
        engine.AddModule(std::make_unique<StepStart>(timer));
        engine::Physics::world();
        engine.AddModule(std::make_unique<StepEnd>(timer));
        game::TrafficGridOptions options;
        options.cars = cars;
        options.lights = variant == 1;
        options.boxHeld = variant == 2;
        game::BuildTrafficGrid(options);
        for (int i = 0; i < 150; ++i) engine.Tick(kStep);
        timer.seconds = 0.0;
        const int linesBefore = CountLines(logPath);
        double frameSeconds = 0.0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            engine.Tick(kStep);
            frameSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["ms_per_frame"] = frameSeconds / n * 1e3;
        state.counters["us_per_car"] = frameSeconds / n * 1e6 / cars;
        state.counters["physics_share"] = frameSeconds > 0 ? timer.seconds / frameSeconds : 0.0;
        state.counters["log_lines_per_s"] = (CountLines(logPath) - linesBefore) / (n * kStep);
    }
    engine::Debug::CloseLogFile();
    engine::Debug::SetStderrLevel(engine::LogLevel::Info);
    std::remove(logPath.c_str());
}
BENCHMARK(BM_Traffic)
    ->ArgNames({"cars", "variant"})
    ->ArgsProduct({{50, 200}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
