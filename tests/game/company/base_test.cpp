// The company base: buying buildings and fence levels, the showcase after a purchase, the office's
// rows and date.
#include <climits>
#include <tuple>

#include "base_fixture.h"
#include "engine/core/debug.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

using namespace game;
using namespace engine;
using testing_support::BaseScene;

// Building 1 costs 400 here, and the fixture creates buildings 0 to 7, so id 8 is the first one
// out of range. A refused purchase must leave the wallet, the save and the view as they were.
TEST_F(BaseScene, BuyingABuildingPaysUnlocksItsCargoAndShowsItsShowcase) {
    struct Case {
        int money;
        bool owned;
        int id;
        bool bought;
    } cases[] = {
        {399, false, 1, false},   // one short of the price
        {400, false, 1, true},    // exactly the price
        {5000, true, 1, false},   // already owned: no second charge
        {5000, false, 8, false},  // no such building
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("money " + std::to_string(c.money) + " id " + std::to_string(c.id));
        engine.save().DeleteAll();
        // Written before BuildBase so the scene loads with building 1 already owned; shownBefore
        // then finds it standing before the purchase is tried.
        if (c.owned) SaveStore::SetInt("BaseBuilding1", 1);
        BuildBase(c.money);
        const bool shownBefore = c.id < 8 && Shown("Building" + std::to_string(c.id));
        base().BuyBuilding(c.id);
        Frames(1);
        EXPECT_EQ(wallet().moneyValue, c.bought ? c.money - 400 : c.money);
        // The condition groups as (owned or bought) ? 1 : 0, because || binds tighter than the
        // conditional operator.
        EXPECT_EQ(SaveStore::GetInt("BaseBuilding1"), c.owned || c.bought ? 1 : 0);
        // HasKey tells a missing key from a stored 0, so the refused id must write nothing at all.
        EXPECT_FALSE(SaveStore::HasKey("BaseBuilding8"));
        if (c.id < 8) {
            EXPECT_EQ(Shown("Building1"), c.owned || c.bought);
            EXPECT_EQ(shownBefore, c.owned);
        }
        // The camera follows the purchase, not the ownership: in the already owned case the
        // building stands but its camera stays off and the office stays on screen.
        EXPECT_EQ(Shown("Camera1"), c.bought);
        EXPECT_EQ(Shown("Office"), !c.bought);
        // Building 1 opens cargo category 1. The list must be right both when ownership was loaded
        // with the scene and when it changed a frame ago, and must hold the category once.
        std::vector<int> offered;
        for (const MainLoads& m : LoadTypeManager::instance->availableLoadTypes)
            offered.push_back(m.loadType);
        EXPECT_EQ(offered, (c.owned || c.bought) ? std::vector<int>{1} : std::vector<int>{});
    }
}

// Buying a building recounts the maps, and that recount reads the accepted jobs back from the
// save. The jobs must therefore be stored before the purchase, or the reload would lose them.
TEST_F(BaseScene, AcceptedJobsSurviveAPurchaseAndABaseWithoutADepotStillSells) {
    // Two owned buildings give DrawWork some cargo to draw from; with none owned no category is on
    // offer.
    SaveStore::SetInt("BaseBuilding1", 1);
    SaveStore::SetInt("BaseBuilding3", 1);
    BuildBase(10000);
    std::vector<WorkItemRef> accepted = {depot().DrawWork(), depot().DrawWork()};
    ASSERT_TRUE(accepted[0] && accepted[1]);
    depot().activeWorks = accepted;
    depot().SaveActiveWorks(depot().activeWorks);
    depot().LoadActiveWorks();
    ASSERT_EQ(depot().activeWorks.size(), 2u);
    base().BuyBuilding(2);
    ASSERT_EQ(depot().activeWorks.size(), 2u) << "the map recount reloads the accepted jobs";
    for (size_t i = 0; i < 2; ++i) {
        const WorkItem &now = *depot().activeWorks[i], &then = *accepted[i];
        // Compared field by field, since a reload may put new items in the list instead of the
        // ones held in accepted.
        EXPECT_EQ(std::tie(now.companyName, now.profitValue, now.timeMinute, now.startDay),
                  std::tie(then.companyName, then.profitValue, then.timeMinute, then.startDay));
        EXPECT_EQ(now.MapKey(), then.MapKey());
        EXPECT_TRUE(depot().activeWorks[i]->IsComplete());
    }
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 2);

    engine.save().DeleteAll();
    // The scene builder reads this flag while loading, so it has to change before BuildBase. The
    // scene then has no map, cargo or depot manager, and the purchase must go through without
    // them.
    withDepot = false;
    BuildBase(400);
    base().BuyBuilding(1);
    EXPECT_EQ(wallet().moneyValue, 0);
    EXPECT_EQ(SaveStore::GetInt("BaseBuilding1"), 1);
    EXPECT_TRUE(Shown("Building1"));
}

TEST_F(BaseScene, TheFenceRisesTwiceAndTheStoredLevelIsKeptInRange) {
    // Enough for both fence steps with 50 over: 6350 - 1800 = 4550, then 4550 - 4500 = 50.
    BuildBase(1800 + 4500 + 50);
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(Shown("Fence" + std::to_string(s) + "Level0"));
        EXPECT_FALSE(Shown("Fence" + std::to_string(s) + "Level1"));
    }
    base().BuyFence();
    EXPECT_EQ(SaveStore::GetInt("BaseFenceLevel"), 1);
    EXPECT_EQ(wallet().moneyValue, 4550);
    // The second section is checked as well, because one purchase raises the whole fence and not
    // just its first section.
    EXPECT_TRUE(Shown("Fence1Level1"));
    EXPECT_FALSE(Shown("Fence1Level0"));
    EXPECT_TRUE(Shown("FenceCamera"));
    base().BuyFence();
    EXPECT_EQ(SaveStore::GetInt("BaseFenceLevel"), 2);
    EXPECT_EQ(wallet().moneyValue, 50);
    // Refilled so that the third press can only be refused for the level, not for lack of money.
    wallet().moneyValue = 100000;
    base().BuyFence();
    EXPECT_EQ(SaveStore::GetInt("BaseFenceLevel"), 2) << "a press at the top level";
    EXPECT_EQ(wallet().moneyValue, 100000) << "is free";

    // Levels run from 0 to 2, so a stored 5 is used as 2 and a stored -1 as 0. The next press
    // shows that the corrected level also sets the price: nothing at 2, 1800 at 0.
    for (auto [stored, used] : {std::pair{5, 2}, std::pair{-1, 0}}) {
        SaveStore::SetInt("BaseFenceLevel", stored);
        BuildBase(100000);
        EXPECT_EQ(base().fenceLevel, used) << stored;
        EXPECT_TRUE(Shown("Fence0Level" + std::to_string(used))) << stored;
        base().BuyFence();
        EXPECT_EQ(wallet().moneyValue, used == 2 ? 100000 : 100000 - 1800) << stored;
    }
}

// Each purchase runs its own two second timer, and the end of an earlier one must not disturb the
// view of a later one.
TEST_F(BaseScene, EachShowcaseLastsTwoSecondsAndEndsWithTheTutorialStep) {
    BuildBase(100000);
    base().BuyBuilding(1);
    Seconds(1.9f);
    EXPECT_TRUE(Shown("Camera1"));
    EXPECT_FALSE(Shown("Office"));
    EXPECT_TRUE(tutorial().sevens.empty()) << "the step comes at the end, not at the purchase";
    Seconds(0.15f);
    EXPECT_FALSE(Shown("Camera1"));
    EXPECT_TRUE(Shown("Office"));
    ASSERT_EQ(tutorial().sevens.size(), 1u);
    // BuildBase has already run one frame before the purchase, so the end falls near 2.0 + frame
    // on the scene clock. Two frames of slack absorb rounding.
    EXPECT_NEAR(tutorial().sevens[0], 2.0f + frame, 2 * frame);

    // The fence's showcase reports the step too; a purchase during it takes the screen over.
    tutorial().sevens.clear();
    base().BuyFence();
    Seconds(1.0f);
    base().BuyBuilding(2);
    EXPECT_FALSE(Shown("FenceCamera"));
    EXPECT_TRUE(Shown("Camera2"));
    // The fence is now at 2.05 seconds and the building at 1.05, so only the fence's timer has run
    // out.
    Seconds(1.05f);
    EXPECT_EQ(tutorial().sevens.size(), 1u) << "the fence's showcase ended";
    EXPECT_TRUE(Shown("Camera2")) << "the building's own two seconds go on";
    // The fence's end reports its step but must not bring the office back while the building is
    // still being shown.
    EXPECT_FALSE(Shown("Office"));
    Seconds(1.0f);
    EXPECT_FALSE(Shown("Camera2"));
    EXPECT_TRUE(Shown("Office"));
    EXPECT_EQ(tutorial().sevens.size(), 2u);

    // Outside the tutorial nothing is reported.
    tutorial().sevens.clear();
    tutorial().training = false;
    base().BuyBuilding(3);
    // Long enough for the showcase to finish, so the empty list is not just a check made too
    // early.
    Seconds(2.1f);
    EXPECT_TRUE(tutorial().sevens.empty());
}

TEST_F(BaseScene, RowsShowTheFenceLevelAndPriceAndBoughtBuildingsFromTheNextFrame) {
    BuildBase(100000);
    auto row = [](const std::string& name, bool fence, int id) {
        GameObject* go = GameObject::Create(name);
        auto* ui = go->AddComponent<BaseUIObject>();
        ui->isFence = fence;
        ui->baseID = id;
        ui->buyButton = GameObject::Create(name + "Buy")->AddComponent<Button>();
        ui->buyButtonText = GameObject::Create(name + "BuyText")->AddComponent<Text>();
        // A label set by hand, so the later check shows that the row leaves it alone while the
        // building is unbought.
        ui->buyButtonText->SetText("Buy");
        ui->fenceLevelText = GameObject::Create(name + "Level")->AddComponent<Text>();
        ui->priceText = GameObject::Create(name + "Price")->AddComponent<Text>();
        return ui;
    };
    BaseUIObject* fence = row("FenceRow", true, 0);
    BaseUIObject* building = row("BuildingRow", false, 5);
    Frames(1);
    // The level is shown counted from 1, so stored level 0 reads 1/3, and the price is that of the
    // next step up.
    EXPECT_EQ(fence->fenceLevelText->text(), "1/3");
    EXPECT_EQ(fence->priceText->text(), ":1800");
    EXPECT_EQ(building->buyButtonText->text(), "Buy");
    EXPECT_TRUE(building->buyButton->interactable());

    // The key is written past the base manager, so the row can only notice it by reading the save
    // again in its own frame.
    SaveStore::SetInt("BaseBuilding5", 1);  // bought elsewhere
    Frames(1);
    EXPECT_EQ(building->buyButtonText->text(), "Satın Alındı");
    EXPECT_FALSE(building->buyButton->interactable());
    EXPECT_TRUE(building->isChecked);

    base().BuyFence();
    Frames(1);
    EXPECT_EQ(fence->fenceLevelText->text(), "2/3");
    EXPECT_EQ(fence->priceText->text(), ":4500");
    base().BuyFence();
    Frames(1);
    EXPECT_EQ(fence->fenceLevelText->text(), "3/3");
    EXPECT_EQ(fence->buyButtonText->text(), "Son Level");
    EXPECT_FALSE(fence->buyButton->interactable());
    EXPECT_TRUE(fence->isChecked);
}

// Day and month are padded to two digits, and the time of day is dropped: one second before
// midnight still shows the 31st.
TEST(DateDisplay, ShowsTheDateAsDayMonthYear) {
    EXPECT_EQ(DateDisplay::Format(DateTime(2027, 3, 5)), "05.03.2027");
    EXPECT_EQ(DateDisplay::Format(DateTime(1999, 12, 31, 23, 59, 59)), "31.12.1999");
}
