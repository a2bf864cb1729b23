// Traffic cars: what the forward ray makes of what it sees, the movement toward a node, and the
// start-up draws.
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "traffic_fixture.h"

using namespace game;
using namespace engine;
using testing_support::TrafficWorld;

namespace {
class CarRay : public TrafficWorld {};
class CarMovement : public TrafficWorld {};
}  // namespace

TEST_F(CarRay, WhatTheRayHitsDecidesWhetherTheCarMoves) {
    struct Case {
        const char* name;
        const char* tag;  // of the collider hit; null: nothing hit
        int trafficCar;   // 0: no CarAIScript on it, 1: a car going straight, 2: a turning car
        bool self;        // the collider is this car's own
        bool turning;     // this car is turning
        bool moves;
    };
    // A turning car is the exception on both sides: a turning car ahead does not stop this one,
    // and a red light does not stop this one while it turns. A parked car has the tag but no
    // script, and still stops it.
    for (const Case& c : std::vector<Case>{
             {"nothing", nullptr, 0, false, false, true},
             {"player", "Player", 0, false, false, false},
             {"car ahead", "Car", 1, false, false, false},
             {"turning car ahead", "Car", 2, false, false, true},
             {"parked car", "Car", 0, false, false, false},
             {"red light", "TrafficLight", 0, false, false, false},
             {"red light while turning", "TrafficLight", 0, false, true, true},
             {"itself", "Car", 1, true, false, true},
             {"scenery", "Untagged", 0, false, false, true},
         }) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        GameObject* me = Tagged("Me", "Car");
        auto* car = me->AddComponent<CarAIScript>();
        car->isRot = c.turning;
        GameObject* other = c.self ? me : (c.tag ? Tagged("Other", c.tag) : nullptr);
        // The value 1 leaves the other car going straight and 2 makes it turn. The case of the car
        // itself is left out, because that object already has its script.
        if (other != nullptr && !c.self && c.trafficCar > 0)
            other->AddComponent<CarAIScript>()->isRot = c.trafficCar == 2;
        // Starts at a point where the car is not, so the comparison below fails if no ray is cast
        // at all.
        Vector3 castFrom{-1.0f};
        // The stub captures this round's variables by reference. They stay valid for the one step
        // taken below, and the next round installs its own stub before it steps.
        CarAIScript::SetRayCasterForTests(
            [&](const Vector3& origin, const Vector3&, float length, RaycastHit& hit) {
                castFrom = origin;
                EXPECT_FLOAT_EQ(length, 2.0f);
                if (other == nullptr) return false;
                hit.collider = other->GetComponent<Collider>();
                hit.transform = other->transform();
                return true;
            });
        // Starts from the opposite of what is expected, so the step has to write the flag for the
        // check to pass.
        car->movement = !c.moves;
        Step();
        EXPECT_EQ(car->movement, c.moves);
        EXPECT_EQ(castFrom, me->transform()->position());  // no ray origin given: the car itself
        // The message belongs to a straight-going traffic car other than itself. A turning car, a
        // parked one and the car's own collider produce none.
        EXPECT_EQ(log.Count("arabayla çakıştım Other"), c.trafficCar == 1 && !c.self ? 1 : 0);
        engine.DestroyAll();
    }
}

TEST_F(CarRay, TheRearCarStopsWhenTheFrontCarIsWithinTwoUnitsOfItsRay) {
    // The two gaps lie just inside and just outside the ray's length of 2.
    for (float gap : {1.9f, 2.1f}) {
        SCOPED_TRACE(gap);
        LogCapture log;
        GameObject* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
        const float half = TrafficCarShape::kLength * 0.5f;
        const float y = TrafficCarShape::kRootHeight;
        CarAIScript* rear = MakeTrafficCar("Rear", {0, y, 0}, quat::Identity());
        // The ray starts kRayAhead in front of the rear car's nose, and the front car's tail lies
        // half a length behind its centre. Adding both halves to the sum leaves exactly the gap
        // between the ray's start and that tail.
        MakeTrafficCar("Front", {0, y, half + TrafficCarShape::kRayAhead + gap + half}, quat::Identity());
        Step(3);
        EXPECT_EQ(rear->movement, gap > 2.0f);
        EXPECT_EQ(log.Contains("arabayla çakıştım Front"), gap < 2.0f);
        engine.DestroyAll();
    }
}

TEST_F(CarMovement, MovesFlatTowardItsNodeAtMostSpeedTimesTheFrameAndStopsOnIt) {
    Random::Override([](int lo, int) { return lo; }, {});  // speed + 5
    // From the start at x 0, z 0 the flat distance is 5, by the 3-4-5 triangle. The node is also
    // 6.5 lower than the car, so a car that did not move flat would lose height.
    WayPointScript* target = Node("Target", {3, 0.5f, 4});
    GameObject* go = GameObject::Create("Car");
    go->transform()->SetPosition({0, 7, 0});
    auto* car = go->AddComponent<CarAIScript>();
    car->speed = 5.0f;  // 10 m/s once started
    car->rotationSpeed = 10.0f;
    car->point = target;
    auto* wheel = GameObject::Create("Wheel", go->transform());
    car->wheels.emplace_back(wheel->transform());
    // The first step makes the start-up draw, which raises the speed from 5 to 10.
    Step();
    EXPECT_FLOAT_EQ(car->speed, 10.0f);
    Vector3 last = go->transform()->position();
    // Five units at 10 m/s take half a second. The loop runs on beyond that, so the last position
    // also shows that the car neither overshoots nor drifts off its node.
    for (int i = 0; i < 40; ++i) {
        Step();
        Vector3 now = go->transform()->position();
        EXPECT_FLOAT_EQ(now.y, 7.0f);
        // No single step may be longer than speed times frame time; the small addition only covers
        // rounding.
        EXPECT_LE(vec3::Distance(now, last), 10.0f * engine.fixedDeltaTime() + 1e-4f);
        last = now;
    }
    EXPECT_NEAR(last.x, 3.0f, 1e-5f);
    EXPECT_NEAR(last.z, 4.0f, 1e-5f);
    // It turned to face the node it drove to and spun its wheels.
    EXPECT_LT(vec3::Angle(go->transform()->forward(), {0.6f, 0, 0.8f}), 2.0f);
    EXPECT_GT(quat::Angle(wheel->transform()->localRotation(), quat::Identity()), 0.0f);

    car->colMovement = true;  // held: it stays put
    // The node moves 27 units away, so a car that was not held would visibly set off after it.
    target->transform()->SetPosition({30, 0.5f, 4});
    Step(5);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-5f);
}

TEST_F(CarMovement, ASceneSpeedOfTenGivesFifteenToNineteen) {
    LogCapture quiet;
    // A fixed seed gives the same draws in each run, and a hundred cars are enough for all five
    // values to turn up.
    Random::InitState(7);
    std::set<float> seen;
    std::vector<CarAIScript*> cars;
    for (int i = 0; i < 100; ++i) {
        auto* car = GameObject::Create("Car" + std::to_string(i))->AddComponent<CarAIScript>();
        // The speed has to be in place before the first step, since the draw is added to it there:
        // 10 plus 5 to 9 gives 15 to 19.
        car->speed = 10.0f;
        cars.push_back(car);
    }
    Step();
    for (CarAIScript* car : cars) seen.insert(car->speed);
    // Comparing whole sets checks both directions: a speed outside the range fails, and so does
    // one of the five that never appears.
    EXPECT_EQ(seen, (std::set<float>{15, 16, 17, 18, 19}));
}

TEST_F(CarMovement, MissingPiecesAreLoggedOnceAndTheCarCarriesOn) {
    LogCapture log;
    GameObject* go = GameObject::Create("Bare");
    auto* car = go->AddComponent<CarAIScript>();
    auto* renderer = GameObject::Create("Paint", go->transform())->AddComponent<MeshRenderer>();
    auto original = std::make_shared<Material>("Own");
    renderer->SetSharedMaterial(original);
    car->changeMeshs.emplace_back(renderer);
    car->AIcar = false;
    // The run covers many frames, so a count of one below shows that each message is not repeated
    // frame after frame.
    RunFor(1.5f);  // past RBReset, with no target, no colours, no body
    // With no colours to choose from, the renderer must keep the very material object it was
    // given.
    EXPECT_EQ(renderer->sharedMaterial(), original);
    EXPECT_EQ(log.Count("'Bare': no colours to choose from"), 1);
    EXPECT_EQ(log.Count("'Bare': no target node"), 1);
    EXPECT_EQ(log.Count("'Bare': no rigid body"), 1);
    EXPECT_EQ(go->transform()->position(), vec3::zero);

    // A car standing on its target keeps its heading (a zero look direction), logged once.
    go->transform()->SetRotation(quat::Euler(0, 90, 0));
    // The node differs from the car's position only in height, which the flat movement ignores.
    // That leaves a direction of zero length, from which no heading can be made.
    car->point = Node("Here", {0, 0.5f, 0});
    Step(3);
    EXPECT_LT(quat::Angle(go->transform()->rotation(), quat::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(log.Count("keeps its heading"), 1);
}

TEST_F(CarMovement, TheBodyTurnsKinematicAfterOneSecondAndColoursAreOneForTheWholeCar) {
    // A draw over a range of six returns 4 and any other returns its lowest value, so the chosen
    // colour is known to be mats[4].
    Random::Override([](int lo, int hi) { return hi - lo == 6 ? 4 : lo; }, {});
    CarAIScript* car = MakeTrafficCar("Painted", {0, 20, 0}, quat::Identity());
    auto* body = car->GetComponent<Rigidbody>();
    RunFor(0.5f);
    EXPECT_FALSE(body->isKinematic());
    // Compares the material objects themselves, part by part: the colour is drawn once for the
    // car, not once for each part.
    for (const auto& r : car->changeMeshs) EXPECT_EQ(r->sharedMaterial(), car->mats[4]);
    // Together with the first half second this makes 1.1 s, just past the switch at one second.
    RunFor(0.6f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
}
