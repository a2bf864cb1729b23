// Random: the range rules, seeding and the test override.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::ClearOverride(); }
};

TEST_F(RandomTest, IntRangeExcludesItsUpperBound) {
    Random::InitState(7);
    struct Case {
        int min, max;
        std::set<int> values;  // every value a draw may give, each of which must turn up
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 6, {5}},
        {5, 5, {5}},  // empty range gives min
        {7, 3, {7}},  // reversed range gives min
        {INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}},
        {INT_MAX - 2, INT_MAX, {INT_MAX - 2, INT_MAX - 1}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.min, c.max));
        EXPECT_EQ(seen, c.values) << c.min << ".." << c.max;
    }
    // The widest span must not overflow.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatRangeStaysInsideBothEnds) {
    Random::InitState(11);
    float lo = 3, hi = 2;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 2.001f);  // spread over the whole range, not stuck at one end
    EXPECT_GT(hi, 2.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
    float v = Random::value();
    EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
}

TEST_F(RandomTest, SeedingRepeatsTheSequence) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 8; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(0.0f, 1.0f));
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST_F(RandomTest, OverrideScriptsDrawsUntilCleared) {
    std::vector<std::pair<int, int>> intCalls;
    Random::Override(
        [&](int a, int b) {
            intCalls.emplace_back(a, b);
            return 99;
        },
        nullptr);
    EXPECT_EQ(Random::Range(0, 10), 99);
    EXPECT_EQ(Random::Range(3, 3), 99);  // the override sees every call, even an empty range
    EXPECT_EQ(intCalls, (std::vector<std::pair<int, int>>{{0, 10}, {3, 3}}));
    float f = Random::Range(0.0f, 1.0f);  // no float override: the real draw
    EXPECT_TRUE(f >= 0.0f && f <= 1.0f);

    Random::Override(nullptr, [](float a, float b) { return a + b; });
    EXPECT_EQ(Random::Range(1.5f, 2.0f), 3.5f);
    EXPECT_LT(Random::Range(0, 10), 10);  // the int override was replaced

    Random::ClearOverride();
    EXPECT_LE(Random::Range(1.5f, 2.0f), 2.0f);
}

}  // namespace
}  // namespace engine
