// The depot board's rules: the days an accepted job has left, and accepting one job of several.
#include "depot_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/company/depo_ui_object.h"

using namespace game;
using namespace engine;
using testing_support::DepotScene;

TEST(DepotDaysLeft, ThreeDaysFromTheStartDayAndNoWindowBeforeTheStamp) {
    struct Case {
        int startDay, day;
        std::optional<int> left;
    };
    const Case cases[] = {
        {7, 7, 3}, {7, 8, 2},
        {7, 9, 1}, {7, 10, std::nullopt},  // accepted on day 7
        {8, 7, 4}, {8, 11, std::nullopt},  // accepted at 19:30 on day 7
        {0, 1, 3}, {0, 500, 3},            // not stamped yet: no window to test
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysLeft(c.startDay, c.day), c.left) << "start " << c.startDay << ", day " << c.day;
}

TEST_F(DepotScene, AcceptingTheSecondOfThreeRowsMovesOnlyItsJob) {
    SaveStore::SetInt("GetDayValue", 7);
    Build({1, 3});
    SetHour(10);
    DepoManager& d = depot();
    GameObject* rows = GameObject::Create("rows");
    GameObject* accepted = GameObject::Create("accepted");
    d.worksTransform = rows->transform();
    d.activeWorksTransform = accepted->transform();
    d.spawnWorksPrefab = [](GameObject& root) { root.AddComponent<DepoUIObject>(); };
    d.spawnWorksPrefabs = [&d](int list) { d.BuildRows(list); };
    for (int i = 0; i < 3; ++i) d.newWorks.push_back(d.DrawWork());
    ASSERT_TRUE(d.newWorks[0] && d.newWorks[1] && d.newWorks[2]);
    const WorkItemRef a = d.newWorks[0], b = d.newWorks[1], c = d.newWorks[2];
    d.SaveNewWorks(d.newWorks);
    d.BuildRows(0);
    ASSERT_EQ(rows->transform()->childCount(), 3);

    GameObject* second = rows->transform()->GetChild(1)->gameObject();
    d.ApplyWork(1, second);
    d.ApplyWorkButton();
    engine.Tick(1.0f / 60.0f);

    ASSERT_EQ(d.activeWorks.size(), 1u);
    EXPECT_EQ(d.activeWorks[0], b);
    EXPECT_EQ(b->startDay, 7);
    ASSERT_EQ(d.newWorks.size(), 2u);
    EXPECT_EQ(d.newWorks[0], a);
    EXPECT_EQ(d.newWorks[1], c);
    EXPECT_EQ(SaveStore::GetInt("NewWorksCount"), 2);
    EXPECT_EQ(SaveStore::GetString("NewWorkPieceSpecialName0"), a->specialWorkCode);
    EXPECT_EQ(SaveStore::GetString("NewWorkPieceSpecialName1"), c->specialWorkCode);
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 1);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName0"), b->specialWorkCode);
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay0"), 7);
    // The two rows left on offer were not rebuilt: each still accepts the job it shows.
    ASSERT_EQ(rows->transform()->childCount(), 2);
    EXPECT_EQ(rows->transform()->GetChild(0)->GetComponent<DepoUIObject>()->activeWork, a);
    EXPECT_EQ(rows->transform()->GetChild(1)->GetComponent<DepoUIObject>()->activeWork, c);
    ASSERT_EQ(accepted->transform()->childCount(), 1);
    EXPECT_EQ(accepted->transform()->GetChild(0)->GetComponent<DepoUIObject>()->activeWork, b);
    // A second press of the dialog's button, its row gone, accepts nothing more.
    d.ApplyWorkButton();
    EXPECT_EQ(d.activeWorks.size(), 1u);
}
