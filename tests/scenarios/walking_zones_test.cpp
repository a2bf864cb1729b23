// The walking zones played through the headless script as a player would: into the business zone's
// office and back, then backwards out by the road behind to the city centre; and every way out of
// every zone and placeholder reaches the scene it promises.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/save_keys.h"
#include "game/hub/player_code.h"
#include "game/hub/save_keys.h"
#include "game/scenes/boot.h"
#include "platform/headless/headless_runner.h"

using namespace engine;
using namespace game;

namespace {

struct Zone {
    Engine engine;
    explicit Zone(int scene) {
        SaveStore::SetInt(keys::kLanguage, 1);
        EXPECT_TRUE(Boot(engine, scene));
    }
    int Script(const std::string& text) {
        HeadlessOptions o;
        o.scriptText = text;
        return RunHeadless(engine, o);
    }
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go != nullptr && go->activeInHierarchy();
    }
};

}  // namespace

TEST(WalkingZones, IntoTheOfficeAndBackThenBackwardsOutByTheRoadBehindToTheCityCentre) {
    Zone zone(kBusinessZoneScene);
    ASSERT_EQ(zone.Script("wait 5\nkey down W\nwait 3s\nkey up W\nwait 10\n"), 0);
    ASSERT_TRUE(Zone::Shows("InfoPanel")) << "the office door is in view";
    EXPECT_EQ(GameObject::Find("InfoPanel")->GetComponentInChildren<Text>()->text(), "Enter the office");

    ASSERT_EQ(zone.Script("key tap E\nwait 50\n"), 0);
    EXPECT_FALSE(Zone::Shows("OfficeView")) << "behind the fade first";
    ASSERT_EQ(zone.Script("wait 20\n"), 0);
    EXPECT_TRUE(Zone::Shows("OfficeView"));
    EXPECT_FALSE(Zone::Shows("InfoPanel"));

    // Back once the fade has cleared from over the office.
    ASSERT_EQ(zone.Script("wait 70\nclick OfficeBackButton\nwait 70\n"), 0);
    EXPECT_FALSE(Zone::Shows("OfficeView"));
    EXPECT_TRUE(Zone::Shows("InfoPanel"));

    ASSERT_EQ(zone.Script("key down S\nwait 7s\nkey up S\nwait 10\n"), 0);
    EXPECT_EQ(zone.engine.activeSceneIndex(), kCityCentreScene);
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), kCityCentreScene);
    // The city centre's arrival took the flag (the player, S still held, walks on from its point).
    EXPECT_EQ(SaveStore::GetInt(keys::kPlayerGoScene), 0);
}

TEST(WalkingZones, EveryWayOutOfEveryZoneLeadsWhereItSays) {
    struct Exit {
        int from;
        const char* script;  // what the player does
        int to;
        const char* arrival = "";  // the arrival point the player stands at, when the way back names one
    } exits[] = {
        {kCityZoneScene, "teleport Exits/ToBusiness", kBusinessZoneScene},
        {kCityZoneScene, "teleport Exits/ToCityCentre", kCityCentreScene},
        {kCityZoneScene, "teleport Showroom/Entrance", kShowroomHallScene},
        {kBusinessZoneScene, "teleport Exits/ToCity", kCityZoneScene},
        {kBusinessZoneScene, "teleport Dealer/Entrance", kDealerScene},
        {kBusinessZoneScene, "teleport Garage/Entrance", kGarageScene},
        {kCityCentreScene, "teleport Exits/ToCity", kCityZoneScene},
        {kCityCentreScene, "teleport Exits/ToBusiness", kBusinessZoneScene},
        {kShowroomHallScene, "teleport Exits/ToCity", kCityZoneScene},
        {kGarageScene, "click BackButton", kBusinessZoneScene, "GarageDoor"},
        {kDealerScene, "click BackToZoneButton", kBusinessZoneScene, "DealerExit"},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(std::to_string(e.from) + ": " + e.script);
        Zone zone(e.from);
        ASSERT_EQ(zone.Script("wait 5\n" + std::string(e.script) + "\nwait 2s\n"), 0);
        EXPECT_EQ(zone.engine.activeSceneIndex(), e.to);
        // The zone's arrival takes the flags the way back leaves.
        EXPECT_EQ(SaveStore::GetInt(keys::kGarageHome), 0);
        EXPECT_EQ(SaveStore::GetInt(keys::kGarageSell), 0);
        if (*e.arrival != '\0') {
            GameObject* point = GameObject::Find(e.arrival);
            ASSERT_NE(point, nullptr);
            EXPECT_LT(
                vec3::Distance(PlayerCode::instance->transform()->position(), point->transform()->position()),
                0.5f);
        }
    }
}
