// The truck's return after a paid delivery, played as the game plays it: a save as the destination
// map leaves it (two accepted jobs, the delivered one named by the job keys, "ZoneState" 1), the
// loading scene on to the business zone, the yard gate opening for the rolling truck, and 5 s later
// the player by the depot board, where E opens it with only the other job still accepted.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/company/depo_manager.h"
#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/hub/car_barricade.h"
#include "game/hub/fp_zone_functions.h"
#include "game/hub/player_code.h"
#include "game/scenes/boot.h"
#include "platform/headless/headless_runner.h"

using namespace engine;
using namespace game;

namespace {

void StoreJob(int i, const std::string& id) {
    const WorkRowKeys& r = keys::kActiveWorkRows;
    SaveStore::SetString(r.specialName(i), id);
    SaveStore::SetString(r.mapName(i), "Liman");
    SaveStore::SetString(r.companyName(i), "Customer" + id);
    SaveStore::SetInt(r.time(i), 15);
    SaveStore::SetInt(r.profit(i), 320);
    SaveStore::SetInt(r.loadType(i), 1);
    SaveStore::SetInt(r.childLoadType(i), 0);
    SaveStore::SetInt(keys::kActiveWorkPieceStartDay(i), 1);
}

bool Shows(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    return go != nullptr && go->activeInHierarchy();
}

}  // namespace

TEST(ZoneReturn, TheGateOpensForTheRollingTruckAndFiveSecondsLaterTheBoardHoldsOnlyTheOtherJob) {
    Engine engine;
    SaveStore::SetInt(keys::kLanguage, 1);
    SaveStore::SetString(keys::kCompanyName, "Haul Co");
    SaveStore::SetInt(keys::kSavedGame, 1);
    StoreJob(0, "X");
    StoreJob(1, "Y");
    SaveStore::SetInt(keys::kActiveWorkRows.count, 2);
    SaveStore::SetString(keys::kActiveSpecialName, "X");
    SaveStore::SetString(keys::kActiveCompanyName, "CustomerX");
    SaveStore::SetInt(keys::kMissionTruckState, 1);
    SaveStore::SetInt(keys::kMissionEquipTruck, 2);
    SaveStore::SetInt(keys::kZoneState, 1);
    SaveStore::SetInt(keys::kLoadedLevel, kBusinessZoneScene);
    ASSERT_TRUE(Boot(engine, kLoadingScene));

    const float frame = 1.0f / 60.0f;
    int waited = 0;
    while (engine.activeSceneIndex() != kBusinessZoneScene && waited++ < 600) engine.Tick(frame);
    ASSERT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
    engine.Tick(frame);  // the zone's first frame: the return begins
    FPZoneFunctions* arrival = FindObjectOfType<FPZoneFunctions>();
    ASSERT_NE(arrival, nullptr);
    Ref<GameObject> truck = arrival->activeCar;
    ASSERT_TRUE(truck) << "the job's truck rolls in";
    ASSERT_TRUE(CarBarricade::instance);

    float opened = -1.0f;
    for (int i = 1; i <= 294; ++i) {  // 4.9 s
        engine.Tick(frame);
        if (opened < 0.0f && CarBarricade::instance->isOpen) opened = static_cast<float>(i) * frame;
    }
    EXPECT_GE(opened, 2.5f) << "opened when the truck reached it";
    EXPECT_LE(opened, 4.0f);
    EXPECT_FLOAT_EQ(CarBarricade::instance->rotationTime, 20.0f) << "the slow swing of the return";

    for (int i = 0; i < 16; ++i) engine.Tick(frame);
    EXPECT_FALSE(truck) << "and is gone";
    EXPECT_FLOAT_EQ(CarBarricade::instance->rotationTime, 100.0f);
    const Vector3 at = PlayerCode::instance->transform()->position();
    const Vector3 spot = GameObject::Find("AfterReturn")->transform()->position();
    EXPECT_LT(std::abs(at.x - spot.x) + std::abs(at.z - spot.z), 0.3f);
    ASSERT_TRUE(Shows("InfoPanel")) << "the board is in view";
    EXPECT_EQ(GameObject::Find("InfoPanel")->GetComponentInChildren<Text>()->text(), "Open the depot board");

    HeadlessOptions o;
    o.scriptText = "key tap E\nwait 10\n";
    ASSERT_EQ(RunHeadless(engine, o), 0);
    EXPECT_TRUE(Shows("DepoCanvas"));
    EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkRows.count), 1);
    EXPECT_EQ(SaveStore::GetString(keys::kActiveWorkRows.specialName(0)), "Y");
    ASSERT_TRUE(DepoManager::instance);
    ASSERT_EQ(DepoManager::instance->activeWorks.size(), 1u);
    EXPECT_EQ(DepoManager::instance->activeWorks.front()->specialWorkCode, "Y");
    EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), 0);
}
