// The engine's per-frame overhead: one frame of 10,000 components whose Update does almost nothing.
// Goal: at most 50 ns of engine overhead per component call (reported as ns_per_update).
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

using namespace engine;

namespace {

class Trivial : public Behaviour {
public:
    int n = 0;
    void Update() override { benchmark::DoNotOptimize(++n); }
};

class Silent : public Behaviour {};  // no per-frame callbacks: must cost nothing per frame

void BM_FrameOfTrivialUpdates(benchmark::State& state) {
    Engine e;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("t")->AddComponent<Trivial>();
    for (int i = 0; i < count; ++i) GameObject::Create("s")->AddComponent<Silent>();
    e.Tick(0.001f);  // run the Starts
    for (auto _ : state) e.Tick(0.001f);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfTrivialUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
