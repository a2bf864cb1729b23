#pragma once
// The engine's random ranges. Range(int, int) excludes its upper bound (min >= max gives min);
// Range(float, float) includes both ends. Seed with InitState for repeatable runs; tests may replace
// the source with Override to script exact draws.
#include <cstdint>
#include <functional>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // 0..1 inclusive.
    static float value();

    // Replaces both draws until ClearOverride. Either function may be empty to keep the real one.
    static void Override(std::function<int(int, int)> intRange,
                         std::function<float(float, float)> floatRange);
    static void ClearOverride();
};

}  // namespace engine
