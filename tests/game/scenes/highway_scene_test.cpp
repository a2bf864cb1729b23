// The shipped highway: every layout leads off the road, the build logs, the job vehicle stands on
// the on-ramp.
#include <gtest/gtest.h>

#include "booted_game.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_levels.h"
#include "game/runs/highway_manager.h"

namespace {
using namespace engine;
using namespace game;
using testing_support::BootedGame;

TEST_F(BootedGame, HighwayEveryLayoutHasAFinishedExitAndTheFirstIsBuilt) {
    // The job is saved before the boot because the scene reads it while loading: truck state 2
    // comes back below as carType 2.
    SaveStore::SetInt(keys::kMissionTruckState, 2);
    SaveStore::SetInt(keys::kMissionEquipTruck, 0);
    SaveStore::SetString(keys::kActiveMapName, "Dağ Kasabası");
    // Must exist before the boot, since the awaited line is logged while the scene starts.
    LogCapture log;
    BootInto(kHighwayScene);
    EXPECT_TRUE(log.Contains("Tüm Yollar Oluşturuldu!20"));
    ASSERT_NE(HighwayLevels::instance.get(), nullptr);
    for (const HighwayLevel& level : HighwayLevels::instance->levels) {
        // One finished exit lane is enough; a layout without roads leaves this false and fails.
        bool exit = false;
        for (const HighwayRoad& road : level.roads)
            exit |= road.roadType == RoadType::ExitLane && road.isFinished;
        EXPECT_TRUE(exit);
    }
    HighwayCreator* creator = HighwayCreator::instance.get();
    ASSERT_NE(creator, nullptr);
    // A road piece may have no finish objects, so the pointer is tested before its active flag.
    int finishes = 0;
    for (const auto& part : creator->spawnedRoads)
        if (part->finishLaneObjects && part->finishLaneObjects->activeSelf()) ++finishes;
    EXPECT_EQ(finishes, 1);
    MainVehicleScript* truck = HighwayManager::instance->vehicle.get();
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->carType, 2);
    ASSERT_NE(truck->trailerObject.get(), nullptr);
    // A null parent means the trailer stands at the scene root instead of hanging under the truck.
    EXPECT_EQ(truck->trailerObject->transform()->parent(), nullptr);
}

}  // namespace
