// The job countdown in the scenes of a run: the highway goes on from the stored seconds, and its
// time-out panel's Go home takes the player to the business zone on foot.
#include "booted_game.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/runs/mission_time_manager.h"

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

}  // namespace
