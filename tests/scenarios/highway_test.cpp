// The highway played through the headless script as a player would, from the job start's stored
// keys: the road is built, the exit sign reads the destination as stored, the job truck is put 50 m
// before the near-exit trigger and driven on: the prompt shows, and at the slip road's end the
// loading scene takes the run to the job's map.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/world_text.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_road_part.h"
#include "game/scenes/boot.h"
#include "platform/headless/headless_runner.h"
#include "script_run.h"

using namespace engine;
using namespace game;
using scenario::Script;
using scenario::Shows;

TEST(Highway, FromTheOnRampToTheExitPromptAndOnToTheJobsMap) {
    Engine engine;
    SaveStore::SetInt(keys::kLanguage, 1);
    SaveStore::SetInt(keys::kMissionTruckState, 1);
    SaveStore::SetInt(keys::kMissionEquipTruck, 0);
    SaveStore::SetString(keys::kActiveMapName, "Liman");  // stored in Turkish when the job started
    SaveStore::SetInt(keys::kMissionMapGoScene, 2);
    LogCapture log;
    ASSERT_TRUE(Boot(engine, kHighwayScene));
    ASSERT_EQ(Script(engine, "wait 1s\n"), 0);
    EXPECT_TRUE(log.Contains("Tüm Yollar Oluşturuldu!20"));
    HighwayCreator* creator = HighwayCreator::instance.get();
    ASSERT_NE(creator, nullptr);
    int signs = 0;
    for (const auto& part : creator->spawnedRoads)
        if (part && part->finishLaneObjects && part->finishLaneObjects->activeSelf()) {
            ASSERT_NE(part->finishMapText.get(), nullptr);
            EXPECT_EQ(part->finishMapText->text(), "Liman");
            ++signs;
        }
    EXPECT_EQ(signs, 1);
    EXPECT_FALSE(Shows("ExitPrompt"));

    // 50 m before the near-exit trigger, full throttle: the prompt comes.
    ASSERT_EQ(Script(engine, "teleport HighwayExitApproach\nwait 5\nkey down W\nwait 9s\n"), 0);
    EXPECT_TRUE(Shows("ExitPrompt"));
    EXPECT_EQ(engine.activeSceneIndex(), kHighwayScene);

    // On round the slip road's bend: its end leaves through scene 16 for the job's map.
    ASSERT_EQ(Script(engine, "key up W\nteleport HighwayExitBend\nwait 5\nkey down W\nwait 8s\nkey up W\n"),
              0);
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), 17);
    EXPECT_EQ(engine.activeSceneIndex(), 2);
}
