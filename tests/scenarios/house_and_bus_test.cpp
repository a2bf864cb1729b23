// Out of the house, a bus ride to the city centre, the restaurant and the phone there, and the ride
// home, played through the headless script and the screen's buttons as a player would.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/hub/house_door.h"
#include "game/hub/player_code.h"
#include "game/hub/save_keys.h"
#include "game/scenes/boot.h"
#include "script_run.h"

using namespace engine;
using namespace game;

namespace {

struct Walk {
    Engine engine;
    explicit Walk(int scene = kCityZoneScene) {
        SaveStore::SetInt(keys::kLanguage, 1);
        SaveStore::SetInt(keys::kMoney, 12);
        SaveStore::SetInt(keys::kLoadedLevel, scene);
        EXPECT_TRUE(Boot(engine, kLoadingScene));
    }
    int Script(const std::string& text) { return scenario::Script(engine, text); }
    static int Money() { return MoneyManager::instance ? MoneyManager::instance->moneyValue : -9999; }
    static Vector3 At() {
        return PlayerCode::instance ? PlayerCode::instance->transform()->position() : Vector3(-999.0f);
    }
};

}  // namespace

TEST(HouseAndBus, OutOfTheHouseByBusToTheRestaurantAndHome) {
    Walk w;
    ASSERT_EQ(w.Script("wait 10\n"), 0);
    ASSERT_EQ(w.engine.activeSceneIndex(), kCityZoneScene);
    const Vector3 start = Walk::At();
    EXPECT_NEAR(start.x, -10.6f, 0.3f) << "the game starts in the house";

    // The front door swings open, then the doorway behind it leads out.
    ASSERT_EQ(w.Script("face House/Interior/FrontDoor/ShutFace\nwait 3\nkey tap E\nwait 70\n"), 0);
    GameObject* interior = GameObject::Find("Interior");
    ASSERT_NE(interior, nullptr);
    Transform* front = interior->transform()->Find("FrontDoor");
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->GetComponent<HouseDoor>()->isOpened);
    ASSERT_EQ(w.Script("face House/Interior/HouseExit\nwait 3\nkey tap E\nwait 2.2s\n"), 0);
    EXPECT_NEAR(Walk::At().x, -6.8f, 0.3f) << "outside, facing the street";

    // The stop: the current zone costs nothing, the centre 5; the fade's dark screen takes the next
    // click; the centre loads directly, never the loading scene.
    ASSERT_EQ(w.Script("teleport BusArrival\nface Bus/BusStop/BusSign\nwait 3\nkey tap E\nwait 3\n"
                       "click BusTo1\nwait 3\n"),
              0);
    EXPECT_EQ(Walk::Money(), 12);
    ASSERT_EQ(w.Script("click BusTo10\nwait 5\n"), 0);
    EXPECT_EQ(Walk::Money(), 7);
    EXPECT_NE(w.Script("click BusTo9\n"), 0) << "the overlay covers the panel";
    bool sawLoading = false;
    for (int i = 0; i < 120; ++i) {
        w.Script("wait 1\n");
        sawLoading = sawLoading || w.engine.activeSceneIndex() == kLoadingScene;
    }
    EXPECT_FALSE(sawLoading);
    ASSERT_EQ(w.engine.activeSceneIndex(), kCityCentreScene);
    EXPECT_EQ(Walk::Money(), 7);
    EXPECT_NEAR(Walk::At().x, 6.0f, 0.3f);
    EXPECT_NEAR(Walk::At().z, -8.0f, 0.3f);

    // Into the restaurant and the phone there.
    ASSERT_EQ(
        w.Script("teleport Square/Restaurant/RestaurantOutside\nface Square/Restaurant/RestaurantEntry\n"
                 "wait 3\nkey tap E\nwait 2.2s\n"),
        0);
    EXPECT_NEAR(Walk::At().z, 29.0f, 0.3f) << "inside";
    ASSERT_EQ(w.Script("click PhoneButton\nwait 0.5s\nclick PhoneInfo\nwait 3\nclick InfoClose\nwait 3\n"
                       "click PhoneClose\n"),
              0);
    EXPECT_NE(w.Script("click PhoneButton\n"), 0) << "the closing handset still covers the button";
    ASSERT_EQ(w.Script("wait 0.5s\n"), 0);
    EXPECT_FALSE(scenario::Shows("PhonePanel"));

    // Out again and home by bus: 2 left, which pays no further ride.
    ASSERT_EQ(w.Script("face Square/Restaurant/RestaurantExit\nwait 3\nkey tap E\nwait 2.2s\n"), 0);
    EXPECT_NEAR(Walk::At().z, 25.3f, 0.3f) << "outside";
    ASSERT_EQ(w.Script("teleport BusArrival\nface Bus/BusStop/BusSign\nwait 3\nkey tap E\nwait 3\n"
                       "click BusTo1\nwait 3s\n"),
              0);
    ASSERT_EQ(w.engine.activeSceneIndex(), kCityZoneScene);
    EXPECT_EQ(Walk::Money(), 2);
    ASSERT_EQ(w.Script("face Bus/BusStop/BusSign\nwait 3\nkey tap E\nwait 3\nclick BusTo10\nwait 2s\n"), 0);
    EXPECT_EQ(w.engine.activeSceneIndex(), kCityZoneScene);
    EXPECT_EQ(Walk::Money(), 2);
    EXPECT_EQ(SaveStore::GetInt(keys::kMoney), 2);
}

TEST(HouseAndBus, AWalkFromEachInsidePoseStaysInItsRoom) {
    struct Room {
        int scene;
        const char* pose;
        Vector3 lo, hi;  // the room's floor, world x and z
    };
    const Room rooms[] = {
        {kCityZoneScene, "House/Interior/HouseInside", {-17.4f, 0, -2.4f}, {-8.6f, 0, 6.4f}},
        {kCityCentreScene, "Square/Restaurant/RestaurantInside", {5.0f, 0, 27.0f}, {19.0f, 0, 37.0f}},
    };
    for (const Room& r : rooms) {
        SCOPED_TRACE(r.pose);
        Walk w(r.scene);
        ASSERT_EQ(w.Script("wait 10\n"), 0);
        ASSERT_EQ(w.engine.activeSceneIndex(), r.scene);
        const std::string pose = r.pose;
        ASSERT_EQ(
            w.Script("teleport " + pose + "\nkey down W\nwait 5s\nkey up W\nkey down S\nwait 5s\nkey up S\n" +
                     "key down A\nwait 3s\nkey up A\nkey down D\nwait 6s\nkey up D\nwait 10\n"),
            0);
        const Vector3 at = Walk::At();
        EXPECT_GT(at.x, r.lo.x);
        EXPECT_LT(at.x, r.hi.x);
        EXPECT_GT(at.z, r.lo.z);
        EXPECT_LT(at.z, r.hi.z);
    }
}
