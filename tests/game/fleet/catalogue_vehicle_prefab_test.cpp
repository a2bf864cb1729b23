// The CatalogueVehicle prefab of the level files: a placed vehicle stands with its controls off, a
// ready big truck has its trailer coupled, and a pair the catalogue lacks is a logged error that
// leaves an empty object in its place.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/scenes/level_file.h"
#include "game/scenes/level_loader.h"
#include "headless_engine.h"

using namespace engine;
using namespace game;

namespace {
using LevelVehicles = testing_support::HeadlessEngine;
}  // namespace

TEST_F(LevelVehicles, StandStillCoupleWhenReadyAndReportAMissingPair) {
    const LevelFile level = LevelFile::Parse("yard_test.json", R"({"objects": [
        {"name": "Ground", "prefab": "ColliderBox", "position": [0, -0.5, 0], "params": {"size": [200, 1, 200]}},
        {"name": "Parked", "prefab": "CatalogueVehicle", "position": [0, 0.05, 0], "params": {"category": 0, "index": 0}},
        {"name": "Rig", "prefab": "CatalogueVehicle", "position": [20, 0.05, 0],
         "params": {"category": 2, "index": 1, "ready": true}},
        {"name": "Ghost", "prefab": "CatalogueVehicle", "position": [40, 0, 0], "params": {"category": 0, "index": 9}}
    ]})");
    LogCapture log;
    engine.RegisterScene(1, "yard", [&level] { LevelLoader::Load(level); });
    engine.LoadSceneImmediate(1);
    Frames(5);

    GameObject* parked = GameObject::Find("Parked");
    ASSERT_NE(parked, nullptr);
    ASSERT_NE(parked->GetComponent<MainVehicleScript>(), nullptr);
    EXPECT_FALSE(parked->GetComponent<VehicleController>()->canControl);
    EXPECT_FALSE(parked->GetComponent<MainVehicleScript>()->loadObject->activeSelf());

    GameObject* rig = GameObject::Find("Rig");
    ASSERT_NE(rig, nullptr);
    Trailer* trailer = rig->GetComponent<VehicleController>()->attachedTrailer();
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->gameObject(), rig->GetComponent<MainVehicleScript>()->trailerObject.get());
    EXPECT_GT(vec3::Distance(trailer->transform()->position(), vec3::zero), 5.0f) << "it follows its tractor";

    GameObject* ghost = GameObject::Find("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->GetComponent<MainVehicleScript>(), nullptr);
    EXPECT_EQ(log.Count("data/vehicles.json has no vehicle 0/9"), 1);

    // A category outside 0..2 is refused when the level is read, before anything is built.
    EXPECT_THROW(LevelFile::Parse("bad.json", R"({"objects": [{"name": "X", "prefab": "CatalogueVehicle",
        "params": {"category": 3, "index": 0}}]})"),
                 CatalogueError);
}
