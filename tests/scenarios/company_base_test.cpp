// The company base and its bills played through the headless script as a player would: bills due on
// day 15 keep the depot shut behind their notice until they are paid from the notice's bills panel;
// then in the office the builders' yard is bought, shown on its plot for two seconds, and the depot
// draws building materials from then on. Every page is left by its own Back.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/company/base_manager.h"
#include "game/company/depo_manager.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/scenes/boot.h"
#include "platform/headless/headless_runner.h"

using namespace engine;
using namespace game;

namespace {

// Boots the business zone on a seeded save and drives it by script. The save values are written
// before Boot, so the zone starts with them already in place; a test that needs another state
// changes the store afterwards.
struct Zone {
    Engine engine;
    Zone() {
        SaveStore::SetInt(keys::kLanguage, 0);
        SaveStore::SetInt("TrainingSystem", 1);
        SaveStore::SetInt("VehiclePickupBuyed0", 1);
        SaveStore::SetInt(keys::kMoney, 2500);
        SaveStore::SetInt(keys::kGetDayValue, 15);
        // The invoice day equals the current day, 15, which makes the bills due from the start. An
        // invoice day of 30 against day 15 is the not-due case.
        SaveStore::SetInt(keys::kGetInvoiceDay, 15);
        EXPECT_TRUE(Boot(engine, kBusinessZoneScene));
    }
    // Each call runs on the same engine, so a script carries on from where the last one left the
    // player and the open pages. The ASSERT leaves only this function: after a failed script the
    // test itself goes on.
    void Script(const std::string& text) {
        HeadlessOptions o;
        o.scriptText = text;
        ASSERT_EQ(RunHeadless(engine, o), 0) << text;
    }
    // An object that can't be found counts as not shown, and so does one under an inactive parent.
    // A false result therefore doesn't prove that the name exists.
    static bool Shows(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go != nullptr && go->activeInHierarchy();
    }
    static int Bills() {
        int sum = 0;
        for (int i = 0; i < 5; ++i) sum += SaveStore::GetInt("InvoiceValue" + std::to_string(i));
        return sum;
    }
};

}  // namespace

TEST(CompanyBase, BillsDueShutTheDepotUntilPaidThenTheBuildersYardIsBoughtInTheOffice) {
    Zone zone;
    zone.Script("wait 5\nteleport Base/AtTheBoard\nwait 5\nkey tap E\nwait 5\n");
    ASSERT_TRUE(Zone::Shows("BillsDueNotice")) << "the depot stays shut";
    EXPECT_FALSE(Zone::Shows("DepoCanvas"));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None) << "the notice frees the cursor";

    zone.Script("click PayBillsButton\nwait 5\n");
    EXPECT_FALSE(Zone::Shows("BillsDueNotice"));
    ASSERT_TRUE(Zone::Shows("BillsPanel"));
    // The total isn't fixed, so it is held to a range and kept for the money checks below. At 840
    // the player has 1660 left after paying and 1260 after the yard; at 1475 it is 1025 and then
    // 625, so 2500 covers both.
    const int sum = Zone::Bills();
    EXPECT_GE(sum, 840);
    EXPECT_LE(sum, 1475);
    zone.Script("click PayAllButton\nwait 5\n");
    EXPECT_EQ(MoneyManager::instance->moneyValue, 2500 - sum);
    EXPECT_EQ(SaveStore::GetInt(keys::kGetInvoiceDay), 30);
    EXPECT_TRUE(Zone::Shows("NoInvoiceText"));

    // No teleport is needed: the player still stands at the board, and the same key that brought
    // up the notice now reaches the depot.
    zone.Script("click CloseBillsButton\nwait 5\nkey tap E\nwait 5\n");
    ASSERT_TRUE(Zone::Shows("DepoCanvas")) << "the board opens again";
    zone.Script("click DepoCloseButton\nwait 10\n");
    EXPECT_FALSE(Zone::Shows("DepoCanvas"));

    // The office: Base, the builders' yard, its two seconds on its plot, then Back and Back.
    zone.Script("teleport Base/AtTheOffice\nwait 5\nkey tap E\nwait 150\n");
    ASSERT_TRUE(Zone::Shows("OfficeBar"));
    zone.Script("click OfficeBaseButton\nwait 5\n");
    EXPECT_FALSE(Zone::Shows("OfficeBar"));
    // One second lands in the middle of the two-second showing. The later 1.1 s brings the total
    // to 2.1 s, just past its end.
    zone.Script("click BuyBuilding1\nwait 1s\n");
    // This pointer is used again after the next script, to check that the same object has been
    // switched off.
    GameObject* showcase = BaseManager::instance->baseBuildings[1].buildingCamera.get();
    ASSERT_NE(showcase, nullptr);
    EXPECT_TRUE(showcase->activeInHierarchy()) << "the builders' yard on its plot";
    EXPECT_TRUE(BaseManager::instance->baseBuildings[1].buildingObject->activeSelf());
    EXPECT_FALSE(Zone::Shows("OfficeView"));
    EXPECT_EQ(MoneyManager::instance->moneyValue, 2500 - sum - 400);
    EXPECT_EQ(SaveStore::GetInt("BaseBuilding1"), 1);
    zone.Script("wait 1.1s\n");
    ASSERT_TRUE(Zone::Shows("OfficeView"));
    EXPECT_FALSE(showcase->activeInHierarchy());
    GameObject* bought = GameObject::Find("BuyBuilding1");
    ASSERT_NE(bought, nullptr);
    // The label depends on the language seeded in the constructor; another kLanguage value there
    // would need another text here.
    EXPECT_EQ(bought->GetComponentInChildren<Text>()->text(), "Satın Alındı");

    zone.Script("click FenceButton\nwait 5\nclick FenceBackButton\nwait 5\n");
    EXPECT_TRUE(Zone::Shows("OfficeBar")) << "no fence page is left over the bar";
    EXPECT_FALSE(Zone::Shows("FencePanel"));
    EXPECT_FALSE(Zone::Shows("BasePanel"));
    zone.Script(
        "click OfficeBaseButton\nwait 5\nclick BaseBackButton\nwait 5\nclick OfficeBackButton\nwait 150\n");
    EXPECT_FALSE(Zone::Shows("OfficeView"));
    EXPECT_TRUE(Zone::Shows("InfoPanel")) << "walking again, the office door in view";

    // The depot draws building materials only.
    DepoManager* depot = DepoManager::instance.get();
    ASSERT_NE(depot, nullptr);
    depot->CreateNewWorks();
    // An empty list would let the loop below pass without checking a single job.
    ASSERT_FALSE(depot->newWorks.empty());
    for (const WorkItemRef& w : depot->newWorks) {
        // Asserted first because the next line reads through loadsType.
        ASSERT_TRUE(w->IsComplete());
        EXPECT_EQ(w->loadsType->loadType, 1);
    }
}

TEST(CompanyBase, TheOfficesBillsShowNoneWhenNotDueAndTheNoticeClosesBackToTheWalk) {
    Zone zone;
    SaveStore::SetInt(keys::kGetInvoiceDay, 30);
    zone.Script("wait 5\nteleport Base/AtTheBoard\nwait 5\nkey tap E\nwait 5\n");
    ASSERT_TRUE(Zone::Shows("DepoCanvas")) << "not due: the board opens";
    zone.Script("click DepoCloseButton\nwait 10\n");

    // Changed while the zone is running, so this also checks that the gate follows the stored day
    // instead of a value kept from boot.
    SaveStore::SetInt(keys::kGetInvoiceDay, 15);
    zone.Script("wait 2\nkey tap E\nwait 5\n");  // the gate sees the due day from the next frame
    ASSERT_TRUE(Zone::Shows("BillsDueNotice"));
    zone.Script("click CloseBillsNoticeButton\nwait 5\n");
    EXPECT_FALSE(Zone::Shows("BillsDueNotice"));
    EXPECT_TRUE(Zone::Shows("InfoPanel"));

    // Not due again, so the bills page opened from the office has nothing to list and must not
    // create bills just by being opened.
    SaveStore::SetInt(keys::kGetInvoiceDay, 30);
    zone.Script("teleport Base/AtTheOffice\nwait 5\nkey tap E\nwait 150\nclick OfficeBillsButton\nwait 5\n");
    ASSERT_TRUE(Zone::Shows("BillsPanel"));
    EXPECT_TRUE(Zone::Shows("NoInvoiceText"));
    EXPECT_FALSE(SaveStore::HasKey("InvoiceCreated")) << "nothing drawn";
    zone.Script("click CloseBillsButton\nwait 5\nclick OfficeBackButton\nwait 150\n");
    EXPECT_FALSE(Zone::Shows("OfficeView"));
}
