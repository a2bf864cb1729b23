// The bus stop in the booted zones: what the fare and the chosen zone decide, the one ride a stop
// takes at a time, and the loader's refusal of a stop that names a zone it can't arrive in.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "game/core/catalogue_file.h"
#include "game/core/fade_controller.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/sound_manager.h"
#include "game/hub/bus_manager.h"
#include "game/hub/player_code.h"
#include "game/hub/save_keys.h"
#include "game/scenes/boot.h"
#include "game/scenes/interior_prefabs.h"

using namespace engine;
using namespace game;

namespace {

struct Zone {
    Engine engine;
    explicit Zone(int money, int scene = kCityZoneScene) {
        SaveStore::SetInt(keys::kLanguage, 1);
        SaveStore::SetInt(keys::kMoney, money);
        EXPECT_TRUE(Boot(engine, scene));
        Run(0.2f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) engine.Tick(1.0f / 60.0f);
    }
    static int Money() { return MoneyManager::instance ? MoneyManager::instance->moneyValue : -9999; }
    static int Sounds() {
        SoundManager* s = SoundManager::instance.get();
        return s != nullptr && s->soundSource ? s->soundSource->oneShotCount() : -1;
    }
};

struct RideCase {
    int money, id;
    int moneyAfter;
    int scene;  // where the player is 1.5 s later
};

}  // namespace

TEST(BusRide, TheFareAndTheChosenZoneDecideTheRide) {
    const RideCase cases[] = {
        {5, kCityCentreScene, 0, kCityCentreScene},  // the last 5 pays the ride
        {4, kCityCentreScene, 4, kCityZoneScene},    // short of the fare: nothing
        {-3, kCityCentreScene, -3, kCityZoneScene},  // in debt: nothing
        {100, kCityZoneScene, 100, kCityZoneScene},  // the zone the player is in: free and silent
        {100, kLoadingScene, 100, kCityZoneScene},   // not served from this stop
        {100, 42, 100, kCityZoneScene},              // no scene at all
    };
    for (const RideCase& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + ", zone " + std::to_string(c.id));
        Zone zone(c.money);
        ASSERT_EQ(zone.engine.activeSceneIndex(), kCityZoneScene);
        BusManager* bus = BusManager::instance.get();
        ASSERT_NE(bus, nullptr);
        const int sounds = Zone::Sounds();
        bus->GoBus(c.id);
        EXPECT_EQ(Zone::Money(), c.moneyAfter);
        const bool rides = c.scene != kCityZoneScene;
        EXPECT_EQ(Zone::Sounds(), sounds + (rides ? 1 : 0));
        // Nothing moves before the screen is dark.
        zone.Run(0.5f);
        EXPECT_EQ(zone.engine.activeSceneIndex(), kCityZoneScene);
        zone.Run(1.0f);
        EXPECT_EQ(zone.engine.activeSceneIndex(), c.scene);
        if (rides) {
            // Directly, not through the loading scene, and the player stands at the stop.
            EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel, -1), -1);
            EXPECT_EQ(SaveStore::GetInt(keys::kBusStop), 0) << "the arrival takes the flag";
            ASSERT_TRUE(PlayerCode::instance);
            Vector3 at = PlayerCode::instance->transform()->position();
            EXPECT_NEAR(at.x, 6.0f, 0.3f);
            EXPECT_NEAR(at.z, -8.0f, 0.3f);
        }
    }
}

TEST(BusRide, ARideOnItsWayTakesNoSecondFare) {
    Zone zone(100);
    BusManager* bus = BusManager::instance.get();
    ASSERT_NE(bus, nullptr);
    bus->GoBus(kCityCentreScene);
    zone.Run(0.3f);
    bus->GoBus(kBusinessZoneScene);
    EXPECT_EQ(Zone::Money(), 95);
    EXPECT_EQ(bus->goID, kCityCentreScene);
    zone.Run(1.2f);
    EXPECT_EQ(zone.engine.activeSceneIndex(), kCityCentreScene);
    EXPECT_EQ(Zone::Money(), 95);
}

TEST(BusRide, AStopNamesOnlyZonesItCanArriveInEachOnce) {
    // A little world of levels: two zones with stops, one without.
    const auto level = [](const std::string& name, const std::string& destinations) {
        std::string objects =
            destinations.empty()
                ? std::string("[]")
                : "[{ \"name\": \"Stop\", \"prefab\": \"BusStop\", \"params\": { \"destinations\": " +
                      destinations + " } }]";
        return LevelFile::Parse(name, "{ \"objects\": " + objects + " }");
    };
    struct Case {
        std::string destinations;
        bool accepted;
    };
    const Case cases[] = {
        {"[1, 9]", true}, {"[8]", false}, {"[13]", false}, {"[9, 9]", false}, {"[9.5]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destinations);
        std::map<std::string, LevelFile> levels;
        levels.emplace("city.json", level("city.json", c.destinations));
        levels.emplace("business.json", level("business.json", "[1]"));
        levels.emplace("showroom_hall.json", level("showroom_hall.json", ""));
        if (c.accepted)
            EXPECT_NO_THROW(CheckBusStops(levels));
        else
            EXPECT_THROW(CheckBusStops(levels), CatalogueError);
    }
}
