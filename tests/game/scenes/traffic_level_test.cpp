// The traffic prefabs in level files: links by object name, and the warnings a level's traffic data
// gets when the game reads it.
#include "engine/core/debug.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_light_main.h"
#include "game/hub/way_point_script.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/traffic_level_prefabs.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

// Each case wraps a fragment of level text into a whole file, runs the check without building any
// objects, and compares the first warning with the expected text.
TEST(TrafficLevelCheck, WarnsAboutDataThatBuildsButMisbehaves) {
    struct Case {
        const char* name;
        // The inside of the level's "objects" array, so one case can hold several objects parted
        // by commas.
        const char* objects;
        const char* warning;  // "" none
    };
    for (
        const Case& c : std::vector<Case>{
            {"a clean chain",
             R"({"name": "C", "prefab": "WayPointChain", "children": [
                   {"name": "A", "prefab": "WayPoint"}, {"name": "B", "prefab": "WayPoint"}]})",
             ""},
            {"a link to something that is not a node",
             R"({"name": "A", "prefab": "WayPoint", "params": {"nextPoint": "Sign"}}, {"name": "Sign", "prefab": "Box"})",
             "data/levels/t.json: A: field 'nextPoint': 'Sign' is not a WayPoint; the link is dropped"},
            {"a junction light that is not a light",
             R"({"name": "J", "prefab": "TrafficJunction", "params": {"lights": ["Pole"]}}, {"name": "Pole", "prefab": "Cylinder"})",
             "data/levels/t.json: J: field 'lights': 'Pole' is not a TrafficLight; the link is dropped"},
            {"a light starting green",
             R"({"name": "L", "prefab": "TrafficLight", "params": {"lightState": "GreenLight"}})",
             "data/levels/t.json: L: field 'lightState': starts GreenLight, not RedLight with its blocker "
             "up"},
            {"a chain of one node",
             R"({"name": "C", "prefab": "WayPointChain", "children": [{"name": "A", "prefab": "WayPoint"}]})",
             "data/levels/t.json: C: field 'children': a chain of 1 nodes; it needs two or more"},
            {"a junction into a junction",
             R"({"name": "J", "prefab": "WayPoint", "params": {"isRandom": true, "randomPoints": ["K"]}},
                 {"name": "K", "prefab": "WayPoint", "params": {"isRandom": true, "randomPoints": ["J"]}})",
             "data/levels/t.json: J: field 'randomPoints': 'K' is itself a random junction"},
        }) {
        SCOPED_TRACE(c.name);
        LevelFile level = LevelFile::Parse("t.json", std::string(R"({"objects": [)") + c.objects + "]}");
        std::vector<std::string> warnings = CheckTrafficLevel(level);
        // The first warning is streamed only when the expectation fails, which means the list has
        // one; front() is never called on an empty list here.
        if (std::string(c.warning).empty()) {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_FALSE(warnings.empty());
            // rfind with position 0 can match only at the start, so this is a "starts with" test
            // and the message may run on. Later warnings are not looked at: in the last case J and
            // K name each other, and only the warning for J is compared.
            EXPECT_EQ(warnings.front().rfind(c.warning, 0), 0u) << warnings.front();
        }
    }
    // The shipped traffic level has to pass the same check with no warning at all.
    EXPECT_TRUE(CheckTrafficLevel(GameData::Get().levels.at("traffic_demo.json")).empty());
}

// Builds a level in which good links stand beside links to a plain box, then checks that the bad
// ones are dropped one by one while the rest of the level still works.
TEST_F(HeadlessEngine, TrafficPrefabsLinkByNameAndDropLinksToTheWrongKind) {
    LogCapture log;
    LevelFile file = LevelFile::Parse("t.json", R"({"objects": [
        {"name": "Loop", "prefab": "WayPointChain", "params": {"mirror": true}, "children": [
            {"name": "A", "prefab": "WayPoint", "position": [0, 0.5, 0]},
            {"name": "B", "prefab": "WayPoint", "position": [10, 0.5, 0], "params": {"nextPoint": "Sign"}},
            {"name": "J", "prefab": "WayPoint", "position": [10, 0.5, 10],
             "params": {"isRandom": true, "randomPoints": ["Loop/A", "Sign"]}}]},
        {"name": "Sign", "prefab": "Box"},
        {"name": "L0", "prefab": "TrafficLight"},
        {"name": "Junction", "prefab": "TrafficJunction", "params": {"lights": ["L0", "Sign"], "activeLight": 0}},
        {"name": "Cars", "children": [
            {"name": "Car", "prefab": "TrafficCar", "position": [0, 0.5, 0],
             "params": {"point": "Loop/B", "speed": 3, "colours": [1, 0, 0, 0, 1, 0]}}]}]})");
    {
        // The scope closes before the first frame runs, so the whole level is built by the time
        // its components are read.
        Engine::BuildScope scope(engine);
        LevelLoader::Load(file);
    }
    Frames(1);
    auto* b = GameObject::Find("B")->GetComponent<WayPointScript>();
    auto* j = GameObject::Find("J")->GetComponent<WayPointScript>();
    auto* car = GameObject::Find("Car")->GetComponent<CarAIScript>();
    EXPECT_TRUE(log.Contains("B: field 'nextPoint': 'Sign' is not a WayPoint; the link is dropped"));
    // With the link to Sign dropped, B falls back on its chain. The chain is mirrored, so B leads
    // back to A, the node listed before it, and not on to J.
    EXPECT_EQ(b->nextPoint.get(),
              GameObject::Find("A")->GetComponent<WayPointScript>());  // the mirrored chain
    // Of "Loop/A" and "Sign" only the first is a WayPoint. The list closes up and keeps no empty
    // slot for the other.
    ASSERT_EQ(j->randomPoints.size(), 1u);
    // L0 stays and the box is dropped, so one bad entry does not cost the junction its real light.
    EXPECT_EQ(FindObjectOfType<TrafficLightMain>()->lights.size(), 1u);
    EXPECT_EQ(car->point.get(), b);
    // The six numbers are read in threes: (1, 0, 0) and (0, 1, 0) make two materials.
    EXPECT_EQ(car->mats.size(), 2u);
    // The level asks for 3, yet the car ends up with at least 8, so a low speed in a level file
    // does not hold as written.
    EXPECT_GE(car->speed, 8.0f);
    // The level text gives the car no tag; it comes with the prefab.
    EXPECT_EQ(car->gameObject()->tag(), "Car");
}
