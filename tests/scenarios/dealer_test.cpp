// The vehicle dealer played through the headless script as a player would: from the business zone
// through the dealer's door, the first pickup bought, its parts opened and one too dear to buy, the
// trucks paged, and back out to the business zone, standing clear of the door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/save_keys.h"
#include "game/hub/player_code.h"
#include "game/scenes/boot.h"
#include "platform/headless/headless_runner.h"
#include "script_run.h"

using namespace engine;
using namespace game;
using scenario::Script;
using scenario::Shows;

TEST(Dealer, IntoTheDealerABuyAPartTooDearAndBackOutToTheBusinessZone) {
    Engine engine;
    SaveStore::SetInt(keys::kLanguage, 1);
    SaveStore::SetInt("TrainingSystem", 1);  // the tutorial is behind this player
    SaveStore::SetInt(keys::kBaseBuilding(1), 1);
    SaveStore::SetInt(keys::kMoney, 100);
    ASSERT_TRUE(Boot(engine, kBusinessZoneScene));

    // Up to the dealer's door and through it.
    ASSERT_EQ(Script(engine, "wait 5\nteleport Dealer/Approach\nkey down W\nwait 3s\nkey up W\nwait 2s\n"),
              0);
    ASSERT_EQ(engine.activeSceneIndex(), kDealerScene);
    ASSERT_TRUE(Shows("BuyButton"));

    ASSERT_EQ(Script(engine, "click BuyButton\nwait 2\n"), 0);
    EXPECT_EQ(MoneyManager::instance->moneyValue, 10);
    EXPECT_EQ(SaveStore::GetInt(keys::kVehiclePickupBuyed(0)), 1);
    EXPECT_FALSE(Shows("BuyButton"));

    // The refrigeration unit for 250 is more than the 10 left: the box offers it, Buy does nothing.
    ASSERT_EQ(Script(engine, "click AddPartsButton\nwait 2\nclick PartRow0\nwait 2\n"), 0);
    ASSERT_TRUE(Shows("PartsBuyBox"));
    EXPECT_EQ(GameObject::Find("PartPriceText")->GetComponent<Text>()->text(), ":250");
    ASSERT_EQ(Script(engine, "click BuyPartButton\nwait 2\n"), 0);
    EXPECT_EQ(MoneyManager::instance->moneyValue, 10);
    EXPECT_EQ(SaveStore::GetInt(keys::VehiclePartSave(0, 0, 0)), 0);
    EXPECT_TRUE(Shows("PartsBuyBox"));

    ASSERT_EQ(
        Script(engine, "click ClosePartsButton\nwait 2\nclick TrucksTab\nwait 2\nclick BackButton\nwait 2\n"),
        0);
    GarageSellManager* dealer = GarageSellManager::instance.get();
    ASSERT_NE(dealer, nullptr);
    EXPECT_EQ(dealer->truckState, 1);
    EXPECT_EQ(dealer->lookedID, static_cast<int>(dealer->vehicles.size()) - 1);

    // Out again: the business zone, and the player stays out of the dealer's door.
    ASSERT_EQ(Script(engine, "click BackToZoneButton\nwait 3s\n"), 0);
    ASSERT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
    PlayerCode* player = PlayerCode::instance.get();
    ASSERT_NE(player, nullptr);
    GameObject* door = GameObject::FindWithTag("SellOffice");
    ASSERT_NE(door, nullptr);
    auto* box = door->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    const Vector3 centre = door->transform()->position() + box->center();
    const Vector3 at = player->transform()->position();
    const float outside = std::max(std::abs(at.x - centre.x) - 0.5f * box->size().x,
                                   std::abs(at.z - centre.z) - 0.5f * box->size().z);
    EXPECT_GE(outside, 4.0f) << "the arrival stands clear of the dealer's door";
    ASSERT_EQ(Script(engine, "wait 2s\n"), 0);
    EXPECT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
    EXPECT_EQ(SaveStore::GetInt(keys::kVehiclePickupBuyed(0)), 1);
}
