// The job countdown in the scenes of a run: the highway goes on from the stored seconds, and its
// time-out panel's Go home takes the player to the business zone on foot; at the depot's departure it
// waits under the sign until a drive wakes it, and a second drive restarts it from its own seconds.
#include "booted_game.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/company/job_countdown.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/runs/mission_time_manager.h"
#include "game/scenes/marker_prefabs.h"

using namespace engine;
using namespace game;
using testing_support::BootedGame;

namespace {

class CountdownScenes : public BootedGame {
public:
    static std::string Shown() {
        MissionTimeManager* timer = MissionTimeManager::instance.get();
        return timer != nullptr && timer->missionTimeText ? timer->missionTimeText->text() : "(none)";
    }
};

TEST_F(CountdownScenes, TheHighwayGoesOnFromTheStoredSecondsAndGoHomeLeadsToTheBusinessZone) {
    SaveStore::SetInt(keys::kLanguage, 1);
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 65.5f);
    BootInto(kHighwayScene);
    Frames(1);
    EXPECT_EQ(Shown(), "01:05");
    EXPECT_FALSE(Shows("TimeOutPanel"));
    Frames(60);
    EXPECT_EQ(Shown(), "01:04");
    EXPECT_NEAR(SaveStore::GetFloat(keys::kMissionTimeManagerGetTime), 65.5f - 61 * frame, 0.05f);

    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 0.0f);
    MissionTimeManager::instance->GetTimeChange();
    LogCapture log;
    Frames(2);
    ASSERT_TRUE(Shows("TimeOutPanel"));
    EXPECT_EQ(log.Count("Time has run out!"), 1);
    ASSERT_TRUE(Click("WatchAdButton"));  // no ad service yet: the panel stays
    EXPECT_TRUE(Shows("TimeOutPanel"));
    ASSERT_TRUE(Click("GoHomeButton"));
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), kBusinessZoneScene);
    Frames(5);
    EXPECT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
}

TEST_F(CountdownScenes, UnderTheDepartureSignItWaitsForADriveAndASecondDriveRestartsIt) {
    SaveStore::SetInt(keys::kLanguage, 1);
    BootInto(kBusinessZoneScene);
    // A stale 0 from an earlier job must not time out at a visit without a drive.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 0.0f);
    GameObject* sign = GameObject::Create("DepartureSign");
    sign->SetActive(false);
    GameObject* holder = GameObject::Create("Countdown", sign->transform());
    MissionTimeManager* timer = AddCountdown(*holder);
    LogCapture log;
    Frames(30);
    EXPECT_EQ(log.Count("Time has run out!"), 0);
    EXPECT_FALSE(Shows("TimeOutPanel"));
    EXPECT_EQ(FindObjectOfType<JobCountdown>(), nullptr) << "asleep, a drive's start finds none";

    // The job start writes the seconds, then wakes the sign.
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 60.0f);
    sign->SetActive(true);
    Frames(1);
    EXPECT_EQ(Shown(), "01:00");
    EXPECT_TRUE(Shows("MissionTimeText"));

    // The first job runs out; a second drive in the same visit counts from its own minutes.
    timer->timeRemaining = 0.0f;
    Frames(2);
    ASSERT_TRUE(Shows("TimeOutPanel"));
    SaveStore::SetFloat(keys::kMissionTimeManagerGetTime, 120.0f);
    JobCountdown* awake = FindObjectOfType<JobCountdown>();
    ASSERT_EQ(awake, static_cast<JobCountdown*>(timer));
    awake->GetTimeChange();
    Frames(1);
    EXPECT_FALSE(Shows("TimeOutPanel"));
    EXPECT_EQ(Shown(), "02:00");
}

}  // namespace
