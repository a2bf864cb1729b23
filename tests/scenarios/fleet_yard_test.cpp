// The fleet yard driven as a player would: pick the big-truck tab and Drive, hold W down the road
// through every zone (the zones whose managers this scene lacks say so once each), out through the
// highway exit to the map loading scene and on to the scene it names; another run leaves the
// vehicle and finds the walker at the exit point.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/save_keys.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/scenes/boot.h"
#include "game/scenes/scene_list.h"
#include "platform/headless/headless_runner.h"

using namespace engine;

namespace {

struct Yard {
    Engine engine;
    Yard() {
        Debug::ResetOnceKeys();
        SaveStore::SetInt(game::keys::kLanguage, 1);
        // Loading scenes never load developer scenes, so the map loading scene is pointed at the menu.
        SaveStore::SetInt(game::keys::kMissionMapGoScene, game::kMainMenuScene);
        EXPECT_TRUE(game::Boot(engine, game::kFleetYardScene));
    }
    int Script(const std::string& text) {
        HeadlessOptions o;
        o.scriptText = text;
        return RunHeadless(engine, o);
    }
};

}  // namespace

TEST(FleetYard, BigTruckDrivesThroughTheZonesAndOutByTheHighwayExit) {
    Yard yard;
    LogCapture log;
    ASSERT_EQ(yard.Script("wait 5\nclick BigTrucksTab\nwait 5\nclick DriveButton\nwait 5\n"), 0);
    game::GeneralCarManager* manager = game::GeneralCarManager::instance.get();
    ASSERT_NE(manager, nullptr);
    game::MainVehicleScript* truck = manager->activeCar.get();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->carType, 2);
    EXPECT_TRUE(truck->enteredCar);
    EXPECT_NE(truck->GetComponent<VehicleController>()->attachedTrailer(), nullptr);

    ASSERT_EQ(yard.Script("key down W\nwait 1s\n"), 0);
    float furthest = 0.0f;
    int seconds = 1;
    while (yard.engine.activeSceneIndex() == game::kFleetYardScene && seconds < 90) {
        if (game::MainVehicleScript* t = manager->activeCar.get()) furthest = t->transform()->position().z;
        ASSERT_EQ(yard.Script("wait 1s\n"), 0);
        ++seconds;
    }
    EXPECT_GT(furthest, 300.0f) << "the truck drove the road";
    EXPECT_EQ(log.Count("zone 'GameGoZone': this scene has no job start"), 1);
    EXPECT_EQ(log.Count("zone 'HighwayExitNear': this scene has no highway"), 1);
    EXPECT_EQ(log.Count("zone 'NavigationSound'"), 1);
    EXPECT_EQ(log.Count("the zone does nothing"), 3) << "the side lane's zones were not crossed";
    EXPECT_EQ(SaveStore::GetInt(game::keys::kLoadedLevel), 17);
    ASSERT_EQ(yard.Script("key up W\nwait 3s\n"), 0);
    EXPECT_EQ(yard.engine.activeSceneIndex(), game::kMainMenuScene);
}

TEST(FleetYard, LeaveFindsTheWalkerAtTheExitPointAndTheMenuButtonLeavesTheYard) {
    Yard yard;
    ASSERT_EQ(yard.Script("wait 5\nclick TrucksTab\nwait 2\nclick NextButton\nwait 2\nclick DriveButton\n"
                          "key down W\nwait 3s\nkey up W\nkey down Space\nwait 2s\nkey up Space\n"
                          "click ExitCarButton\nwait 2\n"),
              0);
    game::GeneralCarManager* manager = game::GeneralCarManager::instance.get();
    ASSERT_NE(manager, nullptr);
    game::MainVehicleScript* truck = manager->activeCar.get();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->carType, 1);
    EXPECT_EQ(truck->carID, 1);
    EXPECT_FALSE(truck->enteredCar);
    EXPECT_GT(truck->transform()->position().z, 5.0f) << "it was driven";
    GameObject* walker = manager->mainPlayer.get();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->activeInHierarchy());
    EXPECT_LT(vec3::Distance(walker->transform()->position(), truck->enterExitTransform->position()), 0.5f);
    EXPECT_TRUE(GameObject::Find("PickerPanel") != nullptr);

    ASSERT_EQ(yard.Script("click MainMenuButton\nwait 2\n"), 0);
    EXPECT_EQ(yard.engine.activeSceneIndex(), game::kMainMenuScene);
}
