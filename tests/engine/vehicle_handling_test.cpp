// The handling table: each row drives one of the default rigs through one manoeuvre on one surface and
// checks the measured figure against the range a player (and real vehicles) would expect. Runs headless
// in plain loops of 0.02 s steps; every figure is printed so a tuning change shows what it moved.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/physics/rigidbody.h"
#include "vehicle_test_support.h"

namespace engine::test {
namespace {

constexpr float kStep = 0.02f;      // seconds
constexpr float kG = 9.81f;         // m/s²
constexpr float kDry = 0.6f;        // the default collider friction: dry road
constexpr float kSlippery = 0.15f;  // a quarter of it: ice-like

enum class Manoeuvre {
    BrakeStop,           // full brake from 60 km/h: metres to a stop
    HandbrakeStop,       // the handbrake alone from 60 km/h: mean deceleration, g
    HoldBrakeFlat,       // braked to a stop on the flat, brake held: creep, mm/s
    HoldHandbrake6,      // handbrake on a 6° slope, facing uphill: creep, mm/s
    HoldHandbrake12,     // handbrake on a 12° slope, facing uphill: creep, mm/s
    HoldBrake12Down,     // brake on a 12° slope, facing downhill: creep, mm/s
    BrakeHeldNoReverse,  // brake held from the start on a 6° slope for 5 s: the lowest gear (-1 reverse)
    ReverseOnSlope,      // released and pressed again on a 6° slope, facing uphill: fastest reverse, km/h
    Accelerate0To50,     // full throttle from rest: seconds to 50 km/h
    TopSpeed,            // full throttle for 60 s: km/h
    Coast80To40,         // lifting off at 80 km/h: seconds down to 40 km/h
    RollAt03G,           // full lock at slowly rising speed: the most-leaning body's roll at 0.3 g, degrees
    TipOverG,       // full lock thrown in at rising speeds: peak lateral g of the run that tips (99: none)
    LeanBeforeTip,  // the same: the largest roll of the runs that stayed upright, degrees
    ReverseToHitchStop,  // reversing on full lock for 20 s: the largest hitch angle, degrees
};

const char* Name(Manoeuvre m) {
    constexpr const char* kNames[] = {
        "BrakeStop",       "HandbrakeStop",      "HoldBrakeFlat",  "HoldHandbrake6",  "HoldHandbrake12",
        "HoldBrake12Down", "BrakeHeldNoReverse", "ReverseOnSlope", "Accelerate0To50", "TopSpeed",
        "Coast80To40",     "RollAt03G",          "TipOverG",       "LeanBeforeTip",   "ReverseToHitchStop"};
    return kNames[static_cast<int>(m)];
}

// Dry is the default collider friction; slippery a quarter of it. On the slippery surface a stop's
// figure is its length over the same stop's on dry road.
enum class Surface { Dry, Slippery };

const char* Name(Surface s) {
    return s == Surface::Dry ? "dry" : "slippery";
}

struct Row {
    Rig rig;
    Manoeuvre manoeuvre;
    Surface surface;
    float lo, hi;  // the expected range, in the manoeuvre's unit
};

// Degrees the body leans to its side (positive: its right side down).
float RollDegrees(const Transform* t) {
    return std::asin(std::clamp(-t->right().y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

class HandlingTable : public VehicleTest, public ::testing::WithParamInterface<Row> {
protected:
    // A flat strip of road 60 m wide and 10 km long along Z, centred on x = `lane` metres.
    void Road(float friction, float lane = 0.0f) {
        GameObject* g = SpawnGround(10000);
        g->transform()->SetPosition(g->transform()->position() + Vector3(lane, 0.0f, 0.0f));
        g->transform()->SetLocalScale(Vector3(60.0f / 10000.0f, 1.0f, 1.0f));
        g->GetComponent<BoxCollider>()->SetFriction(friction);
    }

    // A ramp of `degrees` facing +Z with the rig parked on it, `downhill` turned to face down it.
    Spawned OnSlope(Rig rig, float degrees, bool downhill) {
        Road(kDry);
        const float length = 120.0f;
        GameObject* ramp = SpawnRamp(Vector3(0.0f, 0.0f, -length / 2), degrees, length, 12.0f);
        (void)ramp;
        const float y = length / 2 * std::tan(degrees * Mathf::Deg2Rad);
        Spawned s;
        s.vehicle = SpawnVehicle(rig == Rig::Pickup ? VehicleBlueprint::Pickup() : VehicleBlueprint::Truck(),
                                 Vector3(0.0f, y + 0.1f, 0.0f),
                                 quat::Euler(downhill ? degrees : -degrees, downhill ? 180.0f : 0.0f, 0.0f));
        s.controller = s.vehicle->GetComponent<VehicleController>();
        if (rig == Rig::TruckAndTrailer) {
            s.trailer = SpawnTrailer(TrailerBlueprint::Default(), s.vehicle->transform()->position())
                            ->GetComponent<Trailer>();
            EXPECT_TRUE(s.controller->AttachTrailer(s.trailer, true));
        }
        return s;
    }

    void SetVelocity(const Spawned& s, float kmh) {
        const Vector3 v = s.vehicle->transform()->forward() * (kmh / 3.6f);
        s.vehicle->GetComponent<Rigidbody>()->SetVelocity(v);
        if (s.trailer) s.trailer->body()->SetVelocity(v);
    }

    // Seconds until the speed falls to `kmh` (or `limit` seconds pass); `out` gets metres travelled.
    float RunUntilSlowerThan(const Spawned& s, float kmh, float limit, float* metres = nullptr) {
        const Vector3 start = s.vehicle->transform()->position();
        int steps = 0;
        while (s.controller->speedKmh() > kmh && steps < static_cast<int>(limit / kStep)) {
            Step();
            ++steps;
        }
        if (metres) *metres = vec3::Distance(start, s.vehicle->transform()->position());
        return static_cast<float>(steps) * kStep;
    }

    // Full brake (or the handbrake alone) from 60 km/h: metres to a stop.
    float StopMetres(Rig rig, float friction, bool handbrake, float lane = 0.0f) {
        Road(friction, lane);
        Spawned s = Spawn(rig, Vector3(lane, 0.05f, 0.0f));
        SetVelocity(s, 60.0f);
        if (handbrake) {
            s.controller->handbrakeButton = true;
        } else {
            s.controller->brakePedal = 1.0f;
        }
        float metres = 0.0f;
        RunUntilSlowerThan(s, 0.5f, 120.0f, &metres);
        return metres;
    }

    // Mean speed (mm/s) of the rig's slowest-to-settle body over 5 s, after 3 s to settle.
    float CreepMmPerS(const Spawned& s) {
        Step(150);
        const Vector3 a = s.vehicle->transform()->position();
        const Vector3 ta = s.trailer ? s.trailer->transform()->position() : Vector3(0.0f);
        Step(250);
        float d = vec3::Distance(a, s.vehicle->transform()->position());
        if (s.trailer) d = std::max(d, vec3::Distance(ta, s.trailer->transform()->position()));
        return d / 5.0f * 1000.0f;
    }

    float Hold(Rig rig, float degrees, bool downhill, bool handbrake) {
        Spawned s;
        if (degrees > 0.0f) {
            s = OnSlope(rig, degrees, downhill);
        } else {
            Road(kDry);
            s = Spawn(rig);
            SetVelocity(s, 10.0f);  // brakes to a stop and holds
        }
        if (handbrake) {
            s.controller->handbrakeButton = true;
        } else {
            s.controller->brakePedal = 1.0f;
        }
        return CreepMmPerS(s);
    }

    // Lateral acceleration of a body going round, g (speed times yaw rate).
    static float LateralG(const Rigidbody* rb) {
        const Vector3 v = rb->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z) * std::fabs(rb->angularVelocity().y) / kG;
    }

    // Full lock to the right at a speed rising by about 1 km/h per second: the roll of the most-leaning
    // body when the first reaches 0.3 g, degrees.
    float RollAtPointThreeG(Rig rig) {
        SpawnGround(4000);
        Spawned s = Spawn(rig);
        VehicleController* vc = s.controller;
        vc->steeringControl = SteeringControl::SteeringWheel;
        vc->steerInput = 1.0f;
        float target = 5.0f;
        for (int i = 0; i < 60 * 50; ++i) {
            target += kStep;
            vc->throttlePedal = std::clamp((target - vc->speedKmh()) * 0.3f, 0.0f, 1.0f);
            Step();
            float roll = std::fabs(RollDegrees(s.vehicle->transform()));
            float g = LateralG(s.vehicle->GetComponent<Rigidbody>());
            if (s.trailer) {
                roll = std::max(roll, std::fabs(RollDegrees(s.trailer->transform())));
                g = std::max(g, LateralG(s.trailer->body()));
            }
            if (g >= 0.3f) return roll;
        }
        return -1.0f;
    }

    // Full lock thrown in at rising speeds, 5 km/h apart, each run from a straight line held at that
    // speed, then 5 s of steering. Fills the peak lateral g of the first run in which a body tips past
    // 40 degrees (99: none up to 90 km/h) and the largest roll of the runs before it, degrees.
    void FullLockAtRisingSpeed(Rig rig, float& tipG, float& lean) {
        SpawnGround(20000);
        tipG = 99.0f;
        lean = 0.0f;
        int run = 0;
        for (float kmh = 20.0f; kmh <= 90.0f; kmh += 5.0f, ++run) {
            Spawned s = Spawn(rig, Vector3(150.0f * static_cast<float>(run), 0.05f, -9000.0f));
            VehicleController* vc = s.controller;
            // Launched at the speed, then 2 s holding it straight while the gearbox finds its gear.
            SetVelocity(s, kmh);
            for (int i = 0; i < 100; ++i) {
                vc->throttlePedal = std::clamp((kmh - vc->speedKmh()) * 0.3f, 0.0f, 1.0f);
                Step();
            }
            vc->steeringControl = SteeringControl::SteeringWheel;
            vc->steerInput = 1.0f;
            Rigidbody* bodies[2] = {s.vehicle->GetComponent<Rigidbody>(),
                                    s.trailer ? s.trailer->body() : nullptr};
            float peakG = 0.0f, peakRoll = 0.0f;
            for (int i = 0; i < 5 * 50; ++i) {
                vc->throttlePedal = std::clamp((kmh - vc->speedKmh()) * 0.3f, 0.0f, 1.0f);
                Step();
                for (Rigidbody* rb : bodies) {
                    if (rb == nullptr) continue;
                    peakG = std::max(peakG, LateralG(rb));
                    peakRoll = std::max(peakRoll, std::fabs(RollDegrees(rb->transform())));
                }
                if (peakRoll > 40.0f) break;
            }
            s.vehicle->SetActive(false);
            if (s.trailer) s.trailer->gameObject()->SetActive(false);
            if (peakRoll > 40.0f) {
                tipG = peakG;
                return;
            }
            lean = std::max(lean, peakRoll);
        }
    }

    float Measure(const Row& r) {
        switch (r.manoeuvre) {
            case Manoeuvre::BrakeStop:
            case Manoeuvre::HandbrakeStop: {
                const bool handbrake = r.manoeuvre == Manoeuvre::HandbrakeStop;
                const float dry = StopMetres(r.rig, kDry, handbrake);
                if (r.surface == Surface::Slippery)
                    return StopMetres(r.rig, kSlippery, handbrake, 200.0f) / dry;
                return handbrake ? (60.0f / 3.6f) * (60.0f / 3.6f) / (2.0f * dry) / kG : dry;
            }
            case Manoeuvre::HoldBrakeFlat:
                return Hold(r.rig, 0.0f, false, false);
            case Manoeuvre::HoldHandbrake6:
                return Hold(r.rig, 6.0f, false, true);
            case Manoeuvre::HoldHandbrake12:
                return Hold(r.rig, 12.0f, false, true);
            case Manoeuvre::HoldBrake12Down:
                return Hold(r.rig, 12.0f, true, false);
            case Manoeuvre::BrakeHeldNoReverse: {
                Spawned s = OnSlope(r.rig, 6.0f, false);
                s.controller->brakePedal = 1.0f;
                int lowest = 99;
                for (int i = 0; i < 250; ++i) {
                    Step();
                    lowest = std::min(lowest, s.controller->gear());
                }
                return static_cast<float>(lowest);
            }
            case Manoeuvre::ReverseOnSlope: {
                Spawned s = OnSlope(r.rig, 6.0f, false);
                s.controller->brakePedal = 1.0f;
                Step(100);
                s.controller->brakePedal = 0.0f;
                Step(5);
                s.controller->brakePedal = 1.0f;  // pressed again: reverse
                float fastest = 0.0f;
                for (int i = 0; i < 500; ++i) {
                    Step();
                    fastest = std::max(fastest, -s.controller->speedKmh());
                }
                EXPECT_EQ(s.controller->gear(), -1);
                return fastest;
            }
            case Manoeuvre::Accelerate0To50: {
                Road(kDry);
                Spawned s = Spawn(r.rig);
                s.controller->throttlePedal = 1.0f;
                return DriveTo(s.controller, 50.0f, 60.0f);
            }
            case Manoeuvre::TopSpeed: {
                Road(kDry);
                Spawned s = Spawn(r.rig, Vector3(0.0f, 0.05f, -4800.0f));
                s.controller->throttlePedal = 1.0f;
                Step(60 * 50);
                return s.controller->speedKmh();
            }
            case Manoeuvre::Coast80To40: {
                Road(kDry);
                Spawned s = Spawn(r.rig, Vector3(0.0f, 0.05f, -4800.0f));
                s.controller->throttlePedal = 1.0f;
                DriveTo(s.controller, 80.0f, 120.0f);
                s.controller->throttlePedal = 0.0f;
                return RunUntilSlowerThan(s, 40.0f, 200.0f);
            }
            case Manoeuvre::RollAt03G:
                return RollAtPointThreeG(r.rig);
            case Manoeuvre::TipOverG:
            case Manoeuvre::LeanBeforeTip: {
                float tip, lean;
                FullLockAtRisingSpeed(r.rig, tip, lean);
                return r.manoeuvre == Manoeuvre::TipOverG ? tip : lean;
            }
            case Manoeuvre::ReverseToHitchStop: {
                Road(kDry);
                Spawned s = Spawn(r.rig);
                s.controller->brakePedal = 1.0f;  // from rest: reverse
                s.controller->steeringControl = SteeringControl::SteeringWheel;
                s.controller->steerInput = 1.0f;
                float largest = 0.0f;
                for (int i = 0; i < 20 * 50; ++i) {
                    Step();
                    const Vector3 a = s.vehicle->transform()->forward();
                    const Vector3 b = s.trailer->transform()->forward();
                    const float angle = std::acos(std::clamp(glm::dot(glm::normalize(Vector3(a.x, 0, a.z)),
                                                                      glm::normalize(Vector3(b.x, 0, b.z))),
                                                             -1.0f, 1.0f)) *
                                        Mathf::Rad2Deg;
                    largest = std::max(largest, angle);
                }
                return largest;
            }
        }
        return 0.0f;
    }
};

TEST_P(HandlingTable, StaysInRange) {
    const Row& r = GetParam();
    const float measured = Measure(r);
    std::printf("handling: %-16s %-20s %-9s %8.3f  (expected %g .. %g)\n", Name(r.rig), Name(r.manoeuvre),
                Name(r.surface), measured, r.lo, r.hi);
    EXPECT_GE(measured, r.lo);
    EXPECT_LE(measured, r.hi);
}

constexpr Rig P = Rig::Pickup, T = Rig::Truck, R = Rig::TruckAndTrailer;
using M = Manoeuvre;

constexpr Surface Dry = Surface::Dry, Ice = Surface::Slippery;

// Real references: cars stop from 60 km/h in about 14-20 m, trucks in 25-35 m; a locked rear axle
// decelerates at 0.3-0.6 g; a light pickup takes 4-6 s to 50 km/h, a truck with a loaded trailer
// 10-20 s; a truck coasts from 80 to 40 km/h in 15-30 s; rigs lean visibly and tip above about 0.5 g.
// The trucks' service brakes, not their tyres, set the dry stop, so on ice their stops grow by less
// than the pickup's, whose dry stop is nearer its grip.
INSTANTIATE_TEST_SUITE_P(
    Rigs, HandlingTable,
    ::testing::Values(
        Row{P, M::BrakeStop, Dry, 14, 20}, Row{T, M::BrakeStop, Dry, 25, 35},
        Row{R, M::BrakeStop, Dry, 25, 35}, Row{P, M::BrakeStop, Ice, 2.5f, 4.5f},
        Row{T, M::BrakeStop, Ice, 1.5f, 4.5f}, Row{R, M::BrakeStop, Ice, 1.5f, 4.5f},
        Row{P, M::HandbrakeStop, Dry, 0.3f, 0.6f}, Row{T, M::HandbrakeStop, Dry, 0.3f, 0.6f},
        Row{R, M::HandbrakeStop, Dry, 0.3f, 0.6f}, Row{P, M::HandbrakeStop, Ice, 3, 4.5f},
        Row{T, M::HandbrakeStop, Ice, 3, 4.5f}, Row{R, M::HandbrakeStop, Ice, 3, 4.5f},
        Row{P, M::HoldBrakeFlat, Dry, 0, 1}, Row{T, M::HoldBrakeFlat, Dry, 0, 1},
        Row{R, M::HoldBrakeFlat, Dry, 0, 1}, Row{P, M::HoldHandbrake6, Dry, 0, 1},
        Row{T, M::HoldHandbrake6, Dry, 0, 1}, Row{R, M::HoldHandbrake6, Dry, 0, 1},
        Row{P, M::HoldHandbrake12, Dry, 0, 1}, Row{T, M::HoldHandbrake12, Dry, 0, 1},
        Row{R, M::HoldHandbrake12, Dry, 0, 1}, Row{P, M::HoldBrake12Down, Dry, 0, 1},
        Row{T, M::HoldBrake12Down, Dry, 0, 1}, Row{R, M::HoldBrake12Down, Dry, 0, 1},
        Row{P, M::BrakeHeldNoReverse, Dry, 1, 1}, Row{T, M::BrakeHeldNoReverse, Dry, 1, 1},
        Row{R, M::BrakeHeldNoReverse, Dry, 1, 1},
        // The reverse caps: 25 km/h for the pickup, 15 km/h for the truck.
        Row{P, M::ReverseOnSlope, Dry, 20, 26}, Row{T, M::ReverseOnSlope, Dry, 10, 16},
        Row{R, M::ReverseOnSlope, Dry, 10, 16}, Row{P, M::Accelerate0To50, Dry, 4, 6},
        Row{T, M::Accelerate0To50, Dry, 5, 10}, Row{R, M::Accelerate0To50, Dry, 10, 20},
        // The pickup's cap is 200 km/h: power and drag stop it first. Trucks are governed at 90.
        Row{P, M::TopSpeed, Dry, 150, 190}, Row{T, M::TopSpeed, Dry, 85, 91},
        Row{R, M::TopSpeed, Dry, 85, 91}, Row{P, M::Coast80To40, Dry, 15, 45},
        Row{T, M::Coast80To40, Dry, 15, 30}, Row{R, M::Coast80To40, Dry, 15, 30},
        Row{P, M::RollAt03G, Dry, 0.5f, 4}, Row{T, M::RollAt03G, Dry, 0.8f, 4},
        Row{R, M::RollAt03G, Dry, 1.5f, 5},
        // The pickup slides before it tips; the truck and the rig tip only above 0.5 g, after a lean.
        Row{P, M::TipOverG, Dry, 99, 99}, Row{T, M::TipOverG, Dry, 0.5f, 1.3f},
        Row{R, M::TipOverG, Dry, 0.5f, 1.1f}, Row{P, M::LeanBeforeTip, Dry, 1, 10},
        Row{T, M::LeanBeforeTip, Dry, 5, 40}, Row{R, M::LeanBeforeTip, Dry, 5, 40},
        // The fifth wheel stops the trailer at about 90 degrees, short of the cab.
        Row{R, M::ReverseToHitchStop, Dry, 75, 95}),
    [](const auto& row) {
        return std::string(Name(row.param.rig)) + "_" + Name(row.param.manoeuvre) + "_" +
               Name(row.param.surface);
    });

}  // namespace
}  // namespace engine::test
