// The job countdown: how its time reads, and how it runs over frames from the stored seconds to the
// time-out panel and back with more time.
#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/runs/mission_time_manager.h"
#include "headless_engine.h"

namespace {
using namespace engine;
using game::MissionTimeManager;
namespace keys = game::keys;

// Checks the job countdown in two parts: the text it makes of a number of seconds, and the running
// component. The countdown tests put seconds into the save, build the component with its label and
// panel, and step frames. The first frame takes the stored time over, and later frames show it,
// store it and count it down. Changing the stored seconds during a run takes effect through
// GetTimeChange().
TEST(MissionTimeDisplay, ShowsWholeMinutesAndSecondsWithTwoDigitsAtLeast) {
    // Parts of a second are cut, not rounded, so 59.999 still reads 00:59. Minutes are not folded
    // into hours: 6000 s is 100:00. Negative and non-finite values read as zero.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {7.5f, "00:07"},
        {59.999f, "00:59"},
        {605.0f, "10:05"},
        {6000.0f, "100:00"},
        {0.01f, "00:00"},
        {0.0f, "00:00"},
        {-3.0f, "00:00"},
        {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {std::numeric_limits<float>::infinity(), "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(MissionTimeManager::FormatTime(c.seconds), c.shown) << c.seconds;
    // A corrupt huge value holds the minutes at the largest int instead of overflowing.
    const std::string huge = MissionTimeManager::FormatTime(1e30f);
    // Only the part before the colon is compared, as the seconds of so large a value say nothing.
    EXPECT_EQ(huge.substr(0, huge.find(':')), std::to_string(std::numeric_limits<int>::max()));
}

class CountdownTest : public testing_support::HeadlessEngine {
public:
    MissionTimeManager* timer = nullptr;
    Text* text = nullptr;
    GameObject* panel = nullptr;

    // The countdown with its label and hidden panel; its first frame runs with the first Frames().
    void Build() {
        GameObject* go = GameObject::Create("Countdown");
        timer = go->AddComponent<MissionTimeManager>();
        text = GameObject::Create("MissionTimeText")->AddComponent<Text>();
        panel = GameObject::Create("TimeOutPanel");
        panel->SetActive(false);
        timer->missionTimeText = text;
        timer->timeOutPanel = panel;
    }
    // The default of -1 keeps a missing key apart from a stored 0.
    static float Stored() { return SaveStore::GetFloat(keys::kMissionTimeManagerGetTime, -1.0f); }
};

TEST_F(CountdownTest, NothingUsableStoredTimesOutInTheFirstFrameAndSaysSoOnce) {
    // The key counts only as a positive float: 900 stored as an int or as text is no time either.
    const struct {
        const char* what;
        void (*store)();
    } cases[] = {
        {"absent", [] {}},
        {"zero", [] { SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 0.0f); }},
        {"an int", [] { SaveStore::SetInt(keys::kMissionTimeManagerGetTime, 900); }},
        {"text", [] { SaveStore::SetString(keys::kMissionTimeManagerGetTime, "900"); }},
        {"not a number",
         [] {
             SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, std::numeric_limits<float>::quiet_NaN());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left a 0 under the key, which would hide what "absent" is meant to test.
        SaveStore::DeleteAll();
        c.store();
        Build();
        LogCapture log;
        Frames(1);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_FALSE(timer->timerIsRunning);
        // More frames after the time-out must not repeat the message.
        Frames(5);
        EXPECT_EQ(log.Count("Time has run out!"), 1);
        EXPECT_EQ(Stored(), 0.0f);
        // A countdown left alive would go on writing the same key during the next case.
        Destroy(timer->gameObject());
        Frames(1);
    }
}

TEST_F(CountdownTest, ShowsTheTimeBeforeTheFrameTakesItAndTimesOutTheFrameAfter) {
    // Less than one frame of 1/60 s: the first frame leaves about -0.007, and the second finds the
    // time used up.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 0.01f);
    Build();
    LogCapture log;
    Frames(1);  // starts at 0.01: shown, then a whole frame is taken
    EXPECT_EQ(text->text(), "00:00");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_LT(timer->timeRemaining, 0.0f);
    EXPECT_FLOAT_EQ(Stored(), 0.01f);  // written before the decrease
    Frames(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(log.Count("Time has run out!"), 1);
    // The time-out sets the overshoot back to 0.
    EXPECT_EQ(timer->timeRemaining, 0.0f);
    Frames(1);
    EXPECT_EQ(Stored(), 0.0f);
}

TEST_F(CountdownTest, RunsOnFromTheStoredSecondsAndMoreTimeClosesThePanel) {
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 1020.0f);
    Build();
    // Long frames cover more time in few steps; half the limit keeps them from being cut short.
    frame = 0.5f * Time::maximumDeltaTime;
    Frames(1);
    EXPECT_EQ(text->text(), "17:00");
    Frames(60);
    // 61 frames have run, but each stores the time before taking its own share, so the save is 60
    // frames down.
    EXPECT_NEAR(Stored(), 1020.0f - 60.0f * frame, 1e-2f);

    // Out of time, then the extra 10 minutes arrive.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 0.0f);
    // The new seconds must be in the save before this call, which reads them again.
    timer->GetTimeChange();
    Frames(2);
    ASSERT_TRUE(panel->activeSelf());
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 600.0f);
    timer->GetTimeChange();
    // The panel closes within the call, before a frame runs.
    EXPECT_FALSE(panel->activeSelf());
    Frames(1);
    EXPECT_EQ(text->text(), "10:00");
    EXPECT_TRUE(timer->timerIsRunning);
}

TEST_F(CountdownTest, StandsStillWhileTheGameIsPaused) {
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 90.0f);
    Build();
    Frames(1);
    Time::SetTimeScale(0.0f);
    const float held = timer->timeRemaining;
    Frames(30);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(timer->timeRemaining, held);
    // The first frame stored the full 90, so equality here shows that paused frames still write
    // the time they hold.
    EXPECT_EQ(Stored(), held);
    // One frame was taken before the pause: about 89.98 s, cut to 01:29.
    EXPECT_EQ(text->text(), "01:29");
}

}  // namespace
