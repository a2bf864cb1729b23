// The hired workers: their data file, hiring, sending one out, the pay-day pass and its day
// arithmetic over damaged rows, and the running jobs' rows across a restart.
#include <gtest/gtest.h>

#include <limits>

#include "depot_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"
#include "game/company/work_rows.h"
#include "game/company/worker_catalogue.h"
#include "game/company/worker_manager.h"
#include "game/core/money_manager.h"
#include "game/fleet/vehicle_info_script.h"
#include "game/scenes/game_data.h"

using namespace game;
using namespace engine;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The depot's scene with a wallet and the workers' manager, five workers at most, 1500 each.
class WorkerScene : public testing_support::DepotScene {
public:
    // Read while the scene is being loaded, so it must be set before BuildWorkers.
    bool withWallet = true;

    // A fresh scene on `day`; `money` in the wallet from its first frame (-1: what the last one left).
    void BuildWorkers(int day, int money = 100) {
        SaveStore::SetInt("GetDayValue", day);
        // Scene 3 is registered again on each call, so a test can call BuildWorkers several times
        // to act out a restart: the objects are new and the save carries over.
        engine.RegisterScene(3, "workers", [this] {
            GameObject::Create("maps")->AddComponent<MapTypeManager>()->mapTypes = catalogue.maps;
            GameObject::Create("companies")->AddComponent<CompanyInfosManager>()->loadCompanys =
                catalogue.companies;
            GameObject::Create("cargo")->AddComponent<LoadTypeManager>()->mainloadTypes =
                catalogue.categories;
            GameObject::Create("depot")->AddComponent<DepoManager>();
            auto* w = GameObject::Create("workers")->AddComponent<WorkerManager>();
            w->maxWorkerCount = 5;
            w->workerCost = 1500;
            w->buyWorkerButton = GameObject::Create("hire")->AddComponent<Button>();
            if (withWallet) GameObject::Create("wallet")->AddComponent<MoneyManager>();
            GameObject::Create("clock")->AddComponent<TimeController>();
        });
        engine.LoadSceneImmediate(3);
        // After the old scene's wallet has gone (it writes its money back as it goes).
        if (money >= 0) SaveStore::SetInt("Money", money);
        Frames(1);
    }
    // Valid only after a scene with the manager has loaded. money() below needs a wallet as well,
    // so a test without one reads MoneyManager::instance itself once the wallet exists.
    WorkerManager& workers() { return *WorkerManager::instance; }
    int money() { return MoneyManager::instance->moneyValue; }

    // Stores running job i as the manager writes it: map M23, cargo category 2 variant 1, customer Beta.
    static void StoreRow(int i, int comeDay, int profit = 320, int type = 0, int id = 0,
                         const std::string& map = "M23") {
        // The row number ends each key, so job 0 lies under WorkerWorkComeDay0 and its fellows.
        // The two counts are not written here; a caller that uses StoreRow alone must set
        // UsedWorkerCount for the row to be read.
        const std::string n = std::to_string(i);
        SaveStore::SetString("WorkerWorkSpecialName" + n, "job" + n);
        SaveStore::SetString("WorkerWorkMapName" + n, map);
        SaveStore::SetString("WorkerWorkCompanyName" + n, "Beta");
        SaveStore::SetInt("WorkerWorkTime" + n, 18);
        SaveStore::SetInt("WorkerWorkProfit" + n, profit);
        SaveStore::SetInt("WorkerWorkLoadType" + n, 2);
        SaveStore::SetInt("WorkerWorkChildLoadType" + n, 1);
        SaveStore::SetInt("WorkerWorkVehicleType" + n, type);
        SaveStore::SetInt("WorkerWorkVehicleID" + n, id);
        SaveStore::SetInt("WorkerWorkComeDay" + n, comeDay);
        // The flag that marks a vehicle as away is keyed by type and then index with nothing
        // between them: type 1, index 2 gives CarWorkerUsed12. It belongs to the vehicle, not to
        // the row number.
        SaveStore::SetInt("CarWorkerUsed" + std::to_string(type) + std::to_string(id), 1);
    }
    // Job i takes vehicle i of type 0, so no two jobs share an away flag. As many workers are
    // hired as there are jobs, so none is free until a job is paid: {5, 5, 6} stores rows 0 to 2,
    // flags 00, 01 and 02, and both counts as 3.
    static void StoreJobs(const std::vector<int>& comeDays) {
        for (size_t i = 0; i < comeDays.size(); ++i)
            StoreRow(static_cast<int>(i), comeDays[i], 320, 0, static_cast<int>(i));
        SaveStore::SetInt("UsedWorkerCount", static_cast<int>(comeDays.size()));
        SaveStore::SetInt("WorkerCount", static_cast<int>(comeDays.size()));
    }
    // Takes the job rows and their count out of the save as text, so two states can be compared
    // whole and a stray or missing key shows up. WorkerCount and the CarWorkerUsed flags are left
    // out and need checks of their own.
    static std::map<std::string, std::string> Rows() {
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : Engine::current()->save().Snapshot())
            if (k.rfind("WorkerWork", 0) == 0 || k == "UsedWorkerCount") out[k] = v;
        return out;
    }
    // A complete job of the test catalogue, as the depot would hand it over.
    WorkItemRef Job(int profit = 320) {
        // Needs a built scene, because the cargo category is taken from the running
        // LoadTypeManager.
        auto w = std::make_shared<WorkItem>();
        w->specialWorkCode = "sent";
        // As the cargo catalogue numbers it: category 2 of the scene's list.
        const MainLoads& category = LoadTypeManager::instance->mainloadTypes[2];
        w->loadsType = category;
        w->childLoadTypeValue = 1;
        w->childLoadType = category.childTypes[1];
        w->maps = catalogue.maps[0];
        w->companyName = "Beta";
        w->timeMinute = 18;
        w->profitValue = profit;
        return w;
    }
};

}  // namespace

TEST(WorkerData, TheShippedFileAndTheLoadersRefusals) {
    const GameData& d = GameData::Get();
    EXPECT_EQ(d.workers.maxWorkerCount, 5);
    EXPECT_EQ(d.workers.workerCost, 1500);
    struct Case {
        std::string json;
        std::string error;  // empty: accepted
    } cases[] = {
        {R"({"maxWorkerCount": 5, "workerCost": 1500})", ""},
        {R"({"maxWorkerCount": 5, "workerCost": 0})", "field 'workerCost': must be above 0"},
        {R"({"maxWorkerCount": 5, "workerCost": -3})", "field 'workerCost': must be above 0"},
        {R"({"maxWorkerCount": 0, "workerCost": 1500})", "field 'maxWorkerCount': must be from 1 to"},
        {R"({"maxWorkerCount": 7, "workerCost": 1500})", "field 'maxWorkerCount': must be from 1 to"},
        {R"({"workerCost": 1500})", "maxWorkerCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            LoadWorkerCatalogue(CatalogueFile("workers.json", c.json), 6);
            // Reached only when the loader accepted the file, so a case that expects an error
            // fails here.
            EXPECT_TRUE(c.error.empty());
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            // Needed beside the search above: an empty expected error is found in any message, so
            // a valid file that was refused would otherwise pass.
            EXPECT_FALSE(c.error.empty());
        }
    }
}

// A row shows comeDay + 2 - day and is paid once day - comeDay reaches 3: a job of day 5 shows 2,
// 1 and 0 on days 5, 6 and 7 and is paid on day 8 or later. A job dated after today counts as sent
// today, so 900 on day 10 shows 2. With kMin and kMax, plain int sums such as 10 - kMin or kMax +
// 2 would overflow; the first must come out as long due, the second as sent today.
TEST_F(WorkerScene, TheDayArithmeticShowsTwoOneZeroAndPaysOnTheThirdDay) {
    struct Case {
        int comeDay, day;
        int shown;  // days left on the row; kMin: the row is gone
        bool paid;
    } cases[] = {
        {5, 5, 2, false},    {5, 6, 1, false},       {5, 7, 0, false},
        {5, 8, kMin, true},  {5, 12, kMin, true},    {1, 4, kMin, true},
        {900, 10, 2, false}, {kMin, 10, kMin, true}, {kMax, 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.comeDay) + " on day " + std::to_string(c.day));
        SaveStore::DeleteAll();
        // The rows must be in the save before the scene is built, since the manager reads them and
        // makes its pay-day pass as it starts.
        StoreJobs({c.comeDay});
        BuildWorkers(c.day, 100);
        // 420 is the 100 in the wallet plus the row's pay of 320.
        EXPECT_EQ(money(), c.paid ? 420 : 100);
        if (c.shown == kMin) {
            EXPECT_TRUE(workers().workerWorks.empty());
            EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), 0);
            // Payment gives back both the vehicle and the worker: the away flag drops to 0 and the
            // one hired worker is free again.
            EXPECT_EQ(workers().usableWorkers, 1);
        } else {
            ASSERT_EQ(workers().workerWorks.size(), 1u);
            EXPECT_EQ(WorkerManager::DaysLeft(workers().workerWorks[0].comeDay, c.day), c.shown);
            EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), 1);
            EXPECT_EQ(workers().usableWorkers, 0);
        }
    }
}

TEST_F(WorkerScene, ARowDatedAfterTodayCountsFromTodayAndIsPaidOnce) {
    StoreJobs({900});
    BuildWorkers(10);
    EXPECT_EQ(SaveStore::GetInt("WorkerWorkComeDay0"), 10);  // rewritten, so it cannot lock the vehicle
    SaveStore::SetInt("GetDayValue", 13);
    // The row now carries day 10, so day 13 is its third day and it is paid. Had it kept 900, it
    // would never come due in normal play.
    BuildWorkers(13);
    EXPECT_EQ(money(), 420);
    // With -1 the money is left as the previous wallet wrote it, so a second payment would show as
    // 740 and not be hidden by a fresh 100.
    BuildWorkers(14, -1);  // a later start pays nothing again
    EXPECT_EQ(money(), 420);
    EXPECT_EQ(SaveStore::GetInt("UsedWorkerCount"), 0);
}

TEST_F(WorkerScene, TheClocksNewDayPaysAndSaturatesAtTheLastDay) {
    StoreJobs({5});
    // On day 7 the job of day 5 is two days old and must wait. NewDay then makes it day 8 and the
    // pay arrives in the same scene, with no reload.
    BuildWorkers(7);
    EXPECT_EQ(money(), 100);
    TimeController::instance->NewDay();
    Frames(1);
    EXPECT_EQ(SaveStore::GetInt("GetDayValue"), 8);
    EXPECT_EQ(money(), 420);
    EXPECT_EQ(workers().usableWorkers, 1);
    // The clock counts on from the stored day: had it gone by the 8 it reached above, it would
    // write 9 here. One more than kMax does not fit an int, so the last day stays.
    SaveStore::SetInt("GetDayValue", kMax);
    TimeController::instance->NewDay();
    EXPECT_EQ(SaveStore::GetInt("GetDayValue"), kMax);
}

TEST_F(WorkerScene, ThePassPaysInListOrderAndKeepsTheRestInTheirOrder) {
    // On day 8 the two jobs of day 5 are due and the job of day 6 is not, so 640 is paid and one
    // row is left.
    StoreJobs({5, 5, 6});
    BuildWorkers(8);
    EXPECT_EQ(money(), 100 + 2 * 320);
    ASSERT_EQ(workers().workerWorks.size(), 1u);
    EXPECT_EQ(SaveStore::GetInt("UsedWorkerCount"), 1);
    EXPECT_EQ(SaveStore::GetInt("WorkerWorkComeDay0"), 6);
    EXPECT_EQ(SaveStore::GetInt("WorkerWorkVehicleID0"), 2);  // the third job moved up with its vehicle
    EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), 0);
    EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed01"), 0);
    // The remaining job now lies in row 0 but still holds vehicle 2, so that vehicle's flag stays
    // set while 00 and 01 are cleared.
    EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed02"), 1);

    SaveStore::DeleteAll();
    // The reverse order: the row that goes lies behind the one that stays, so job0 must keep its
    // place.
    StoreJobs({6, 5});
    BuildWorkers(8);
    EXPECT_EQ(money(), 420);
    ASSERT_EQ(workers().workerWorks.size(), 1u);
    EXPECT_EQ(SaveStore::GetString("WorkerWorkSpecialName0"), "job0");
}

// A negative pay adds nothing, so 100 stays 100, and a pay of kMax stops at kMax where 100 + kMax
// would overflow. In each case the job still ends and leaves the list, so a damaged amount cannot
// hold a worker's row for good.
TEST_F(WorkerScene, ThePayIsAddedWithinTheWalletsRange) {
    struct Case {
        int money, pay, after;
    } cases[] = {{100, 320, 420}, {100, -500, 100}, {100, kMax, kMax}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pay);
        SaveStore::DeleteAll();
        StoreRow(0, 5, c.pay);
        SaveStore::SetInt("UsedWorkerCount", 1);
        BuildWorkers(8, c.money);
        EXPECT_EQ(money(), c.after);
        EXPECT_TRUE(workers().workerWorks.empty());
    }
}

TEST_F(WorkerScene, WithoutAWalletTheJobsWaitAndAreLaterPaidOnce) {
    StoreJobs({5});
    withWallet = false;
    // The job is overdue on day 9, but without a wallet the pass must not drop it: row, count and
    // away flag all stay. BuildWorkers still stores 100 as the money, which the late wallet picks
    // up, so the sum below is 420.
    BuildWorkers(9);
    EXPECT_EQ(workers().workerWorks.size(), 1u);
    EXPECT_EQ(SaveStore::GetInt("UsedWorkerCount"), 1);
    EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), 1);
    // A wallet that comes after the manager's first frame: the pay lands after its own read.
    GameObject::Create("late wallet")->AddComponent<MoneyManager>();
    Frames(3);
    EXPECT_EQ(MoneyManager::instance->moneyValue, 420);
    EXPECT_TRUE(workers().workerWorks.empty());
    // Another day sets off another pass; the balance must not move, since the paid job has left
    // the list.
    TimeController::instance->NewDay();
    Frames(1);
    EXPECT_EQ(MoneyManager::instance->moneyValue, 420);
}

// Hiring costs 1500 exactly, so 1499 buys nothing and 1500 leaves 0. The button goes off only at
// the limit, not for lack of money. A stored count of -3 is taken as 0, so the hire ends at 1,
// while a count above the limit stays as it is: 7 is shown as 7/5 and no one is hired or
// dismissed.
TEST_F(WorkerScene, HiringNeedsTheMoneyAndRoomBelowTheLimit) {
    struct Case {
        int money, hired;
        int moneyAfter, hiredAfter;
        bool hireOn;
        std::string shown;
    } cases[] = {
        {1499, 0, 1499, 0, true, "0/5"},  {1500, 0, 0, 1, true, "1/5"},  {9000, 5, 9000, 5, false, "5/5"},
        {9000, 7, 9000, 7, false, "7/5"}, {1500, -3, 0, 1, true, "1/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " with " + std::to_string(c.hired));
        SaveStore::DeleteAll();
        SaveStore::SetInt("WorkerCount", c.hired);
        BuildWorkers(1, c.money);
        auto* text = GameObject::Create("count")->AddComponent<Text>();
        workers().workerCountText = text;
        workers().BuyWorker();
        Frames(1);
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(workers().workerCount, c.hiredAfter);
        EXPECT_EQ(workers().buyWorkerButton->interactable(), c.hireOn);
        EXPECT_EQ(text->text(), c.shown);
        // Only cases in which the number changed check the save, to see that the new count was
        // stored and not just held in memory.
        if (c.hiredAfter != c.hired) {
            EXPECT_EQ(SaveStore::GetInt("WorkerCount"), c.hiredAfter);
        }
    }
}

// Each refused case breaks one condition and leaves the others in order, so a failure points at
// the check that is missing. Type 3 and index 10 lie outside the vehicles the manager accepts.
TEST_F(WorkerScene, SendingWritesTheRowOnlyForAFreeWorkerAVehicleAtHomeAndACompleteJob) {
    struct Case {
        const char* what;
        int hired;
        bool away, complete;
        int type, id;
        bool sent;
    } cases[] = {
        {"sent", 1, false, true, 0, 0, true},         {"no free worker", 0, false, true, 0, 0, false},
        {"vehicle away", 1, true, true, 0, 0, false}, {"incomplete job", 1, false, false, 0, 0, false},
        {"category 3", 1, false, true, 3, 0, false},  {"index 10", 1, false, true, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveStore::DeleteAll();
        SaveStore::SetInt("WorkerCount", c.hired);
        // Set before the scene is built, as a save would hold it for a vehicle already out.
        if (c.away) SaveStore::SetInt("CarWorkerUsed00", 1);
        BuildWorkers(5);
        WorkItemRef job = Job();
        if (!c.complete) job->maps.reset();
        EXPECT_EQ(workers().GoWorkerWork(job, c.type, c.id), c.sent);
        Frames(1);
        if (c.sent) {
            // The whole map is compared, so an extra key fails as well as a wrong value. The row's
            // day is 5, the day of sending, from which the pay day is counted.
            EXPECT_EQ(Rows(), (std::map<std::string, std::string>{
                                  {"UsedWorkerCount", "1"},
                                  {"WorkerWorkChildLoadType0", "1"},
                                  {"WorkerWorkComeDay0", "5"},
                                  {"WorkerWorkCompanyName0", "Beta"},
                                  {"WorkerWorkLoadType0", "2"},
                                  {"WorkerWorkMapName0", "M23"},
                                  {"WorkerWorkProfit0", "320"},
                                  {"WorkerWorkSpecialName0", "sent"},
                                  {"WorkerWorkTime0", "18"},
                                  {"WorkerWorkVehicleID0", "0"},
                                  {"WorkerWorkVehicleType0", "0"},
                              }));
            EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), 1);
            EXPECT_EQ(workers().usableWorkers, 0);
        } else {
            // Both forms mean that nothing was sent: either no key at all or a stored count of 0.
            EXPECT_TRUE(Rows().empty() ||
                        Rows() == (std::map<std::string, std::string>{{"UsedWorkerCount", "0"}}));
            // A refusal must leave the vehicle's flag as it was: still 1 for the one already away,
            // 0 for the rest.
            EXPECT_EQ(SaveStore::GetInt("CarWorkerUsed00"), c.away ? 1 : 0);
        }
    }
    // The scene of the last case has a free worker and vehicle 0 at home, so the null job is the
    // only reason to refuse.
    EXPECT_FALSE(workers().GoWorkerWork(nullptr, 0, 0));
}

TEST_F(WorkerScene, RunningJobsSurviveARestartAndAreWrittenBackUnchanged) {
    SaveStore::SetInt("WorkerCount", 3);
    BuildWorkers(5);
    ASSERT_TRUE(workers().GoWorkerWork(Job(320), 0, 0));
    ASSERT_TRUE(workers().GoWorkerWork(Job(410), 1, 2));
    const auto before = Rows();
    // On day 6 both jobs are one day old, so neither is paid and the reload can be compared with
    // what was sent.
    BuildWorkers(6);
    ASSERT_EQ(workers().workerWorks.size(), 2u);
    const WorkerWork& second = workers().workerWorks[1];
    EXPECT_EQ(second.comeDay, 5);
    EXPECT_EQ(second.usedVehicleType, 1);
    EXPECT_EQ(second.usedVehicleID, 2);
    // A row stores only the map's name and the cargo's numbers, so the loaded job has to find its
    // map, cargo and logo again through the scene's managers. The assertion stops the test before
    // a null pointer is followed below.
    ASSERT_TRUE(second.itemWork->maps && second.itemWork->childLoadType);
    EXPECT_EQ(second.itemWork->maps->mapTypeName[2], "M23-ar");
    EXPECT_EQ(second.itemWork->companyLogo, CompanyInfosManager::instance->FindLogo("Beta").value_or("?"));
    // Three are hired and two are out, which leaves one.
    EXPECT_EQ(workers().usableWorkers, 1);
    // Sending, loading and saving again must give the same text for each key; otherwise jobs would
    // drift a little with each restart.
    workers().SaveWorks();
    EXPECT_EQ(Rows(), before);
}

TEST_F(WorkerScene, ADamagedRowIsKeptRawAndStillPaid) {
    StoreRow(0, 5, 320, 0, 0, "GoneMap");
    SaveStore::SetInt("UsedWorkerCount", 1);
    BuildWorkers(6);
    ASSERT_EQ(workers().workerWorks.size(), 1u);
    // GoneMap is not in the catalogue, so the job has no map object, yet the stored name stays as
    // it was written. On day 8 the job is paid all the same, because the pay needs only the day
    // and the amount.
    EXPECT_FALSE(workers().workerWorks[0].itemWork->maps);
    EXPECT_EQ(SaveStore::GetString("WorkerWorkMapName0"), "GoneMap");
    BuildWorkers(8);
    EXPECT_EQ(money(), 420);

    // A count of millions over one stored row reads the one row, without a stall.
    SaveStore::DeleteAll();
    StoreRow(0, 5);
    SaveStore::SetInt("UsedWorkerCount", 5000000);
    BuildWorkers(6);
    EXPECT_EQ(workers().workerWorks.size(), 1u);
    // The count is brought down to the rows really found, so the next start does not meet the
    // large number again.
    EXPECT_EQ(SaveStore::GetInt("UsedWorkerCount"), 1);
}

// The day event can reach the manager before it has read its rows. A pass that saved the still
// empty list would store a count of 0 and lose both jobs, so the count in the save is checked as
// well as the list. On day 6 the jobs of days 5 and 6 are not due, so none may leave by being
// paid.
TEST_F(WorkerScene, ADayCountedBeforeTheFirstFrameKeepsTheRows) {
    StoreJobs({5, 6});
    SaveStore::SetInt("GetDayValue", 6);
    SaveStore::SetInt("Money", 100);
    engine.RegisterScene(4, "early", [] {
        GameObject::Create("wallet")->AddComponent<MoneyManager>();
        GameObject::Create("workers")->AddComponent<WorkerManager>();
    });
    engine.LoadSceneImmediate(4);
    TimeController::dayCounted.Invoke();  // before any Start has run
    Frames(1);
    EXPECT_EQ(SaveStore::GetInt("UsedWorkerCount"), 2);
    EXPECT_EQ(workers().workerWorks.size(), 2u);
}

// The pay is 320 and the vehicle's bonus 50: driving oneself shows 370, a worker 320. Switching
// selectWorker needs no call of its own, as the depot refreshes the text within the next frame.
TEST_F(WorkerScene, TheChoosersPreviewShowsAWorkerThePayWithoutTheVehiclesBonus) {
    BuildWorkers(5);
    GameObject* car = GameObject::Create("pickup");
    car->AddComponent<VehicleInfoScript>()->missionMoneyBonus = 50;
    auto* pay = GameObject::Create("pay")->AddComponent<Text>();
    depot().pickupList = {Ref<GameObject>(car)};
    depot().activeCar = car;
    depot().startedWorkItem = Job(320);
    depot().missionGetMoneyText = pay;
    for (bool worker : {false, true}) {
        depot().selectWorker = worker;
        Frames(1);
        EXPECT_EQ(pay->text(), worker ? ":320" : ":370");
    }
}
