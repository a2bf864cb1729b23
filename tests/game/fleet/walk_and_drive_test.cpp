// The walk-and-drive switch: entering hands over camera, HUD and controls; leaving puts the walker
// at the exit point with its own rotation; refusals leave everything as it was. Every catalogue
// entry spawns complete.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_paint.h"
#include "fleet_fixture.h"
#include "game/core/fade_controller.h"
#include "game/fleet/catalogue_vehicle.h"
#include "game/fleet/driving_hud.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/truck_color.h"
#include "game/scenes/game_data.h"

using namespace engine;
using namespace game;
using testing_support::FleetScene;

namespace {
// One test's cast: the manager and the three objects it switches on and off. The pointers own
// nothing and hold only as long as the scene keeps the objects.
struct Switch {
    GeneralCarManager* manager;
    GameObject* walker;
    GameObject* camera;
    GameObject* hud;
};
// Sets up the walking state: the walker active, the driving camera and HUD inactive. A test that
// then sees the opposite after EnterCar knows that the entry caused it. The walker's yaw of 77
// degrees differs from that of the vehicle a test spawns, so a rotation taken over from the
// vehicle would show.
Switch MakeSwitch() {
    Switch s;
    s.walker = GameObject::Create("walker");
    s.walker->transform()->SetPositionAndRotation({-20, 0, 5}, quat::Euler(0, 77, 0));
    s.camera = GameObject::Create("driving camera");
    s.camera->AddComponent<ChaseCamera>()->findTarget = false;
    s.camera->SetActive(false);
    s.hud = GameObject::Create("hud");
    s.hud->SetActive(false);
    s.manager = GameObject::Create("manager")->AddComponent<GeneralCarManager>();
    s.manager->mainPlayer = s.walker;
    s.manager->carCamera = s.camera;
    s.manager->carCanvas = s.hud;
    return s;
}
}  // namespace

TEST_F(FleetScene, EnterAndLeaveSwitchCameraHudControlsAndWalker) {
    Build();
    Switch s = MakeSwitch();
    MainVehicleScript* mvs = SpawnForDrive(0, 0, {5, 0.05f, 10}, quat::Euler(0, 30, 0));
    auto* car = mvs->GetComponent<VehicleController>();
    // Control is taken away before the entry, so the true expected below has to come from
    // EnterCar.
    car->canControl = false;
    Frames(2);

    // An assertion rather than an expectation, because everything below reads the state of a
    // successful entry.
    ASSERT_TRUE(s.manager->EnterCar(mvs->gameObject()));
    EXPECT_TRUE(s.camera->activeSelf());
    EXPECT_TRUE(s.hud->activeSelf());
    EXPECT_FALSE(s.walker->activeSelf());
    EXPECT_EQ(s.manager->activeCar.get(), mvs);
    EXPECT_EQ(s.camera->GetComponent<ChaseCamera>()->target.get(), car->transform());
    EXPECT_TRUE(car->canControl);
    EXPECT_TRUE(mvs->enteredCar);

    Frames(10);
    s.manager->ExitCarButton();
    // The exit point is read from the vehicle after the ten driven frames, so the walker has to
    // land beside where the vehicle stands now, not where it was entered.
    EXPECT_EQ(s.walker->transform()->position(), mvs->enterExitTransform->position());
    // Compares facing directions instead of quaternions, since a quaternion and its negative stand
    // for the same rotation. The walker must still face 77 degrees and not the vehicle's 30.
    EXPECT_LT(vec3::Distance(s.walker->transform()->rotation() * vec3::forward,
                             quat::Euler(0, 77, 0) * vec3::forward),
              1e-5f);
    EXPECT_FALSE(mvs->enteredCar);
    EXPECT_FALSE(car->canControl);
    EXPECT_FALSE(s.camera->activeSelf());
    EXPECT_FALSE(s.hud->activeSelf());
    EXPECT_TRUE(s.walker->activeSelf());
    // The exit point is 1.5 m clear of the cab's left side.
    const Vector3 local = mvs->transform()->InverseTransformPoint(mvs->enterExitTransform->position());
    // Measured in the vehicle's own space, where left is negative x, so its position and its 30
    // degree yaw do not affect the number.
    EXPECT_LT(local.x, -1.5f);

    // Leaving again, or leaving a vehicle that has gone, changes nothing.
    s.walker->transform()->SetPosition({-50, 0, 0});
    // The walker was moved away just before, so a second exit that placed it at the exit point
    // again would change the position checked next.
    s.manager->ExitCarButton();
    EXPECT_EQ(s.walker->transform()->position(), Vector3(-50, 0, 0));
    ASSERT_TRUE(s.manager->EnterCar(mvs->gameObject()));
    Destroy(mvs->gameObject());
    // One frame lets the destruction take effect, so that the exit below finds no vehicle.
    Frames(1);
    s.manager->ExitCarButton();
    // The second entry switched the walker off. With the vehicle gone the exit returns without
    // effect, so the walker stays off and keeps its position.
    EXPECT_FALSE(s.walker->activeSelf());
    EXPECT_EQ(s.walker->transform()->position(), Vector3(-50, 0, 0));
}

// Three refusals: a vehicle lacking the fleet components, an object with the fleet script but no
// controller, and null. Each must be logged and must leave walker, camera and active car as they
// were.
TEST_F(FleetScene, EnterRefusesWhatIsNotACatalogueVehicle) {
    Build();
    Switch s = MakeSwitch();
    GameObject* plain = SpawnVehicle(VehicleBlueprint::Pickup(), {10, 0.05f, 0});  // no fleet components
    GameObject* prop = GameObject::Create("prop");
    prop->AddComponent<MainVehicleScript>();  // no car controller
    LogCapture log;
    // The cast gives all three entries the type GameObject*. A bare nullptr has a type of its own,
    // and the list's element type could then not be deduced.
    for (GameObject* go : {plain, prop, static_cast<GameObject*>(nullptr)}) {
        EXPECT_FALSE(s.manager->EnterCar(go));
    }
    EXPECT_EQ(log.Count("is not a drivable catalogue vehicle"), 3);
    EXPECT_TRUE(s.walker->activeSelf());
    EXPECT_FALSE(s.camera->activeSelf());
    EXPECT_EQ(s.manager->activeCar.get(), nullptr);
}

TEST_F(FleetScene, BadCategoryOrIndexFromTheSaveSpawnsNothing) {
    Build();
    LogCapture log;
    // Categories 3 and -1 do not exist, index 2 in category 0 and index 1 in category 2 run past
    // the end of their lists, and -4 is negative. Only the first pair names its type; the others
    // take theirs from it.
    for (auto [category, index] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {1, -4}, {2, 1}}) {
        SaveStore::SetInt(keys::kMissionTruckState, category);
        SaveStore::SetInt(keys::kMissionEquipTruck, index);
        EXPECT_EQ(SpawnJobVehicle(vec3::zero), nullptr) << category << "/" << index;
    }
    EXPECT_EQ(log.Count("no vehicle"), 5);
    // A valid pair through the same call, which shows that the null results came from the stored
    // numbers and not from the setup.
    SaveStore::SetInt(keys::kMissionTruckState, 2);
    SaveStore::SetInt(keys::kMissionEquipTruck, 0);
    EXPECT_NE(SpawnJobVehicle(vec3::zero), nullptr);
}

// Every vehicle the game ships: it spawns, shows an owned refrigeration unit, carries its cargo
// object, and a big truck pulls its trailer coupled as its own body.
TEST_F(FleetScene, EveryShippedVehicleSpawnsWithPartCargoAndTrailer) {
    const VehicleCatalogue& shipped = GameData::Get().vehicles;
    Build(shipped);
    for (int cat = 0; cat < kVehicleCategoryCount; ++cat) {
        for (size_t i = 0; i < shipped.categories[static_cast<size_t>(cat)].size(); ++i) {
            const int index = static_cast<int>(i);
            const VehicleSpec& desc = shipped.categories[static_cast<size_t>(cat)][i];
            // Part 0 is stored as owned before the spawn, so the vehicle should come up with that
            // part already showing.
            SaveStore::SetInt(keys::VehiclePartSave(cat, index, 0), 1);
            MainVehicleScript* mvs = SpawnForDrive(cat, index, {0, 0.05f, 0});
            // Stops the whole test on a null result, because the lines below use the pointer
            // without asking.
            ASSERT_NE(mvs, nullptr) << desc.model;
            Frames(3);
            EXPECT_EQ(mvs->carType, cat);
            EXPECT_EQ(mvs->carID, index);
            EXPECT_TRUE(mvs->gameObject()->CompareTag("Car")) << desc.model;
            // Part 0 counts as present only if the price list has a first slot and that slot holds
            // a price. The test for an empty list comes first, so the slot is not read when there
            // is none.
            const bool hasUnit = !desc.partsPrices.empty() && desc.partsPrices[0].has_value();
            // Must hold before vehicleParts[0] is read: with equal sizes, a first price slot means
            // there is also a first part.
            ASSERT_EQ(mvs->vehicleParts.size(), desc.partsPrices.size());
            if (hasUnit) {
                EXPECT_TRUE(mvs->vehicleParts[0]->activeInHierarchy()) << desc.model;
            }
            ASSERT_TRUE(mvs->loadObject) << desc.model;
            EXPECT_TRUE(mvs->loadObject->activeInHierarchy()) << desc.model;
            // The argument true widens the search to inactive children, so a switched-off collider
            // somewhere in the cargo would be found as well.
            EXPECT_EQ(mvs->loadObject->GetComponentInChildren<Collider>(true), nullptr) << desc.model;
            auto* tractor = mvs->GetComponent<VehicleController>();
            // Category 2 is the one that comes with a trailer. There the cargo has to hang below
            // the trailer; in the other categories there must be no trailer object.
            if (cat == 2) {
                ASSERT_TRUE(mvs->trailerObject) << desc.model;
                EXPECT_EQ(mvs->trailerObject->transform()->parent(), nullptr);
                EXPECT_TRUE(mvs->trailerObject->activeInHierarchy());
                ASSERT_NE(tractor->attachedTrailer(), nullptr) << desc.model;
                EXPECT_EQ(tractor->attachedTrailer()->gameObject(), mvs->trailerObject.get());
                EXPECT_TRUE(mvs->loadObject->transform()->IsChildOf(mvs->trailerObject->transform()));
                // The trailer has no parent, so destroying the tractor would not take it along. It
                // has to go by itself before the next vehicle spawns on the same spot.
                Destroy(mvs->trailerObject.get());
            } else {
                EXPECT_FALSE(mvs->trailerObject) << desc.model;
            }
            Destroy(mvs->gameObject());
            // Lets the destroyed objects disappear before the next spawn at the same position.
            Frames(1);
        }
    }
}

TEST_F(FleetScene, StoredPaintWinsOverTheCatalogueColour) {
    Build();
    // The paint is stored before the spawn as four comma-separated channels, so "0,0.5,1,1" has to
    // come back as Color(0, 0.5, 1, 1).
    SaveStore::SetString(VehiclePaint::PaintKey(FleetPaintKey(0, 1)), "0,0.5,1,1");
    MainVehicleScript* painted = SpawnForDrive(0, 1, vec3::zero);
    // The counterpart: nothing is stored for index 0 here, so this vehicle must show the colour
    // from its catalogue entry.
    MainVehicleScript* factory = SpawnForDrive(0, 0, {10, 0.05f, 0});
    Frames(2);
    // Reads the colour from the material slot that the tint component itself points at. It expects
    // the component, its renderer and a valid index, and checks none of them.
    auto cabColour = [](MainVehicleScript* mvs) {
        TruckColor* tint = mvs->GetComponentInChildren<TruckColor>();
        return tint->car_renderer->sharedMaterials()[static_cast<size_t>(tint->mat_index)]->color();
    };
    EXPECT_EQ(cabColour(painted), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(cabColour(factory), testing_support::TestSpec("", "pickup").color);
    // The doors follow the cab.
    GameObject* door = painted->transform()->Find("DoorLeft")->gameObject();
    EXPECT_EQ(door->GetComponent<MeshRenderer>()->sharedMaterials()[0]->color(), Color(0, 0.5f, 1, 1));
}

// The garage approach nothing in the game starts yet: the scene's StopMove fades out, and one second
// later the vehicle is remembered for the garage and the loading scene takes over.
TEST_F(FleetScene, StopMoveFadesOutThenLeavesForTheGarageThroughTheLoadingScene) {
    bool loading = false;
    // The scene's builder does no more than set a flag, so the test can tell on which side of the
    // delay the scene was opened.
    engine.RegisterScene(8, "loading", [&loading] { loading = true; });
    Build(testing_support::TestCatalogue(),
          [] { GameObject::Create("fade")->AddComponent<FadeController>(); });
    MainVehicleScript* mvs = SpawnForDrive(0, 1, vec3::zero);
    Frames(2);
    // Set to true by hand, so that the false expected after StopMove shows that the call cleared
    // it.
    mvs->moveGarage = true;
    mvs->StopMove();
    EXPECT_FALSE(mvs->moveGarage);
    // These 30 frames end before the fade's second is up, and the 40 after them carry the scene
    // past it, so the two checks enclose the moment of the change.
    Frames(30);
    EXPECT_FALSE(loading) << "not before the fade's second";
    Frames(40);
    EXPECT_TRUE(loading);
    EXPECT_EQ(SaveStore::GetInt(keys::kInGarageCar), 1);
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), 12);
}

// On a touch screen the HUD's pedals and steering reach the driven vehicle; leaving lets go of them.
TEST_F(FleetScene, TouchControlsDriveTheEnteredVehicleAndLetGoOnLeaving) {
    Build();
    Switch s = MakeSwitch();
    auto* hud = s.hud->AddComponent<DrivingHud>();
    MainVehicleScript* mvs = SpawnForDrive(0, 0, vec3::zero);
    auto* car = mvs->GetComponent<VehicleController>();
    Frames(1);
    ASSERT_TRUE(s.manager->EnterCar(mvs->gameObject()));
    Input::state().SetTouchMode(true);
    SaveStore::SetInt(keys::kControlId, 0);
    hud->gasHeld = true;
    hud->leftHeld = true;
    // The held flags are only set on the HUD; it takes a frame for them to reach the vehicle's
    // pedal and steering.
    Frames(1);
    EXPECT_FLOAT_EQ(car->throttlePedal, 1.0f);
    EXPECT_TRUE(car->steerLeftButton);
    EXPECT_EQ(car->steeringControl, SteeringControl::Buttons);
    // Both buttons are still held at this point, so the zero throttle and released steering below
    // come from leaving and not from a lifted finger.
    s.manager->ExitCarButton();
    // Touch mode is shared input state that outlives the vehicle, so it is switched back before
    // the last checks and cannot carry over.
    Input::state().SetTouchMode(false);
    EXPECT_FLOAT_EQ(car->throttlePedal, 0.0f);
    EXPECT_FALSE(car->steerLeftButton);
    EXPECT_FALSE(car->canControl);
}
