// The needs, the kiosk, the food stall, the shed's keyed door and its cupboard, played through the
// headless script as a player would: hungry and thirsty into the city through the loading scene,
// water at the kiosk, a wrap at the stall that the wallet can't cover, the kiosk refusing, the shed
// jammed until its key is walked into, then its cupboard opened.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/hub/door_controller.h"
#include "game/hub/kiosk_manager.h"
#include "game/hub/move_object_controller.h"
#include "game/hub/player_code.h"
#include "game/hub/player_stats.h"
#include "game/hub/save_keys.h"
#include "game/scenes/boot.h"
#include "script_run.h"

using namespace engine;
using namespace game;

namespace {

struct City {
    Engine engine;
    City() {
        SaveStore::SetInt(keys::kLanguage, 1);
        SaveStore::SetInt(keys::kPlayerStats, 1);
        SaveStore::SetFloat(keys::kHealthValue, 100.0f);
        SaveStore::SetFloat(keys::kEatValue, 50.0f);
        SaveStore::SetFloat(keys::kDrinkValue, 0.0f);
        SaveStore::SetInt(keys::kMoney, 20);
        SaveStore::SetInt(keys::kLoadedLevel, kCityZoneScene);
        EXPECT_TRUE(Boot(engine, kLoadingScene));
    }
    int Script(const std::string& text) { return scenario::Script(engine, text); }
    static bool Shows(const std::string& name) { return scenario::Shows(name); }
    static int Money() { return MoneyManager::instance ? MoneyManager::instance->moneyValue : -9999; }
    static DoorController* Shed() {
        GameObject* go = GameObject::Find("ShedDoor");
        return go != nullptr ? go->GetComponent<DoorController>() : nullptr;
    }
};

}  // namespace

TEST(NeedsAndDoors, KioskStallKeyedShedAndCupboardThroughTheScreen) {
    City city;
    ASSERT_EQ(city.Script("wait 10\n"), 0);
    ASSERT_EQ(city.engine.activeSceneIndex(), kCityZoneScene);
    EXPECT_TRUE(City::Shows("NeedsEffect")) << "thirst is empty";
    EXPECT_TRUE(City::Shows("NeedsWarning"));
    ASSERT_EQ(City::Money(), 20);

    // Water at the kiosk: 5 off, thirst back above 0.
    ASSERT_EQ(city.Script("teleport NeedsSpots/KioskFront\nface Kiosk/Booth\nwait 5\nkey tap E\nwait 5\n"),
              0);
    ASSERT_TRUE(City::Shows("KioskPanel"));
    EXPECT_TRUE(City::Shows("KioskRow7")) << "a card for every product";
    EXPECT_EQ(GameObject::Find("KioskBuy0")->GetComponentInChildren<Text>()->text(), "Buy");
    EXPECT_EQ(GameObject::Find("KioskRow0")->GetComponentInChildren<Text>()->text(), "Water");
    // Rebuilt while it shows (in Arabic), the cards keep their captions.
    SaveStore::SetInt(keys::kLanguage, 2);
    KioskManager::instance->SetupProducts();
    ASSERT_EQ(city.Script("wait 2\n"), 0);
    EXPECT_EQ(GameObject::Find("KioskBuy0")->GetComponentInChildren<Text>()->text(), "شراء");
    SaveStore::SetInt(keys::kLanguage, 1);
    ASSERT_EQ(city.Script("click KioskBuy0\nwait 3\n"), 0);
    EXPECT_EQ(City::Money(), 15);
    EXPECT_FALSE(City::Shows("NeedsEffect"));
    ASSERT_EQ(city.Script("click KioskBackButton\nwait 3\n"), 0);
    EXPECT_FALSE(City::Shows("KioskPanel"));

    // The wrap costs more than is left: bought all the same.
    ASSERT_EQ(city.Script("teleport NeedsSpots/StallFront\nface Stall/Wrap\nwait 5\n"), 0);
    EXPECT_TRUE(City::Shows("FoodPanel")) << "the price under the aim";
    EXPECT_EQ(GameObject::Find("FoodMoneyText")->GetComponent<Text>()->text(), "18");
    ASSERT_EQ(city.Script("key tap E\nwait 3\n"), 0);
    EXPECT_EQ(City::Money(), -3);
    EXPECT_GT(PlayerStats::instance->eatValue, 89.0f);

    // The kiosk won't sell to an empty wallet.
    ASSERT_EQ(city.Script("teleport NeedsSpots/KioskFront\nface Kiosk/Booth\nwait 5\nkey tap E\nwait 5\n"
                          "click KioskBuy3\nwait 2\nclick KioskBackButton\nwait 2\n"),
              0);
    EXPECT_EQ(City::Money(), -3);

    // The shed jams without its key, and opens once the key by the stall is walked into.
    ASSERT_EQ(city.Script("teleport NeedsSpots/ShedFront\nface Shed/ShedDoor\nwait 5\n"), 0);
    EXPECT_EQ(GameObject::Find("InfoPanel")->GetComponentInChildren<Text>()->text(), "Open the door");
    ASSERT_EQ(city.Script("key tap E\nwait 5\n"), 0);
    ASSERT_NE(City::Shed(), nullptr);
    EXPECT_EQ(City::Shed()->doorState, DoorController::Jammed);
    EXPECT_FALSE(City::Shows("KeyMessage"));
    ASSERT_EQ(city.Script("teleport NeedsSpots/KeySpot\nwait 2\nkey down W\nwait 0.5s\nkey up W\nwait 3\n"),
              0);
    EXPECT_TRUE(City::Shows("KeyMessage"));
    EXPECT_EQ(GameObject::Find("KeyMessage")->GetComponent<Text>()->text(), "Key Acquired");
    ASSERT_EQ(city.Script("teleport NeedsSpots/ShedFront\nface Shed/ShedDoor\nwait 5\nkey tap E\nwait 70\n"),
              0);
    EXPECT_EQ(City::Shed()->doorState, DoorController::Opened);

    // Inside, the cupboard's first door opens on E; the wall cupboard stood open from the start.
    ASSERT_EQ(city.Script("teleport NeedsSpots/CupboardSpot\nwait 5\nkey tap E\nwait 30\n"), 0);
    GameObject* cupboard = GameObject::Find("Cupboard");
    ASSERT_NE(cupboard, nullptr);
    EXPECT_TRUE(cupboard->GetComponent<Animator>()->GetBool("isOpen_Obj_1"));
    EXPECT_FALSE(cupboard->GetComponent<Animator>()->GetBool("isOpen_Obj_2"));
    EXPECT_TRUE(GameObject::Find("WallCupboard")->GetComponent<Animator>()->GetBool("isOpen_Obj_1"));
}
