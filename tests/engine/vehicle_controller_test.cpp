// The default vehicles drive: they accelerate, steer, brake and climb a gentle ramp believably at 0.02 s
// steps; the gearbox shifts and reverses; the controller listens to keys and on-screen controls only
// while it may; and a truck couples, pulls and uncouples its trailer.
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/physics_scenes.h"
#include "vehicle_test_support.h"

namespace engine::test {
namespace {

// Drives simulated vehicles in fixed steps of 0.02 s and checks speed, distance, heading and
// coupling against generous bands instead of exact figures. The Handles tests run once for each
// Handling row listed below them, the VehicleTest ones each pin down a rule of the controller,
// wheels or trailer, and the last test compares two whole runs. A vehicle is driven through Key or
// through fields of its controller, and either input stays in force until it is changed, so the
// order of inputs and Step calls is part of each test. Vehicles face +Z unless turned, and speeds
// are in km/h.
struct Handling {
    Rig rig;
    float minKmhAfter5s;  // full throttle from rest on the flat
    float maxKmhAfter5s;
    float maxStopMetresFrom60;  // full brake
    float climbSeconds;         // from rest at the foot of a 6° (10.5 %) ramp to its 80 m top
};

// Each TEST_P on this class runs once per rig, so a limit belongs in the Handling row when the
// rigs differ and in the test body when they share it.
class Handles : public VehicleTest, public ::testing::WithParamInterface<Handling> {};

TEST_P(Handles, AcceleratesStraightOnTheFlat) {
    const Handling& h = GetParam();
    SpawnGround(3000);
    Spawned s = Spawn(h.rig);
    Key(KeyCode::W, true);
    // 250 steps are 5 s. For the pickup, the band of 45 to 75 km/h means an average acceleration
    // of about 2.5 to 4.2 m/s².
    Step(250);
    EXPECT_GT(s.controller->speedKmh(), h.minKmhAfter5s);
    EXPECT_LT(s.controller->speedKmh(), h.maxKmhAfter5s);
    EXPECT_GT(s.controller->gear(), 1) << "the gearbox shifted up";
    EXPECT_NEAR(s.vehicle->transform()->position().x, 0.0f, 0.5f) << "no pull to either side";
    EXPECT_GT(s.vehicle->transform()->up().y, 0.99f);
}

TEST_P(Handles, SteersRightWithDAndLeftWithLeftArrow) {
    const Handling& h = GetParam();
    SpawnGround(3000);
    for (bool right : {true, false}) {
        // The two passes start 200 m apart, each turning towards the middle.
        Spawned s = Spawn(h.rig, Vector3(right ? -100.0f : 100.0f, 0.05f, 0.0f));
        s.controller->throttlePedal = 1.0f;
        DriveTo(s.controller, 30.0f);
        // Enough throttle to keep rolling through the turn, without the full acceleration used to
        // reach 30 km/h.
        s.controller->throttlePedal = 0.3f;
        Key(right ? KeyCode::D : KeyCode::LeftArrow, true);
        Step(100);
        Key(right ? KeyCode::D : KeyCode::LeftArrow, false);
        // DeltaAngle brings the heading into -180..180, so a left turn that reads as 300 degrees
        // becomes -60 and can be compared by sign.
        const float yaw = Mathf::DeltaAngle(0.0f, s.vehicle->transform()->eulerAngles().y);
        if (right) {
            EXPECT_GT(yaw, 45.0f);
        } else {
            EXPECT_LT(yaw, -45.0f);
        }
        // A sharp turn at 30 km/h leans a truck visibly (about 12 degrees with a trailer), no more.
        EXPECT_GT(s.vehicle->transform()->up().y, 0.95f) << "stays on its wheels";
        // The finished vehicle still has its throttle set and would also hear the next pass's key,
        // so it is switched off. The trailer is a separate object that needs its own call, and
        // rigs without one leave the pointer null.
        s.vehicle->SetActive(false);
        if (s.trailer) s.trailer->gameObject()->SetActive(false);
    }
}

TEST_P(Handles, StopsWithTheBrakeInAStraightLine) {
    const Handling& h = GetParam();
    SpawnGround(3000);
    Spawned s = Spawn(h.rig);
    s.controller->throttlePedal = 1.0f;
    DriveTo(s.controller, 60.0f);
    s.controller->throttlePedal = 0.0f;
    // Taken only once 60 km/h is reached, so the run-up doesn't count towards the stopping
    // distance.
    const Vector3 start = s.vehicle->transform()->position();
    Key(KeyCode::S, true);
    int steps = 0;
    // The cap of 1000 steps, or 20 s, keeps a vehicle that never stops from hanging the test.
    while (s.controller->speedKmh() > 0.5f && steps < 1000) {
        Step();
        ++steps;
    }
    Key(KeyCode::S, false);
    const float metres = s.vehicle->transform()->position().z - start.z;
    // From 60 km/h (16.7 m/s), stopping in 25 m takes about 5.6 m/s² and in 32 m about 4.3 m/s².
    // The lower bound of 10 m rules out anything beyond roughly 14 m/s².
    EXPECT_LT(metres, h.maxStopMetresFrom60);
    EXPECT_GT(metres, 10.0f) << "no wall-like stop either";
    EXPECT_NEAR(s.vehicle->transform()->position().x, start.x, 0.5f);
}

TEST_P(Handles, ClimbsAGentleRampFromRest) {
    const Handling& h = GetParam();
    SpawnGround(3000);
    const float degrees = 6.0f;
    SpawnRamp(Vector3(0.0f, 0.0f, 10.0f), degrees, 80.0f);
    Spawned s = Spawn(h.rig);
    s.controller->throttlePedal = 1.0f;
    // The ramp's 80 m are measured along the slope, so its height is 80 * sin(6°), about 8.4 m.
    // The climb counts as done half a metre below that, before the vehicle can run off the end.
    const float top = 80.0f * std::sin(degrees * Mathf::Deg2Rad);
    int steps = 0;
    // The cap of 1500 steps is 30 s, longer than any rig's climbSeconds, so a stalled vehicle
    // fails the time check instead of looping for ever.
    while (s.vehicle->transform()->position().y < top - 0.5f && steps < 1500) {
        Step();
        ++steps;
    }
    EXPECT_LT(static_cast<float>(steps) * 0.02f, h.climbSeconds);
    EXPECT_GT(s.controller->speedKmh(), 15.0f) << "still pulling at the top";
}

// The numbers follow the field order of Handling: lowest and highest speed after 5 s, stopping
// distance, climb time. The last argument turns the rig into the test's name suffix, which
// GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rigs, Handles,
                         ::testing::Values(Handling{Rig::Pickup, 45.0f, 75.0f, 25.0f, 10.0f},
                                           Handling{Rig::Truck, 40.0f, 70.0f, 32.0f, 13.0f},
                                           Handling{Rig::TruckAndTrailer, 25.0f, 50.0f, 32.0f, 16.0f}),
                         [](const auto& paramInfo) { return std::string(Name(paramInfo.param.rig)); });

// A brake held through the stop keeps the vehicle standing; released and pressed again at a standstill
// (or the reverse key) it reverses, up to the reverse cap; the throttle goes forward again.
TEST_F(VehicleTest, ReverseNeedsTheBrakePressedAgainAtAStandstillOrTheReverseKey) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::Pickup);
    VehicleController* vc = s.controller;
    vc->throttlePedal = 1.0f;
    DriveTo(vc, 20.0f);
    vc->throttlePedal = 0.0f;
    vc->brakePedal = 1.0f;
    // Four seconds is ample to stop from 20 km/h and then stand with the brake still down, which
    // is the situation that must not select reverse.
    Step(200);
    EXPECT_EQ(vc->gear(), 1) << "held through the stop: no reverse";
    EXPECT_NEAR(vc->speedKmh(), 0.0f, 0.1f);
    vc->brakePedal = 0.0f;
    // The controller has to see the brake released for a step or more; without this the press
    // below would be a continuation of the same hold.
    Step(2);
    vc->brakePedal = 1.0f;
    Step(200);
    EXPECT_EQ(vc->gear(), -1);
    EXPECT_LT(vc->speedKmh(), -10.0f);
    // Speed is negative in reverse while maxReverseSpeed is a positive magnitude; 1 km/h of
    // overshoot is allowed.
    EXPECT_GT(vc->speedKmh(), -vc->tuning.maxReverseSpeed - 1.0f);
    vc->brakePedal = 0.0f;
    vc->throttlePedal = 1.0f;  // brakes the reverse first, then drives forward
    Step(200);
    EXPECT_GT(vc->gear(), 0);
    EXPECT_GT(vc->speedKmh(), 5.0f);

    // Brings the pickup back to a standstill in first gear with the brake held, so that the next
    // gear change can only come from the key.
    vc->throttlePedal = 0.0f;
    vc->brakePedal = 1.0f;
    Step(200);
    ASSERT_EQ(vc->gear(), 1);
    Key(KeyCode::R, true);  // the reverse key, with the brake still held from the stop
    Step(2);
    Key(KeyCode::R, false);
    // The key is already up. Reverse must outlast the short press, with the held brake pedal now
    // driving the pickup backwards.
    Step(100);
    EXPECT_EQ(vc->gear(), -1);
    EXPECT_LT(vc->speedKmh(), -5.0f);
}

TEST_F(VehicleTest, OnScreenControlsFollowTheChosenScheme) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::Pickup);
    VehicleController* vc = s.controller;
    vc->steerInput = 1.0f;  // the steering wheel, but the scheme is buttons
    Step(20);
    EXPECT_EQ(vc->steerAngle(), 0.0f);
    vc->steeringControl = SteeringControl::SteeringWheel;
    Step(20);
    EXPECT_GT(vc->steerAngle(), 20.0f);
    vc->steeringControl = SteeringControl::Buttons;
    vc->steerLeftButton = true;
    // steerInput is still at full right, so a left angle also shows that the wheel is ignored
    // again. The longer wait covers the swing from right through centre to left.
    Step(50);
    EXPECT_LT(vc->steerAngle(), -20.0f);
}

TEST_F(VehicleTest, IgnoresTheDriverWithoutControlOrWithTheEngineOff) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::Pickup);
    s.controller->canControl = false;
    // Key and pedal both stay down to the end of the test. The three phases differ only in
    // canControl and engineRunning, and the last one, where the pickup moves, proves the input was
    // live throughout.
    Key(KeyCode::W, true);
    s.controller->throttlePedal = 1.0f;
    Step(100);
    EXPECT_NEAR(s.controller->speedKmh(), 0.0f, 0.5f);
    s.controller->canControl = true;
    s.controller->engineRunning = false;
    Step(100);
    EXPECT_NEAR(s.controller->speedKmh(), 0.0f, 0.5f);
    EXPECT_EQ(s.controller->engineRpm(), 0.0f);
    s.controller->engineRunning = true;
    Step(100);
    EXPECT_GT(s.controller->speedKmh(), 10.0f);
}

TEST_F(VehicleTest, AVehicleNobodyControlsStopsAndHoldsOnASlope) {
    SpawnGround(3000);
    SpawnRamp(Vector3(0.0f, 0.0f, -40.0f), 8.0f, 80.0f);
    // The ramp's foot is at z = -40, so at z = 0 its surface is 40 * tan(8°), about 5.6 m, high.
    // The extra 0.3 m avoids starting inside the ramp, and the rotation below tilts the nose up to
    // match the slope.
    Spawned s = Spawn(Rig::Truck, Vector3(0.0f, 40.0f * std::tan(8.0f * Mathf::Deg2Rad) + 0.3f, 0.0f));
    s.vehicle->transform()->SetRotation(quat::Euler(-8.0f, 0.0f, 0.0f));
    s.controller->canControl = false;
    Step(100);
    // Recorded after 2 s, once the truck has dropped onto its wheels and settled; only creep over
    // the following 5 s counts.
    const float z = s.vehicle->transform()->position().z;
    Step(250);
    EXPECT_NEAR(s.vehicle->transform()->position().z, z, 0.2f);
}

TEST_F(VehicleTest, WheelsReportTheirContactSpinAndPose) {
    GameObject* ground = SpawnGround(3000);
    Spawned s = Spawn(Rig::Pickup);
    s.controller->throttlePedal = 1.0f;
    DriveTo(s.controller, 36.0f);  // 10 m/s
    for (const VehicleController::Wheel& w : s.controller->wheels) {
        WheelCollider* wc = w.collider.get();
        // Fatal, because the collider is used right after; the same goes for the ground hit, whose
        // fields mean nothing if the query fails.
        ASSERT_NE(wc, nullptr);
        EXPECT_TRUE(wc->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(wc->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider>());
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
        EXPECT_GT(hit.force, 1000.0f);
        // 10 m/s on a 0.4 m wheel is about 239 rpm.
        EXPECT_NEAR(wc->rpm(), 10.0f / (2.0f * Mathf::PI * wc->radius) * 60.0f, 15.0f);
        Vector3 p;
        Quaternion q;
        wc->GetWorldPose(p, q);
        // The road surface is at y = 0, so the height of the wheel centre can be compared directly
        // with the radius.
        EXPECT_NEAR(p.y, wc->radius, 0.03f) << "the wheel centre sits a radius above the road";
        EXPECT_EQ(wc->attachedRigidbody(), s.vehicle->GetComponent<Rigidbody>());
    }
}

TEST_F(VehicleTest, ATruckPullsItsTrailerAndLeavesItWhenUncoupled) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::TruckAndTrailer);
    VehicleController* vc = s.controller;
    Trailer* trailer = s.trailer;
    ASSERT_EQ(vc->attachedTrailer(), trailer);
    EXPECT_EQ(trailer->towedBy(), vc);
    EXPECT_FALSE(trailer->landingGear->activeSelf()) << "legs up while coupled";
    int attached = 0, detached = 0;
    vc->onTrailerDetached.AddListener([&](Trailer* t) {
        EXPECT_EQ(t, trailer);
        ++detached;
    });
    // Added after the rig was spawned already coupled, so it counts only later couplings and must
    // still read 0 at the end.
    vc->onTrailerAttached.AddListener([&](Trailer*) { ++attached; });

    const float gap0 = vec3::Distance(vc->transform()->position(), trailer->transform()->position());
    vc->throttlePedal = 1.0f;
    Step(300);
    EXPECT_GT(trailer->transform()->position().z, 20.0f) << "the trailer came along";
    // On a straight pull the distance between the two objects should stay what it was at rest;
    // growth would mean the coupling stretches.
    EXPECT_NEAR(vec3::Distance(vc->transform()->position(), trailer->transform()->position()), gap0, 0.3f);

    vc->DetachTrailer();
    // Checked without a Step in between: the event fires, the link clears and the legs come down
    // within the call itself.
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(vc->attachedTrailer(), nullptr);
    EXPECT_TRUE(trailer->landingGear->activeSelf());
    // The truck's throttle is still fully open, so during these 8 s it drives off while the
    // trailer has to stop by itself.
    Step(400);
    EXPECT_LT(glm::length(trailer->body()->velocity()), 0.2f) << "the parking brake stopped it";
    EXPECT_GT(vc->transform()->position().z - trailer->transform()->position().z, 40.0f)
        << "the truck drove on";
    EXPECT_GT(trailer->transform()->up().y, 0.98f) << "standing on its legs";

    // Coupling without snapping needs the kingpin within reach of the hitch.
    EXPECT_FALSE(vc->AttachTrailer(trailer));
    EXPECT_EQ(attached, 0);
}

TEST_F(VehicleTest, ADestroyedTrailerUncouplesItself) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::TruckAndTrailer);
    int detached = 0;
    s.controller->onTrailerDetached.AddListener([&](Trailer* t) {
        // The listener gets null here, unlike after DetachTrailer, because the trailer is already
        // gone. Listeners must therefore not rely on the pointer.
        EXPECT_EQ(t, nullptr);
        ++detached;
    });
    Destroy(s.trailer->gameObject());
    s.controller->throttlePedal = 1.0f;
    // These steps cover both the uncoupling and the drive away; the speed check shows the truck
    // isn't left tied to a dead body.
    Step(100);
    EXPECT_EQ(detached, 1);
    EXPECT_EQ(s.controller->attachedTrailer(), nullptr);
    EXPECT_GT(s.controller->speedKmh(), 10.0f);
}

TEST_F(VehicleTest, ATrailerWithinReachCouplesWithoutSnapping) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::Truck);
    const TrailerBlueprint blueprint = TrailerBlueprint::Default();
    // Put the kingpin 0.5 m behind the hitch.
    const Vector3 hitch = s.vehicle->transform()->TransformPoint(s.controller->hitchPoint);
    // Subtracting the kingpin's local z puts the pin itself, not the trailer's origin, at the
    // chosen spot. With a kingpin 4 m ahead of the origin and a hitch at z = -2, the origin goes
    // to -6.5 and the pin to -2.5.
    GameObject* t = SpawnTrailer(blueprint, Vector3(hitch.x, 0.05f, hitch.z - blueprint.kingpin.z - 0.5f));
    // Lets truck and trailer settle for 2 s, so that the reach is tested between bodies at rest.
    Step(100);
    EXPECT_TRUE(s.controller->AttachTrailer(t->GetComponent<Trailer>()));
    s.controller->throttlePedal = 1.0f;
    Step(200);
    EXPECT_GT(t->transform()->position().z, 5.0f);
}

// The benchmark's world, smaller: vehicles, bodies and zones all at once, twice, to the last bit.
std::vector<Vector3> RunStressScene() {
    // A local engine gives each run a fresh world that is gone when the function returns, so the
    // second run can't inherit state from the first.
    Engine e;
    BuildPhysicsStressScene({40, 10, 4});
    for (int i = 0; i < 1000; ++i) e.Tick(e.fixedDeltaTime());
    std::vector<Vector3> out;
    // Positions are copied out by value, since the bodies don't outlive the engine.
    for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) out.push_back(rb->transform()->position());
    return out;
}

TEST(VehicleDeterminism, IdenticalInputsGiveIdenticalPositionsAfterAThousandSteps) {
    const std::vector<Vector3> a = RunStressScene();
    const std::vector<Vector3> b = RunStressScene();
    ASSERT_EQ(a.size(), 44u);
    // Equal sizes must be certain before the loop indexes both lists together.
    ASSERT_EQ(a.size(), b.size());
    // Exact comparison is intended, as a tolerance would hide the first small divergence. Matching
    // by index also requires both runs to list their bodies in the same order.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "body " << i;
}

}  // namespace
}  // namespace engine::test
