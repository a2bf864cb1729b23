#pragma once
// Scenes built from the vehicle package, shared by the headless runner, the tests and the benchmark.
//
// BuildPhysicsDemoScene: a truck pulling a trailer drives itself down a road, through a trigger gate
// that logs "[demo] Truck entered the gate" / "... left the gate" (and the same for the Trailer), and
// stops 60 m beyond it; a chase camera follows. Register it as a scene builder:
//   engine.RegisterScene(n, "PhysicsDemo", BuildPhysicsDemoScene);
//
// BuildPhysicsStressScene: the benchmark's world: boxes and balls on a ground, trigger zones among
// them, and vehicles driving in circles. Returns nothing; everything is in the active scene.
//
// BuildVehicleFleetScene: `count` rigs of one kind on a flat ground, each driving its own circle at
// about 40 km/h; the benchmark divides a step's cost by `count` for the cost per vehicle.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

void BuildPhysicsDemoScene();

struct StressSceneSize {
    int bodies = 200;
    int triggers = 50;
    int vehicles = 20;
};
void BuildPhysicsStressScene(const StressSceneSize& size = {});

enum class FleetRig { Pickup, Truck, TruckAndTrailer };
void BuildVehicleFleetScene(FleetRig rig, int count);

// The demo's driver: throttle until the stop line (metres along +Z), then the brake.
class DemoDriver : public Behaviour {
public:
    static constexpr int executionOrder = -60;  // before the controller reads its pedals
    float stopAtZ = 100.0f;
    void FixedUpdate() override;
};

// The demo's gate: counts the bodies inside it and logs when each arrives and leaves. Counting per
// body (not per collider) is how a game zone should do it; the counters come back to zero however
// the bodies leave (see docs/architecture.md, "Physics").
class DemoGateLogger : public Behaviour {
public:
    int enters = 0;
    int exits = 0;
    int bodiesInside() const;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

private:
    struct Entry {
        WeakRef body;
        int colliders = 0;
    };
    std::vector<Entry> inside_;
};

}  // namespace engine
