// The depot's job records: when jobs are drawn, how they are drawn, and how their rows are kept.
#include "depot_fixture.h"
#include "engine/core/debug.h"

#include <limits>

using namespace game;
using namespace engine;
using testing_support::DepotScene;

namespace {

// Drives the depot manager through whole scenes built over a small catalogue and checks both the
// jobs in memory and the rows they leave in the save store. A test usually writes save keys first,
// builds the scene so the manager wakes over them, then opens the panel or edits the accepted list
// and reads the keys back. Rebuilding the scene over the same save stands for a scene change,
// which is how loading is exercised. Random draws are either left free and checked by range, or
// answered from a script. The ordered map of rows returned here lets a test compare the stored
// table before and after an operation in one expectation.
std::map<std::string, std::string> Rows(const std::string& prefix) {
    std::map<std::string, std::string> out;
    for (const auto& [k, v] : Engine::current()->save().Snapshot())
        if (k.rfind(prefix, 0) == 0) out[k] = v;
    return out;
}

// Draws answered from a script, in order; records the ranges asked for.
struct ScriptedDraws {
    std::vector<int> answers;
    std::vector<std::pair<int, int>> asked;
    size_t next = 0;
    // The installed function keeps a pointer to this object, so the object must stay alive and
    // unmoved for as long as draws can still be asked for.
    void Install() {
        Random::Override(
            [this](int lo, int hi) {
                asked.emplace_back(lo, hi);
                // Once the script runs out, the lowest value of the range is returned, which stays
                // within the range asked for, and the request is still recorded.
                return next < answers.size() ? answers[next++] : lo;
            },
            nullptr);
    }
};

}  // namespace

TEST_F(DepotScene, TheFirstOpeningOfANewGameDrawsTheDaysJobs) {
    SaveStore::SetInt("GetDayValue", 4);
    Build({1, 3});
    int spawnedNew = 0;
    // Counts only the calls made for list 0. The single call expected at the end shows that the
    // list is spawned once, not once per job.
    depot().spawnWorksPrefabs = [&](int list) { spawnedNew += list == 0; };
    depot().OpenNewWorkPanel();
    int n = static_cast<int>(depot().newWorks.size());
    // The upper bound of a draw is exclusive: the count is drawn from {2, 4}, so 2 or 3 jobs. In
    // the same way pay from {250, 500} ends at 499 and time from {12, 25} ends at 24.
    EXPECT_TRUE(n == 2 || n == 3);
    EXPECT_EQ(SaveStore::GetInt("CreatedWorks"), 1);
    EXPECT_EQ(SaveStore::GetInt("GetDayNewWorks"), 4);
    EXPECT_EQ(SaveStore::GetInt("NewWorksCount"), n);
    for (int i = 0; i < n; ++i) {
        const WorkItem& w = *depot().newWorks[static_cast<size_t>(i)];
        EXPECT_TRUE(w.IsComplete());
        EXPECT_EQ(SaveStore::GetString("NewWorkPieceSpecialName" + std::to_string(i)), w.specialWorkCode);
        EXPECT_GE(w.profitValue, 250);
        EXPECT_LE(w.profitValue, 499);
        EXPECT_GE(w.timeMinute, 12);
        EXPECT_LE(w.timeMinute, 24);
        // The fixture authors every category with the value 77, so a 1 or 3 here is the category's
        // position in the catalogue, and it must match an owned building.
        EXPECT_TRUE(w.loadsType->loadType == 1 || w.loadsType->loadType == 3);
    }
    EXPECT_EQ(spawnedNew, 1);
}

TEST_F(DepotScene, DrawsFollowTheirOrderAndRanges) {
    Build({1, 3});
    // The script holds 19 answers: one for the count, then nine for each of the two jobs. Adding
    // or moving a draw in the manager shifts every later answer, so the expectations below fail
    // together.
    ScriptedDraws d;
    // n, then per job: a, b, c, pay, time, category, variant, map, customer.
    d.answers = {2, 7, 15, 3, 260, 13, 1, 0, 1, 0, 11, 12, 13, 499, 24, 0, 1, 0, 1};
    d.Install();
    depot().CreateNewWorks();
    ASSERT_EQ(depot().newWorks.size(), 2u);
    const WorkItem& a = *depot().newWorks[0];
    EXPECT_EQ(a.specialWorkCode, "WorkItem7SpecialCode15NetData3");
    EXPECT_EQ(a.profitValue, 260);
    EXPECT_EQ(a.timeMinute, 13);
    // The category draw indexes the owned buildings, not the catalogue: answer 1 over {1, 3} picks
    // category 3.
    EXPECT_EQ(a.loadsType->loadType, 3);
    EXPECT_EQ(a.childLoadTypeValue, 0);
    // Category 3's map candidates: M23 once, M33 twice (it lists 3 twice).
    EXPECT_EQ(a.maps->mapTypeName[0], "M33");
    // Two customer groups list category 3, {Alfa, Beta} and {Gamma}, yet the range asked for is
    // {0, 2}: only the first matching group takes part, and answer 0 gives Alfa.
    EXPECT_EQ(a.companyName, "Alfa");
    // The second job takes category answer 0, building 1; variant answer 1, the second of two; map
    // answer 0, where M1 is the sole candidate; and customer answer 1, Beta.
    const WorkItem& b = *depot().newWorks[1];
    EXPECT_EQ(b.loadsType->loadType, 1);
    EXPECT_EQ(b.childLoadTypeValue, 1);
    EXPECT_EQ(b.maps->mapTypeName[0], "M1");
    EXPECT_EQ(b.companyName, "Beta");
    std::vector<std::pair<int, int>> expected = {{2, 4},   {0, 999999}, {0, 999999}, {0, 999999}, {250, 500},
                                                 {12, 25}, {0, 2},      {0, 1},      {0, 3},      {0, 2}};
    // Must stop the test when too few draws were made, because the copy below reads ten entries
    // without checking.
    ASSERT_GE(d.asked.size(), expected.size());
    std::vector<std::pair<int, int>> firstJob(d.asked.begin(), d.asked.begin() + 10);
    EXPECT_EQ(firstJob, expected);
}

TEST_F(DepotScene, GenerateOrLoadDependsOnTheDayAndTheFirstOpening) {
    struct Case {
        const char* name;
        int created, day, last;
        bool openedBefore;
        bool generates;
    };
    // On a first opening, jobs are drawn when none were ever created or when the day has moved
    // past the last draw. On a later opening only the day counts, and a save without created jobs
    // draws nothing: created 0, day 6, last 5 stays quiet.
    for (const Case& c : std::vector<Case>{
             {"new game", 0, 1, 0, false, true},
             {"same day, first opening", 1, 5, 5, false, false},
             {"next day, first opening", 1, 6, 5, false, true},
             {"same day, later opening", 1, 5, 5, true, false},
             {"next day, later opening", 1, 6, 5, true, true},
             {"never created, later opening", 0, 6, 5, true, false},
         }) {
        // Wiping comes first, since it also removes the building keys that Build writes again for
        // this case.
        SaveStore::DeleteAll();
        SaveStore::SetInt("CreatedWorks", c.created);
        SaveStore::SetInt("GetDayValue", c.day);
        SaveStore::SetInt("GetDayNewWorks", c.last);
        Build({1});
        // The flag belongs to the manager of the current scene, so it can be set only after Build
        // has made that manager.
        depot().createdNewWorks = c.openedBefore;
        bool drew = false;
        // Installed after the build, so only draws made by opening the panel are noticed. It
        // refers to a variable of this loop pass and is therefore cleared before the pass ends.
        Random::Override(
            [&](int lo, int) {
                drew = true;
                return lo;
            },
            nullptr);
        depot().OpenNewWorkPanel();
        Random::ClearOverride();
        EXPECT_EQ(drew, c.generates) << c.name;
        EXPECT_TRUE(depot().createdNewWorks) << c.name;
    }
}

TEST_F(DepotScene, ALaterDaysJobsFollowTheOnesStillOffered) {
    SaveStore::SetInt("GetDayValue", 5);
    Build({1});
    depot().OpenNewWorkPanel();
    std::vector<std::string> day5;
    for (auto& w : depot().newWorks) day5.push_back(w->specialWorkCode);
    SaveStore::SetInt("GetDayValue", 6);
    depot().OpenNewWorkPanel();
    // Guards the loop below, which indexes the new list by the old one's length, and shows that
    // the second opening added jobs.
    ASSERT_GT(depot().newWorks.size(), day5.size());
    for (size_t i = 0; i < day5.size(); ++i) EXPECT_EQ(depot().newWorks[i]->specialWorkCode, day5[i]);
    EXPECT_EQ(SaveStore::GetInt("NewWorksCount"), static_cast<int>(depot().newWorks.size()));

    // After a scene change the first opening on a new day replaces them.
    SaveStore::SetInt("GetDayValue", 7);
    // The new manager has not opened its panel yet. Two days of appended draws hold at least 2 + 2
    // = 4 jobs, so a list of at most 3 can only be a fresh one.
    Rebuild();
    depot().OpenNewWorkPanel();
    EXPECT_LE(depot().newWorks.size(), 3u);
    EXPECT_NE(depot().newWorks[0]->specialWorkCode, day5[0]);
}

TEST_F(DepotScene, EmptyDrawsMakeNoJobAndLeaveTheDayUnstamped) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        std::function<void(testing_support::DepotCatalogue&)> edit;
    };
    // Each case empties one candidate list for a job. Building 0 gives no category to draw from,
    // and removing the last map takes away M1, the only one accepting category 1.
    for (const Case& c : std::vector<Case>{
             {"no building", {}, [](auto&) {}},
             {"only building 0", {0}, [](auto&) {}},
             {"category without variants", {1}, [](auto& cat) { cat.categories[1].childTypes.clear(); }},
             {"no map accepts the category", {1}, [](auto& cat) { cat.maps.pop_back(); }},
         }) {
        SaveStore::DeleteAll();
        catalogue = {};
        // The edit has to come before Build, because the scene takes its catalogues from this
        // object while it is being built.
        c.edit(catalogue);
        SaveStore::SetInt("GetDayValue", 3);
        Build(c.owned);
        depot().OpenNewWorkPanel();
        EXPECT_TRUE(depot().newWorks.empty()) << c.name;
        EXPECT_FALSE(SaveStore::HasKey("CreatedWorks")) << c.name;
        EXPECT_FALSE(SaveStore::HasKey("GetDayNewWorks")) << c.name;
    }
    // A customer group without companies still gives a job, with no company.
    SaveStore::DeleteAll();
    catalogue = {};
    // Category 1 has a matching group here, but the group lists nobody; a missing customer does
    // not cancel the job as a missing map or variant does.
    catalogue.companies = {{{1}, {}}};
    Build({1});
    depot().CreateNewWorks();
    ASSERT_FALSE(depot().newWorks.empty());
    EXPECT_EQ(depot().newWorks[0]->companyName, "");
}

TEST_F(DepotScene, AcceptedJobsAreStampedWithTheNextDayFromNineteenHundred) {
    SaveStore::SetInt("GetDayValue", 8);
    Build({1});
    depot().CreateNewWorks();
    WorkItemRef early = depot().newWorks[0];
    // Index 1 exists because a day's draw makes at least two jobs.
    WorkItemRef late = depot().newWorks[1];
    SetHour(18);  // 18:59
    depot().activeWorks.push_back(early);
    depot().SaveActiveWorks(depot().activeWorks);
    SetHour(19);  // 19:59
    depot().activeWorks.push_back(late);
    // This save passes both jobs at 19:59, but only the one without a stamp gets day 8 + 1 = 9;
    // the earlier job keeps its 8.
    depot().SaveActiveWorks(depot().activeWorks);
    EXPECT_EQ(early->startDay, 8);
    EXPECT_EQ(late->startDay, 9);
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay0"), 8);
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay1"), 9);
    // A loaded job keeps its stamp.
    Rebuild();
    ASSERT_EQ(depot().activeWorks.size(), 2u);
    EXPECT_EQ(depot().activeWorks[1]->startDay, 9);
}

TEST_F(DepotScene, RemovingOneAcceptedJobReindexesTheRows) {
    Build({1});
    for (int day : {4, 5, 6}) {
        auto w = std::make_shared<WorkItem>();
        w->specialWorkCode = "job" + std::to_string(day);
        // A day set by hand counts as a stamp already given, so saving leaves 4, 5 and 6 as they
        // are.
        w->startDay = day;
        depot().activeWorks.push_back(w);
    }
    depot().SaveActiveWorks(depot().activeWorks);
    // This prefix covers the count key as well as the cells of every row, so the comparison also
    // catches a changed count.
    auto before = Rows("ActiveWork");
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "");
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "no such job");
    EXPECT_EQ(Rows("ActiveWork"), before) << "an id nobody has changes nothing";
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "job4");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 2);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName0"), "job5");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay0"), 5);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName1"), "job6");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay1"), 6);
    // Jobs 5 and 6 move down to rows 0 and 1, so the old last row has to be erased or it would
    // linger past the count.
    EXPECT_FALSE(SaveStore::HasKey("ActiveWorkPieceSpecialName2"));
}

TEST_F(DepotScene, ARowWhoseLinksAreGoneSurvivesSaveAndReloadUnchanged) {
    Build({1, 2});
    // Rows as an older catalogue wrote them: a map that is gone, a category and a variant past the end.
    SaveStore::SetInt("ActiveWorksCount", 2);
    auto row = [](int i, const char* map, int cat, int variant, const char* company) {
        std::string s = std::to_string(i);
        SaveStore::SetString("ActiveWorkPieceSpecialName" + s, "old" + s);
        SaveStore::SetString("ActiveWorkPieceMapName" + s, map);
        SaveStore::SetString("ActiveWorkPieceCompanyName" + s, company);
        SaveStore::SetInt("ActiveWorkPieceTime" + s, 20);
        SaveStore::SetInt("ActiveWorkPieceProfit" + s, 300);
        SaveStore::SetInt("ActiveWorkPieceLoadType" + s, cat);
        SaveStore::SetInt("ActiveWorkPieceChildLoadType" + s, variant);
        SaveStore::SetInt("ActiveWorkPieceStartDay" + s, 3);
    };
    // Neither the map nor the category can be found: the catalogue has four categories, so 42 is
    // past the end. The job must still be kept with its links empty.
    row(0, "Vanished Town", 42, 9, "Gone Ltd");
    // Variant 2 is the last of category 2's three, hence the name c22 below.
    row(1, "M2", 2, 2, "Beta");
    auto before = Rows("ActiveWork");
    Rebuild();
    ASSERT_EQ(depot().activeWorks.size(), 2u);
    const WorkItem& broken = *depot().activeWorks[0];
    EXPECT_FALSE(broken.IsComplete());
    EXPECT_FALSE(broken.maps);
    EXPECT_FALSE(broken.loadsType);
    EXPECT_FALSE(broken.childLoadType);
    const WorkItem& good = *depot().activeWorks[1];
    EXPECT_TRUE(good.IsComplete());
    EXPECT_EQ(good.childLoadType->loadTypeName[1], "c22-en");
    // Two groups have a company called Beta. The logo follows the job's category: category 2 gives
    // logoB2, not the logoB of categories 1 and 3.
    EXPECT_EQ(good.companyLogo, "logoB2");
    depot().SaveActiveWorks(depot().activeWorks);
    depot().DeleteActiveWorkItem(depot().activeWorks);
    // Equal rows mean the stored names and indices were written back from what was read, not from
    // the empty links.
    EXPECT_EQ(Rows("ActiveWork"), before);
}

// An accepted row as this build writes it, for the tests below to damage.
void StoreAcceptedRow(int i, const std::string& id, int startDay = 3) {
    std::string s = std::to_string(i);
    SaveStore::SetString("ActiveWorkPieceSpecialName" + s, id);
    // The map, company, category 2 and variant 1 all exist in the fixture's catalogue, so an
    // undamaged row loads as a complete job.
    SaveStore::SetString("ActiveWorkPieceMapName" + s, "M2");
    SaveStore::SetString("ActiveWorkPieceCompanyName" + s, "Beta");
    SaveStore::SetInt("ActiveWorkPieceTime" + s, 20);
    SaveStore::SetInt("ActiveWorkPieceProfit" + s, 300);
    SaveStore::SetInt("ActiveWorkPieceLoadType" + s, 2);
    SaveStore::SetInt("ActiveWorkPieceChildLoadType" + s, 1);
    SaveStore::SetInt("ActiveWorkPieceStartDay" + s, startDay);
}

TEST_F(DepotScene, ADamagedRowCountMakesNoBlankJobs) {
    SaveStore::SetInt("ActiveWorksCount", 2000000000);
    StoreAcceptedRow(0, "first");
    StoreAcceptedRow(3, "after a gap");
    SaveStore::SetInt("NewWorksCount", -5);
    // Capture starts before the build because the accepted rows are loaded, and their count
    // reported, while the scene wakes.
    engine::LogCapture log;
    Build({2});  // loads the accepted rows at creation
    depot().LoadNewWorks();
    // Rows 0 and 3 are found although rows 1 and 2 do not exist; the gap yields no job.
    ASSERT_EQ(depot().activeWorks.size(), 2u);
    EXPECT_EQ(depot().activeWorks[1]->specialWorkCode, "after a gap");
    EXPECT_TRUE(depot().activeWorks[1]->IsComplete());
    EXPECT_TRUE(depot().newWorks.empty());
    EXPECT_EQ(log.Count("holds 2000000000"), 1);
    EXPECT_EQ(log.Count("depot:"), 2) << "one line per damaged count, none per row";
    // The next save writes the rows that exist and the true count.
    depot().DeleteActiveWorkItem(depot().activeWorks);
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 2);
    EXPECT_EQ(Rows("ActiveWorkPieceSpecialName").size(), 2u);
    EXPECT_EQ(Rows("ActiveWorkPieceTime").size(), 2u);
    // The row stored at 3 closes up to row 1 when the list is rewritten.
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName1"), "after a gap");
}

TEST_F(DepotScene, CellsThatCannotBeReadAreWrittenBackAsTheFileHeldThem) {
    SaveStore::SetInt("ActiveWorksCount", 2);
    StoreAcceptedRow(0, "good", 4);
    StoreAcceptedRow(1, "damaged", 5);
    // Each of these cells holds another kind than the integer expected. The text "15" is not
    // converted, so the time in memory stays 0.
    SaveStore::SetString("ActiveWorkPieceTime1", "15");
    SaveStore::SetFloat("ActiveWorkPieceProfit1", 300.5f);
    SaveStore::SetString("ActiveWorkPieceStartDay1", "five");
    Build({2});
    ASSERT_EQ(depot().activeWorks.size(), 2u);
    const WorkItem& damaged = *depot().activeWorks[1];
    EXPECT_FALSE(damaged.IsComplete()) << "a job of unknown time and pay is never driven";
    EXPECT_EQ(damaged.timeMinute, 0);

    // The good job leaves; the damaged row moves to row 0 with its cells as they were.
    SetHour(20);
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "good");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 1);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName0"), "damaged");
    EXPECT_EQ(SaveStore::KindOf("ActiveWorkPieceTime0"), SaveKind::String);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceTime0"), "15");
    EXPECT_EQ(SaveStore::KindOf("ActiveWorkPieceProfit0"), SaveKind::Float);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat("ActiveWorkPieceProfit0"), 300.5f);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceStartDay0"), "five") << "not stamped anew";
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceLoadType0"), 2);
}

TEST_F(DepotScene, RemovingAJobInASceneThatNeverLoadedTheListKeepsTheOthers) {
    SaveStore::SetInt("ActiveWorksCount", 3);
    StoreAcceptedRow(0, "job4", 4);
    StoreAcceptedRow(1, "job5", 5);
    StoreAcceptedRow(2, "job6", 6);
    // The hub: a depot manager with no map catalogue, so nothing loads the accepted list.
    engine.RegisterScene(2, "hub", [] { GameObject::Create("depot")->AddComponent<game::DepoManager>(); });
    engine.LoadSceneImmediate(2);
    engine::LogCapture log;
    auto before = Rows("ActiveWork");
    // The list passed in is empty in this scene, so the removal has to work from the stored rows;
    // saving the empty list instead would lose all three jobs.
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "no such job");
    EXPECT_EQ(Rows("ActiveWork"), before) << "an unknown id changes nothing";
    depot().DeleteActiveWorkItemSingle(depot().activeWorks, "job5");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorksCount"), 2);
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName0"), "job4");
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceSpecialName1"), "job6");
    EXPECT_EQ(SaveStore::GetInt("ActiveWorkPieceStartDay1"), 6);
    // The map name survives the move although this scene has no catalogue to look it up in.
    EXPECT_EQ(SaveStore::GetString("ActiveWorkPieceMapName1"), "M2");
    EXPECT_FALSE(log.Contains("depot:")) << "no catalogue here is no fault of the rows";
}

TEST_F(DepotScene, DayArithmeticSaturatesOnADamagedDayCounter) {
    const int maxDay = std::numeric_limits<int>::max();
    SaveStore::SetInt("GetDayValue", maxDay);
    // The gap from -1 to the largest int is one more than an int can hold, so a plain subtraction
    // would overflow; it must still count as a later day.
    SaveStore::SetInt("GetDayNewWorks", -1);
    SaveStore::SetInt("CreatedWorks", 1);
    Build({1});
    depot().OpenNewWorkPanel();
    EXPECT_EQ(SaveStore::GetInt("GetDayNewWorks"), maxDay) << "a day that far after the last draws";
    size_t drawn = depot().newWorks.size();
    depot().OpenNewWorkPanel();
    EXPECT_EQ(depot().newWorks.size(), drawn) << "the same day draws nothing more";
    SetHour(19);  // from 19:00 a job counts from the next day, which is still the last one
    depot().activeWorks.push_back(depot().newWorks[0]);
    depot().SaveActiveWorks(depot().activeWorks);
    EXPECT_EQ(depot().activeWorks[0]->startDay, maxDay);
    // A counter far before the last draw day draws nothing.
    SaveStore::SetInt("GetDayValue", std::numeric_limits<int>::min());
    SaveStore::SetInt("GetDayNewWorks", 1);
    depot().OpenNewWorkPanel();
    EXPECT_EQ(depot().newWorks.size(), drawn);
}
