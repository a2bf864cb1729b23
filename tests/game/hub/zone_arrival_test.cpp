// The zone arrival: where each hand-over flag puts the player, what is parked, what the markers are
// told; the parking of the owned trucks; the truck's return with the delivered job's removal; and
// leaving a hub car.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/core/input.h"
#include "engine/save/save_database.h"
#include "game/company/depo_manager.h"
#include "game/company/save_keys.h"
#include "game/core/save_keys.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/save_keys.h"
#include "zone_arrival_fixture.h"

using namespace engine;
using namespace game;
using testing_support::ArrivalZone;
using testing_support::kCarSpawn;
using testing_support::kGoScene;
using testing_support::MarkerCalls;

namespace {

// Plays the hub's zone arrival from the save store: a test writes the keys, calls Build for the
// scene and Frames for the run, then compares positions, parked ids and marker calls. The keys go
// in before Build and the first frame, where the arrival acts on them. Two tables drive the flag
// cases and the truck's return, while plain fixture tests cover parking and leaving a car. Near,
// the position check they share, compares x and z alone, so height never fails a test.
bool Near(const Vector3& a, const Vector3& b, float within = 0.3f) {
    return std::abs(a.x - b.x) < within && std::abs(a.z - b.z) < within;
}

// The hub car the player sits in, or null.
CarScript* EnteredCar() {
    // Both conditions count: a script that is switched off is passed over even if its entered flag
    // is set. The search stops at the first match, so a second entered car would go unnoticed
    // here.
    for (CarScript* car : FindObjectsOfType<CarScript>(true))
        if (car->enabled() && car->entered) return car;
    return nullptr;
}

// One row of the arrival table: the keys to store, then what the scene must look like after one
// frame. The flags are written in the order listed, before the scene is built.
struct ArrivalCase {
    const char* name;
    std::vector<std::pair<SaveKey, int>> flags;
    bool lake;
    Vector3 player;  // where the player stands after the first frame
    int car;         // the hub car entered, -1 none
    // Truck ids in the order they were parked; the comparison is on the whole list, so order and
    // length matter.
    std::vector<int> parked;
    // The marker calls in the order they are made; an empty list demands that none were made.
    std::vector<std::string> markers;
};

class Arrival : public ArrivalZone, public ::testing::WithParamInterface<ArrivalCase> {};

// Where the player is expected when no flag has moved him; the return test uses it too, to show he
// has not been moved yet.
const Vector3 kStart{0, 0, 0};

}  // namespace

TEST_P(Arrival, PlacesThePlayerParksTheFleetAndTellsTheMarkersAsTheFlagsSay) {
    const ArrivalCase& c = GetParam();
    // The same fleet serves each row. Truck 9 is owned but appears in no expected list, because
    // the private car is not parked; truck 3 drops out in the row where the player arrives in it.
    Own({0, 3, 5, 9});
    for (const auto& [key, value] : c.flags) SaveStore::SetInt(key, value);
    Build({.lakeZone = c.lake});
    Frames(1);

    EXPECT_TRUE(Near(player->transform()->position(), c.player)) << player->transform()->position().x;
    CarScript* car = EnteredCar();
    // No entered car becomes -1, so the one comparison also fails when a car is entered that the
    // row does not expect.
    EXPECT_EQ(car != nullptr ? car->carID : -1, c.car);
    EXPECT_EQ(player->activeSelf(), c.car < 0) << "in a car the walker is off";
    if (car != nullptr) {
        EXPECT_TRUE(Near(car->transform()->position(), kGoScene));
        EXPECT_TRUE(arrival->cameraObject->activeSelf());
        // The pointers are compared because the car must be handed the arrival's own canvas, not
        // one that merely looks like it.
        EXPECT_EQ(car->canvasObj.get(), arrival->canvasObject.get());
    }
    EXPECT_EQ(Parked(), c.parked);
    EXPECT_EQ(MarkerCalls(), c.markers);
    for (const auto& [key, value] : c.flags) {
        // The car number is the one key that must survive the arrival. The others have to read 0
        // afterwards, or the same placement would be asked for again on the next arrival.
        if (key.name == keys::kCarGo.name) {
            EXPECT_EQ(SaveStore::GetInt(key), value) << "\"CarGo\" stays stored";
        } else {
            EXPECT_EQ(SaveStore::GetInt(key), 0) << key.name << " is taken";
        }
    }
}

// The row's name becomes the test's suffix, as in Flags/Arrival.<test>/CarGo3, so names must be
// unique and made of letters and digits. Two rows end on foot at the same point and differ in
// parking: PlayerGoScene parks nothing, CarGo42 parks 0, 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    Flags, Arrival,
    ::testing::Values(
        ArrivalCase{"None", {}, false, kStart, -1, {0, 3, 5}, {}},
        ArrivalCase{"BusStop", {{keys::kBusStop, 1}}, false, testing_support::kBusStop, -1, {0, 3, 5}, {}},
        ArrivalCase{
            "PlayerGoScene", {{keys::kPlayerGoScene, 1}}, false, testing_support::kGoScene, -1, {}, {}},
        ArrivalCase{
            "GarageSell", {{keys::kGarageSell, 1}}, false, testing_support::kSellArea, -1, {0, 3, 5}, {}},
        ArrivalCase{
            "GarageHome", {{keys::kGarageHome, 1}}, false, testing_support::kGarage, -1, {0, 3, 5}, {}},
        ArrivalCase{"CarGo3",
                    {{keys::kCarGoScene, 1}, {keys::kCarGo, 3}},
                    false,
                    testing_support::kGoScene,
                    3,
                    {0, 5},
                    {"car HubCar3"}},
        // A "CarGo" naming no hub car: on foot at the zone-change point, the whole fleet parked.
        ArrivalCase{"CarGo42",
                    {{keys::kCarGoScene, 1}, {keys::kCarGo, 42}},
                    false,
                    testing_support::kGoScene,
                    -1,
                    {0, 3, 5},
                    {}},
        ArrivalCase{"ReturnByBus",
                    {{keys::kZoneState, 1}, {keys::kBusStop, 1}},
                    false,
                    testing_support::kBusStop,
                    -1,
                    {},
                    {"close"}},
        ArrivalCase{"LakeByBus",
                    {{keys::kBusStop, 1}},
                    true,
                    testing_support::kBusStop,
                    -1,
                    {},
                    {"close", "minimap"}},
        ArrivalCase{
            "LakeByTrigger", {{keys::kPlayerGoScene, 1}}, true, testing_support::kGoScene, -1, {}, {}}),
    [](const ::testing::TestParamInfo<ArrivalCase>& p) { return std::string(p.param.name); });

// ---- parking ----

using Parking = ArrivalZone;

TEST_F(Parking, OwnedTrucksTakeTheSpotsInCatalogueOrderNeverThePrivateCarWithTheirControlsOff) {
    Own({0, 2, 4, 9});
    Build({.spots = 3});
    Frames(1);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 2, 4}));
    // Copy i can be matched with spot i because the lot starts empty and fills from the front:
    // truck 4 is the third copy and stands on spots[2].
    for (size_t i = 0; i < parking->spawnedCars.size(); ++i) {
        GameObject* copy = parking->spawnedCars[i].get();
        EXPECT_TRUE(Near(copy->transform()->position(), spots[i]->transform()->position()));
        EXPECT_FALSE(copy->GetComponent<VehicleController>()->canControl) << "parked, nobody drives it";
        EXPECT_TRUE(spots[i]->full);
    }
}

TEST_F(Parking, AFullLotLeavesTheLaterTrucksOut) {
    Own({0, 2, 4, 9});
    // One spot fewer than there are trucks to park: 0 and 2 fill the lot and 4 gets no place.
    Build({.spots = 2});
    Frames(1);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 2}));
}

TEST_F(Parking, TheDrivenTruckIsLeftOutAndOneBoughtTruckTakesAFreeSpotIfThereIsOneAndItExists) {
    Own({0, 2, 4});
    SaveStore::SetInt(keys::kPlayerGoScene, 1);  // an arrival that parks nothing
    Build({.spots = 4});
    Frames(1);
    // The lot has to be empty here, as the lists and spot numbers below count from the first spot.
    ASSERT_TRUE(Parked().empty());
    // Truck 2 is the driven one. It uses up no spot, so 4 moves up to the second one.
    parking->SpawnCars(true, 2);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 4}));

    // A bought truck: neither the ownership nor the private-car test, its controls as the template has.
    parking->SpawnCar(9);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 4, 9}));
    EXPECT_TRUE(parking->spawnedCars.back()->GetComponent<VehicleController>()->canControl);
    // 10 is the id right after 9, the highest one parked here, so it tests the upper bound
    // closely; 42 and -1 lie far outside and below zero.
    for (int id : {42, -1, 10}) parking->SpawnCar(id);  // no such truck: nothing, and no spot taken
    // Trucks 0, 4 and 9 hold spots 0 to 2, so the fourth is the one a failed request could have
    // taken by mistake.
    EXPECT_FALSE(spots[3]->full);
    // Truck 1 is not among the owned ones, yet it gets the last free spot, which leaves none for
    // 5.
    parking->SpawnCar(1);
    parking->SpawnCar(5);  // every spot taken
    EXPECT_EQ(Parked(), (std::vector<int>{0, 4, 9, 1}));
}

TEST_F(Parking, AReplacementOnlyTakesAPositionThatExists) {
    Own({0, 2});
    Build({.spots = 3});
    Frames(1);
    GameObject* other = GameObject::Create("Replacement7");
    parking->ChangeSpawnedCar(other, 5);  // no parked copy at 5
    // The wait of 110 frames, 2.2 s at 0.02 s a frame, gives a delayed replacement time to show
    // before the list is read.
    Frames(110);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 2}));
    // The number is a position in the parked list, not a truck id: position 1 holds truck 2, which
    // gives way to the object that Parked reports as 7.
    parking->ChangeSpawnedCar(other, 1);
    Frames(110);
    EXPECT_EQ(Parked(), (std::vector<int>{0, 7}));
}

// ---- the truck's return ----

namespace {

// One accepted row as the file holds it; `time` of another kind makes a row the game can't read.
void StoreRow(int i, const std::string& id, const std::string& map, std::optional<std::string> badTime = {}) {
    const WorkRowKeys& r = keys::kActiveWorkRows;
    SaveStore::SetString(r.specialName(i), id);
    SaveStore::SetString(r.mapName(i), map);
    SaveStore::SetString(r.companyName(i), "Co" + id);
    if (badTime) {
        SaveStore::SetString(r.time(i), *badTime);
    } else {
        SaveStore::SetInt(r.time(i), 15);
    }
    // Profit and start day differ from row to row, so a moved row can be recognised: row 2 carries
    // 302 and day 6 wherever it ends up.
    SaveStore::SetInt(r.profit(i), 300 + i);
    SaveStore::SetInt(r.loadType(i), 2);
    SaveStore::SetInt(r.childLoadType(i), 1);
    // The start day has a key of its own outside WorkRowKeys, so it must be moved along with the
    // row when an earlier one is removed.
    SaveStore::SetInt(keys::kActiveWorkPieceStartDay(i), 4 + i);
}

struct ReturnCase {
    bool depot;  // the zone has a DepoManager
    // Must not be null: the test stores it and reads its first character to decide whether a
    // removal is expected.
    const char* delivered;
};

class Return : public ArrivalZone, public ::testing::WithParamInterface<ReturnCase> {};

}  // namespace

TEST_P(Return, TheTruckRollsInForFiveSecondsUnderTheReturnCameraAndTheDeliveredJobIsGoneAtOnce) {
    const ReturnCase& c = GetParam();
    StoreRow(0, "X", "M2");
    StoreRow(1, "Y", "M1");
    StoreRow(2, "R", "Nowhere", "soon");
    SaveStore::SetInt(keys::kActiveWorkRows.count, 3);
    SaveStore::SetInt(keys::kZoneState, 1);
    SaveStore::SetInt(keys::kMissionTruckState, 1);
    // This number picks the truck, which is why the test later looks for an object named Truck2.
    SaveStore::SetInt(keys::kMissionEquipTruck, 2);
    SaveStore::SetString(keys::kActiveSpecialName, c.delivered);
    Own({0});
    if (c.depot) {
        Engine::BuildScope scope(engine);
        // Rows with and without this manager share the same expectations, so the job must be
        // removed once whether or not it is in the scene.
        GameObject::Create("DepoManager")->AddComponent<DepoManager>();
    }
    Build({});
    // Fetched before the first frame, while the camera is still on, and kept so that the same
    // camera can be checked after the return.
    Camera* walking = player->GetComponentInChildren<Camera>(true);
    Frames(1);

    // The start.
    GameObject* truck = GameObject::Find("Truck2");
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(truck->GetComponent<VehicleController>()->engineRunning);
    EXPECT_FLOAT_EQ(gate->rotationTime, 20.0f);
    EXPECT_TRUE(finishCam->activeSelf());
    EXPECT_FALSE(walking->enabled());
    EXPECT_EQ(SaveStore::GetInt(keys::kZoneState), 0);
    // Truck 0 is owned, but a return parks nothing.
    EXPECT_TRUE(Parked().empty());
    EXPECT_EQ(MarkerCalls(), std::vector<std::string>{"close"});

    const WorkRowKeys& r = keys::kActiveWorkRows;
    const bool removes = *c.delivered != '\0';
    EXPECT_EQ(SaveStore::GetInt(r.count), removes ? 2 : 3);
    EXPECT_EQ(SaveStore::GetString(r.specialName(0)), removes ? "Y" : "X");
    // With X removed, Y moves from row 1 to row 0 and brings its start day along: 4 + 1 = 5.
    EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkPieceStartDay(0)), removes ? 5 : 4);
    // The row the game can't read goes on exactly as stored.
    const int raw = removes ? 1 : 2;
    EXPECT_EQ(SaveStore::GetString(r.specialName(raw)), "R");
    EXPECT_EQ(SaveStore::GetString(r.mapName(raw)), "Nowhere");
    // The kind is checked as well as the text, since rewriting the time as a number would lose
    // what was stored.
    EXPECT_EQ(SaveStore::KindOf(r.time(raw)), SaveKind::String);
    EXPECT_EQ(SaveStore::GetString(r.time(raw)), "soon");
    EXPECT_EQ(SaveStore::GetInt(r.profit(raw)), 302);
    EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkPieceStartDay(raw)), 6);
    if (removes) {
        // After the two remaining rows have moved up, the old last row must not linger in the
        // store.
        EXPECT_FALSE(SaveStore::HasKey(r.specialName(2)));
    }
    EXPECT_EQ(SaveStore::GetString(keys::kActiveSpecialName), c.delivered) << "stays stored";

    // 4.9 s in: about 9.8 m along the truck's forward.
    Frames(244);
    // 1 + 244 frames of 0.02 s make 4.9 s, and 9.8 m in that time is 2 m/s.
    EXPECT_NEAR(truck->transform()->position().z - kCarSpawn.z, 9.8f, 0.1f);
    EXPECT_TRUE(Near(player->transform()->position(), kStart));

    // 5 s (and a frame, for the clock's rounding): the truck gone, the player by the depot with the
    // camera on, the markers back.
    Frames(7);
    // 252 frames have run by now, 5.04 s, just past the end of the roll-in.
    EXPECT_EQ(GameObject::Find("Truck2"), nullptr);
    EXPECT_TRUE(Near(player->transform()->position(), testing_support::kAfterReturn));
    EXPECT_TRUE(walking->enabled());
    EXPECT_FALSE(finishCam->activeSelf());
    EXPECT_FALSE(arrival->moveCar);
    EXPECT_FLOAT_EQ(gate->rotationTime, 100.0f);
    EXPECT_EQ(MarkerCalls(), (std::vector<std::string>{"close", "open"}));
    EXPECT_EQ(SaveStore::GetInt(r.count), removes ? 2 : 3) << "removed once, at the start";
}

INSTANTIATE_TEST_SUITE_P(Delivered, Return,
                         ::testing::Values(ReturnCase{false, "X"}, ReturnCase{true, "X"},
                                           ReturnCase{false, ""}, ReturnCase{true, ""}),
                         [](const ::testing::TestParamInfo<ReturnCase>& p) {
                             return std::string(p.param.depot ? "Depot" : "NoDepot") +
                                    (*p.param.delivered != '\0' ? "Delivered" : "NoId");
                         });

TEST_F(ArrivalZone, AJobVehicleTheCatalogueLacksStillRunsTheReturnWithoutATruck) {
    StoreRow(0, "X", "M2");
    SaveStore::SetInt(keys::kActiveWorkRows.count, 1);
    SaveStore::SetString(keys::kActiveSpecialName, "X");
    SaveStore::SetInt(keys::kZoneState, 1);
    // No vehicle matches state 7, so the return has no truck to show, but the job's removal, the
    // player's placement and the gate must still go through.
    SaveStore::SetInt(keys::kMissionTruckState, 7);
    Build({});
    Frames(1);
    EXPECT_FALSE(arrival->activeCar);
    EXPECT_EQ(SaveStore::GetInt(keys::kActiveWorkRows.count), 0);
    // 253 frames in total, 5.06 s, so the five seconds are over even without a truck.
    Frames(252);
    EXPECT_TRUE(Near(player->transform()->position(), testing_support::kAfterReturn));
    EXPECT_FLOAT_EQ(gate->rotationTime, 100.0f);
}

// ---- leaving a hub car ----

TEST_F(ArrivalZone, FLeavesTheHubCarAtItsExitPointAndTheOnScreenFlagOnlyActsForTheCarThePlayerIsIn) {
    SaveStore::SetInt(keys::kCarGoScene, 1);
    SaveStore::SetInt(keys::kCarGo, 4);
    Build({});
    Frames(1);
    CarScript* car = EnteredCar();
    ASSERT_NE(car, nullptr);
    // The body is under physics while the car is driven and must be kinematic again once the
    // player has left it.
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic());
    Input::state().TapKey(KeyCode::F);
    Frames(2);
    EXPECT_FALSE(car->entered);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(arrival->cameraObject->activeSelf());
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_TRUE(Near(player->transform()->position(), car->carenterexitTransform->position()));

    HandButtonFunction::exitEvent = true;
    Frames(1);
    EXPECT_TRUE(HandButtonFunction::exitEvent) << "nobody in the car: the flag is left for others";
    // The flag is static and still raised, so without this it would carry over into tests that run
    // later in the same process.
    HandButtonFunction::ClearFlags();
}
