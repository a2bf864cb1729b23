#pragma once
// Set-up for the vehicle tests: spawns the default vehicles on a large ground, and keeps the process-wide
// keyboard state clean between tests.
#include "engine/core/input.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_factory.h"
#include "physics_test_support.h"

namespace engine::test {

enum class Rig { Pickup, Truck, TruckAndTrailer };

inline const char* Name(Rig r) {
    switch (r) {
        case Rig::Pickup:
            return "Pickup";
        case Rig::Truck:
            return "Truck";
        case Rig::TruckAndTrailer:
            return "TruckAndTrailer";
    }
    return "?";
}

class VehicleTest : public PhysicsTest {
protected:
    VehicleTest() { Input::state().ReleaseAll(); }
    ~VehicleTest() override { Input::state().ReleaseAll(); }

    struct Spawned {
        GameObject* vehicle = nullptr;
        VehicleController* controller = nullptr;
        Trailer* trailer = nullptr;
    };

    // Spawns the rig at `at` facing `yawDegrees`, lets it settle on its springs for a second.
    Spawned Spawn(Rig rig, const Vector3& at = Vector3(0.0f, 0.05f, 0.0f), float yawDegrees = 0.0f) {
        Spawned s;
        s.vehicle = SpawnVehicle(rig == Rig::Pickup ? VehicleBlueprint::Pickup() : VehicleBlueprint::Truck(),
                                 at, quat::Euler(0, yawDegrees, 0));
        s.controller = s.vehicle->GetComponent<VehicleController>();
        if (rig == Rig::TruckAndTrailer) {
            s.trailer = SpawnTrailer(TrailerBlueprint::Default(), at)->GetComponent<Trailer>();
            EXPECT_TRUE(s.controller->AttachTrailer(s.trailer, true));
        }
        Step(50);
        return s;
    }

    void Key(KeyCode k, bool down) { Input::state().SetKey(k, down); }

    // Steps until the controller's speed reaches `kmh` (or `maxSeconds` pass); returns the seconds taken.
    float DriveTo(VehicleController* vc, float kmh, float maxSeconds = 60.0f) {
        int steps = 0;
        while (vc->speedKmh() < kmh && steps < static_cast<int>(maxSeconds / 0.02f)) {
            Step();
            ++steps;
        }
        return static_cast<float>(steps) * 0.02f;
    }
};

}  // namespace engine::test
