/*
 * Supplies random draws from one shared state, which is built on first use and seeded from the
 * steady clock until InitState reseeds it. Each range call tries its override first and otherwise
 * draws from the generator.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine {
namespace {

// SplitMix64 to spread the seed, then xoshiro256**: small, fast and well distributed.
struct Generator {
    uint64_t s[4];
    explicit Generator(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed) {
        for (auto& w : s) {
            // The constant is added before mixing, so even seed 0 gives four distinct state words;
            // an all-zero state would make the generator return zero forever.
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }
    // k must stay within 1..63, because a shift by 64 is undefined.
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

struct RandomState {
    Generator gen{static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::function<int(int, int)> intOverride;
    std::function<float(float, float)> floatOverride;
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State().gen.Seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    RandomState& s = State();
    if (s.intOverride) return s.intOverride(minInclusive, maxExclusive);
    if (minInclusive >= maxExclusive) return minInclusive;
    // Widening to 64 bits first keeps the subtraction from overflowing int, as INT_MIN to INT_MAX
    // would. Range(-2, 3) has span 5; a draw with r % 5 == 4 returns 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased for any span.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = s.gen.Next();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    RandomState& s = State();
    if (s.floatOverride) return s.floatOverride(minInclusive, maxInclusive);
    // 24 bits map exactly onto float's mantissa; dividing by 2^24 - 1 lets both ends be reached.
    float u = static_cast<float>(s.gen.Next() >> 40) / 16777215.0f;
    return minInclusive + (maxInclusive - minInclusive) * u;
}

float Random::value() {
    // Goes through Range, so a float override scripts this draw too, called with 0 and 1.
    return Range(0.0f, 1.0f);
}

void Random::Override(std::function<int(int, int)> intRange, std::function<float(float, float)> floatRange) {
    State().intOverride = std::move(intRange);
    State().floatOverride = std::move(floatRange);
}

void Random::ClearOverride() {
    // Null becomes an empty std::function, which tests false in Range and so restores the
    // generator.
    Override(nullptr, nullptr);
}

}  // namespace engine
