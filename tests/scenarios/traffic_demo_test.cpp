// The traffic demo run headless for a minute of game time, seeded: traffic keeps flowing through
// red phases and queues, a walking player on a lane holds the first car until they step away, and
// the run ends where it ended before (the run is deterministic).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/hub/car_ai_script.h"
#include "game/scenes/boot.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct DemoRun {
    Engine engine;
    LogCapture log;
    std::map<std::string, float> longestStand;  // seconds, per car

    explicit DemoRun(uint64_t seed) {
        Random::InitState(seed);
        game::Boot(engine, game::kTrafficDemoScene);
    }
    static std::vector<game::CarAIScript*> Cars() { return FindObjectsOfType<game::CarAIScript>(); }
    void For(float seconds) {
        std::map<std::string, Vector3> last;
        std::map<std::string, float> standing;
        for (game::CarAIScript* car : Cars()) last[car->gameObject()->name] = car->transform()->position();
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            engine.Tick(kStep);
            for (game::CarAIScript* car : Cars()) {
                const std::string& name = car->gameObject()->name;
                const Vector3 now = car->transform()->position();
                float& s = standing[name];
                s = vec3::Distance(now, last[name]) < 1e-3f ? s + kStep : 0.0f;
                longestStand[name] = std::max(longestStand[name], s);
                last[name] = now;
            }
        }
    }
    static std::string Summary() {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(1);
        std::map<std::string, Vector3> byName;
        for (game::CarAIScript* car : Cars()) byName[car->gameObject()->name] = car->transform()->position();
        for (const auto& [name, p] : byName) out << "{\"" << name << "\", " << p.x << "f, " << p.z << "f},\n";
        return out.str();
    }
};

struct EndPosition {
    const char* car;
    float x, z;
};

}  // namespace

TEST(TrafficDemo, AMinuteOfTrafficKeepsMovingAndEndsWhereItEndedBefore) {
    DemoRun run(18);
    ASSERT_EQ(run.engine.activeSceneIndex(), game::kTrafficDemoScene);
    ASSERT_EQ(DemoRun::Cars().size(), 7u);
    run.For(60.0f);
    for (const auto& [name, seconds] : run.longestStand) EXPECT_LT(seconds, 20.0f) << name;
    EXPECT_GT(run.log.Count("WSD"), 0);
    EXPECT_GT(run.log.Count("arabayla çakıştım"), 0);  // somebody queued behind somebody

    // Where this run ended when the demo was made; a change to the traffic's rules or the demo's
    // layout moves these, and the failure prints the new summary.
    const std::vector<EndPosition> expected = {
        {"AgentCar", -62.0f, -9.0f},   {"BoxHeldCar", 18.9f, 32.0f},  {"TrafficCar0", 33.3f, 20.0f},
        {"TrafficCar1", 39.7f, 20.0f}, {"TrafficCar2", 46.1f, 20.0f}, {"TrafficCar3", -0.9f, 13.9f},
        {"TrafficCar4", 49.9f, 4.9f},
    };
    std::map<std::string, Vector3> end;
    for (game::CarAIScript* car : DemoRun::Cars())
        end[car->gameObject()->name] = car->transform()->position();
    ASSERT_EQ(end.size(), expected.size()) << DemoRun::Summary();
    for (const EndPosition& e : expected) {
        ASSERT_TRUE(end.count(e.car)) << e.car;
        EXPECT_NEAR(end[e.car].x, e.x, 0.1f) << e.car << "\n" << DemoRun::Summary();
        EXPECT_NEAR(end[e.car].z, e.z, 0.1f) << e.car;
    }
}

TEST(TrafficDemo, APlayerOnTheLaneStopsTheFirstCarWhichGoesOnOnceTheyLeave) {
    DemoRun run(18);
    // TrafficCar0 starts at (-50, -20) heading east along the west loop's south side.
    GameObject* player = GameObject::Create("Walker");
    player->SetTag("Player");
    player->transform()->SetPosition({-42.0f, 1.0f, -20.0f});
    auto* capsule = player->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    GameObject* car = GameObject::Find("TrafficCar0");
    ASSERT_NE(car, nullptr);
    auto* traffic = car->GetComponent<game::CarAIScript>();
    run.For(4.0f);
    EXPECT_FALSE(traffic->movement);
    const float gap = (-42.0f - 0.4f) - traffic->rayTransform->position().x;
    EXPECT_GT(gap, 0.0f);
    EXPECT_LE(gap, 2.0f);
    EXPECT_GT(run.longestStand["TrafficCar0"], 2.0f);

    Destroy(player);
    run.For(3.0f);
    EXPECT_TRUE(traffic->movement);
    EXPECT_GT(car->transform()->position().x, -40.0f);
}
