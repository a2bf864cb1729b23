// The shipped destination maps: every map of data/maps.json has its level, a finish for each cargo it
// accepts that opens for a job of that cargo, and the pause menu's way out; a scene left while
// paused starts running.
#include <gtest/gtest.h>

#include <string>

#include "booted_game.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/hub/car_barricade.h"
#include "game/runs/mission_game_manager.h"
#include "game/runs/mission_time_manager.h"
#include "game/scenes/game_data.h"
#include "game/scenes/map_scene.h"

namespace {
using namespace engine;
using namespace game;

// The shipped game booted once; later scenes are loaded into it as a loading scene would.
class ShippedMaps : public testing_support::BootedGame {
public:
    void Go(int scene) {
        if (!booted_) {
            BootInto(scene);
            booted_ = true;
            return;
        }
        engine.LoadSceneImmediate(scene);
        Frames(1);
    }

private:
    bool booted_ = false;
};

TEST_F(ShippedMaps, EveryMapHasAFinishThatOpensForEachCargoItAccepts) {
    const auto& maps = GameData::Get().maps;
    ASSERT_FALSE(maps.empty());
    for (const MapType& map : maps) {
        bool registered = false;
        for (const MapScene& scene : kMapScenes) registered |= scene.sceneCode == map.sceneCode;
        EXPECT_TRUE(registered) << map.mapTypeName[1];
        for (int cargo : map.availableLoads) {
            SaveStore::SetInt(keys::kActiveLoadMain, cargo);
            SaveStore::SetInt(keys::kMissionTruckState, 1);
            SaveStore::SetInt(keys::kMissionEquipTruck, 4);
            Go(map.sceneCode);
            Frames(1);
            const std::string what = map.mapTypeName[1] + " cargo " + std::to_string(cargo);
            MissionGameManager* m = MissionGameManager::instance.get();
            ASSERT_NE(m, nullptr) << what;
            ASSERT_NE(m->vehicle.get(), nullptr) << what;
            ASSERT_NE(m->finishCamera.get(), nullptr) << what;
            int open = 0;
            for (const MissionCompletes& f : m->missionCompletes) {
                ASSERT_NE(f.finishBarricade.get(), nullptr) << what;
                const bool chosen = f.activeLoad == cargo && f.finishcamera.get() == m->finishCamera.get();
                EXPECT_EQ(f.finishBarricade->isLocked, !chosen) << what;
                EXPECT_EQ(f.finishZone->activeSelf(), chosen) << what;
                open += chosen ? 1 : 0;
            }
            EXPECT_EQ(open, 1) << what;
            EXPECT_NE(MissionTimeManager::instance.get(), nullptr) << what;
        }
    }
}

// Driving up to the Harbour's fuel terminal: its barrier swings up, the finish camera takes over,
// and the pay-out waits 2 s (a pump); the other finishes' barriers never move.
TEST_F(ShippedMaps, TheFuelTerminalsBarrierOpensForAFuelJob) {
    SaveStore::SetInt(keys::kActiveLoadMain, 3);
    SaveStore::SetInt(keys::kActiveProfit, 350);
    SaveStore::SetInt(keys::kMissionTruckState, 1);
    SaveStore::SetInt(keys::kMissionEquipTruck, 5);
    Go(2);
    MissionGameManager* m = MissionGameManager::instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->isWaitGo);
    Frames(150);  // the barriers arm 2 s after the start
    GameObject* approach =
        GameObject::Find("Delivery")->transform()->Find("Finishes/FuelTerminalApproach")->gameObject();
    Rigidbody* body = m->vehicle->GetComponent<Rigidbody>();
    body->SetPosition(approach->transform()->position());
    body->SetRotation(approach->transform()->rotation());
    Input::state().SetKey(KeyCode::W, true);
    bool opened = false, othersMoved = false;
    int finishedAt = -1;
    for (int f = 0; f < 900 && (finishedAt < 0 || f < finishedAt + 60); ++f) {
        Frames(1);
        for (const MissionCompletes& finish : m->missionCompletes) {
            if (finish.activeLoad == 3)
                opened |= finish.finishBarricade->isOpen;
            else
                othersMoved |= finish.finishBarricade->isOpen;
        }
        if (m->isFinished && finishedAt < 0) {
            finishedAt = f;
            Input::state().SetKey(KeyCode::W, false);
            EXPECT_FALSE(m->finishUI->activeSelf());  // a pump: the pay-out comes 2 s later
            EXPECT_TRUE(m->finishCamera->activeSelf());
            EXPECT_FALSE(m->drivingCamera->activeSelf());
        }
    }
    Input::state().SetKey(KeyCode::W, false);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(othersMoved);
    ASSERT_GE(finishedAt, 0) << "the truck never reached the bay";
    Frames(90);
    EXPECT_TRUE(m->finishUI->activeSelf());
    EXPECT_EQ(m->profitText->text(), ":350");
    EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), 1);
}

TEST_F(ShippedMaps, EveryMapIsLeftThroughThePauseMenu) {
    for (const MapScene& scene : kMapScenes) {
        SaveStore::SetInt(keys::kMissionTruckState, 0);
        SaveStore::SetInt(keys::kMissionEquipTruck, 0);
        Go(scene.sceneCode);
        ASSERT_TRUE(Click("PauseButton")) << scene.name;
        EXPECT_EQ(Time::timeScale(), 0.0f);
        ASSERT_TRUE(Click("PauseHomeButton")) << scene.name;
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene) << scene.name;
        EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), kBusinessZoneScene);
    }
}

TEST_F(ShippedMaps, ASceneLeftWhilePausedStartsRunning) {
    Go(kHighwayScene);
    ASSERT_TRUE(Click("PauseButton"));
    ASSERT_EQ(Time::timeScale(), 0.0f);
    SceneManager::LoadScene(kLoadingScene);  // what a panel's Home does, without touching the time
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
