// Traffic lights: one light of a junction at a time runs red -> yellow -> green -> red, and hands
// the turn to the next.
#include "engine/core/game_object.h"
#include "game/hub/traffic_light_main.h"
#include "traffic_fixture.h"

using namespace game;
using namespace engine;
using testing_support::TrafficWorld;

namespace {
class Lights : public TrafficWorld {
public:
    // Gives the index of the lit lamp if exactly one is lit, otherwise a negative number that
    // still tells how many were: -1 for none, -3 for two. No state has a negative value, so a
    // wrong count fails the comparison with the state.
    static int LitLamp(const TrafficLight* l) {
        int lit = -1, count = 0;
        for (size_t i = 0; i < l->lights.size(); ++i)
            if (l->lights[i]->activeSelf()) {
                lit = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? lit : -count - 1;
    }
};
}  // namespace

TEST_F(Lights, ThreeLightsTakeTurnsTwelveSecondsEach) {
    std::vector<TrafficLight*> lights;
    for (int i = 0; i < 3; ++i)
        lights.push_back(MakeTrafficLight("Light" + std::to_string(i), {10.0f * i, 0, 0}, quat::Identity()));
    MakeTrafficJunction("Junction", lights, 0);
    using S = TrafficLightState;
    struct Check {
        float at;
        S state[3];
    };
    const S R = S::RedLight, Y = S::YellowLight, G = S::GreenLight;
    // Within a turn the light is red at first, yellow by 1.5 s, green by 2.5 s and red again just
    // after 12 s. Three turns make a round of 36 s, so 37.5 s repeats the row of 1.5 s. The
    // samples keep off the exact moments of change.
    const std::vector<Check> checks = {
        {0.5f, {R, R, R}},  {1.5f, {Y, R, R}},  {2.5f, {G, R, R}},  {11.9f, {G, R, R}}, {12.5f, {R, R, R}},
        {13.5f, {R, Y, R}}, {14.5f, {R, G, R}}, {23.9f, {R, G, R}}, {24.5f, {R, R, R}}, {25.5f, {R, R, Y}},
        {26.5f, {R, R, G}}, {35.9f, {R, R, G}}, {36.5f, {R, R, R}}, {37.5f, {Y, R, R}}, {38.5f, {G, R, R}},
    };
    float now = 0.0f;
    for (const Check& c : checks) {
        // RunFor takes a duration, so the time already run is subtracted; the rows must stay in
        // rising order of time.
        RunFor(c.at - now);
        now = c.at;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "light " << i << " at " << c.at << " s");
            EXPECT_EQ(lights[static_cast<size_t>(i)]->lightState, c.state[i]);
            // Compares a lamp index with the state's number, so the lamps have to be stored in the
            // order of the enum.
            EXPECT_EQ(LitLamp(lights[static_cast<size_t>(i)]), static_cast<int>(c.state[i]));
            // The block is down only on green; yellow still holds the cars.
            EXPECT_EQ(lights[static_cast<size_t>(i)]->block->activeSelf(), c.state[i] != G);
        }
    }
}

TEST_F(Lights, BadJunctionDataIsLoggedAndLeftSafe) {
    LogCapture log;
    MakeTrafficJunction("Empty", {}, 0);
    TrafficLight* a = MakeTrafficLight("A", {0, 0, 0}, quat::Identity());
    TrafficLight* b = MakeTrafficLight("B", {5, 0, 0}, quat::Identity());
    // Index 7 does not exist among two lights, so the junction logs it and begins with light 0.
    MakeTrafficJunction("Bad", {a, b}, 7);
    TrafficLight* alone = MakeTrafficLight("Alone", {9, 0, 0}, quat::Identity());
    // A light without a junction has nobody to hand a turn to, so the call is logged and it stays
    // red.
    alone->ChangeStart();
    // 13.5 s is 12 s for A's turn and 1.5 s into B's, when B shows yellow.
    RunFor(13.5f);
    EXPECT_TRUE(log.Contains("'Empty' has no lights"));
    EXPECT_TRUE(log.Contains("'Bad': first light 7 is not one of its 2 lights"));
    EXPECT_EQ(a->lightState, TrafficLightState::RedLight);     // light 0 had the first turn...
    EXPECT_EQ(b->lightState, TrafficLightState::YellowLight);  // ...and handed it on at 12 s
    EXPECT_EQ(alone->lightState, TrafficLightState::RedLight);
    EXPECT_EQ(log.Count("'Alone': belongs to no junction"), 1);
}
