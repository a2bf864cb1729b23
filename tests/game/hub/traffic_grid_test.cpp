// The benchmark's generated grid drives as the demo does: with lights every car still gets round,
// and box-held cars keep their distance without a ray.
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/hub/car_ai_look_object.h"
#include "game/hub/traffic_grid.h"
#include "traffic_fixture.h"

using namespace game;
using namespace engine;
using testing_support::TrafficWorld;

namespace {
class TrafficGrid : public TrafficWorld {};
}  // namespace

TEST_F(TrafficGrid, EveryCarGetsRoundWithLightsAndWithBoxesOnly) {
    for (bool boxHeld : {false, true}) {
        SCOPED_TRACE(boxHeld ? "box-held" : "lights");
        LogCapture log;
        // Both passes start from the same seed, so they differ only in their options and a failure
        // can be repeated.
        Random::InitState(3);
        TrafficGridOptions options;
        options.cars = 8;
        options.lights = !boxHeld;
        options.boxHeld = boxHeld;
        TrafficGridInfo info = BuildTrafficGrid(options);
        EXPECT_EQ(info.loops, 2);
        EXPECT_EQ(info.nodes, 48);
        EXPECT_EQ(info.junctions, boxHeld ? 0 : 1);
        std::map<std::string, float> travelled;
        std::map<std::string, Vector3> last;
        // 2000 steps of 0.02 s. The distances of single steps are added up, which measures the
        // path driven; a car that returns to its start on a loop would otherwise seem not to have
        // moved.
        for (int i = 0; i < 2000; ++i) {  // 40 s
            Step();
            for (CarAIScript* car : FindObjectsOfType<CarAIScript>()) {
                const std::string& name = car->gameObject()->name;
                const Vector3 p = car->transform()->position();
                // A car seen for the first time has no earlier position, so its first step adds
                // nothing.
                if (last.count(name)) travelled[name] += vec3::Distance(p, last[name]);
                last[name] = p;
            }
        }
        // The maps are keyed by name, so eight entries also show that no two cars share one.
        ASSERT_EQ(travelled.size(), 8u);
        for (const auto& [name, metres] : travelled) EXPECT_GT(metres, 150.0f) << name;
        for (CarAILookObject* box : FindObjectsOfType<CarAILookObject>()) EXPECT_EQ(box->isStart, boxHeld);
        EXPECT_FALSE(log.Contains("no target node"));
        // Clears the first grid, whose cars would otherwise be found and measured again in the
        // second pass.
        engine.DestroyAll();
    }
}
