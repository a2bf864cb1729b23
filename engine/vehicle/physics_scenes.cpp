/*
 * Builds ready-to-run vehicle scenes from code and supplies the small behaviours that drive and
 * observe them. The drivers write a VehicleController's pedals and steering in each FixedUpdate,
 * in place of a player. The gate and zone behaviours react to trigger calls. Each builder lays the
 * ground, then creates its objects directly in the scene.
 */
#include "engine/vehicle/physics_scenes.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_factory.h"

namespace engine {

namespace {

// The stress scene's vehicles: a steady throttle and a fixed steer, so each drives a circle.
class CircleDriver : public Behaviour {
public:
    // Same order as DemoDriver, so the inputs are written before the controller reads them in that
    // step.
    static constexpr int executionOrder = -60;
    float steer = 0.4f;
    void FixedUpdate() override {
        auto* vc = GetComponent<VehicleController>();
        if (vc == nullptr) return;
        // The controller reads steerInput only in this mode; otherwise it looks at the steer
        // buttons.
        vc->steeringControl = SteeringControl::SteeringWheel;
        vc->steerInput = steer;
        // A plain on-off governor: half throttle below cruiseKmh, none at or above it, and no
        // brake, so the speed hovers around the cruise value.
        vc->throttlePedal = vc->speedKmh() < cruiseKmh ? 0.5f : 0.0f;
    }
    float cruiseKmh = 30.0f;
};

// Counts calls, as a game zone would, so the benchmark pays for delivering them.
class ZoneCounter : public Behaviour {
public:
    // Goes up and down with each call, with no grouping by body as DemoGateLogger does.
    int inside = 0;
    void OnTriggerEnter(Collider*) override { ++inside; }
    void OnTriggerExit(Collider*) override { --inside; }
};

// Maps a collider to the object that carries its rigidbody, so several colliders of one vehicle
// share one identity. A collider without a rigidbody stands for itself.
GameObject* BodyOf(Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->gameObject() : c->gameObject();
}

}  // namespace

void DemoDriver::FixedUpdate() {
    auto* vc = GetComponent<VehicleController>();
    if (vc == nullptr) return;
    const bool go = transform()->position().z < stopAtZ;
    vc->throttlePedal = go ? 0.6f : 0.0f;
    // Braking begins at the line rather than before it, so the vehicle comes to rest somewhat past
    // stopAtZ.
    vc->brakePedal = go ? 0.0f : 1.0f;
}

int DemoGateLogger::bodiesInside() const {
    return static_cast<int>(inside_.size());
}

// Only a body's first collider adds an entry, counts and logs; later ones raise its collider
// count. With three colliders the count runs 1, 2, 3 while enters rises once, and the exit is
// logged when the third one leaves.
void DemoGateLogger::OnTriggerEnter(Collider* other) {
    GameObject* body = BodyOf(other);
    for (Entry& e : inside_) {
        if (e.body.get() == body) {
            ++e.colliders;
            return;
        }
    }
    inside_.push_back({WeakRef(body), 1});
    ++enters;
    Debug::Log("[demo] " + body->name + " entered the " + gameObject()->name);
}

void DemoGateLogger::OnTriggerExit(Collider* other) {
    GameObject* body = BodyOf(other);
    for (size_t i = 0; i < inside_.size(); ++i) {
        if (inside_[i].body.get() != body) continue;
        if (--inside_[i].colliders == 0) {
            // Erasing inside the loop is fine because the function returns right after, before the
            // index is used again.
            inside_.erase(inside_.begin() + static_cast<std::ptrdiff_t>(i));
            ++exits;
            Debug::Log("[demo] " + body->name + " left the " + gameObject()->name);
        }
        return;
    }
}

void BuildPhysicsDemoScene() {
    SpawnGround(600.0f);
    GameObject* gate = GameObject::Create("gate");
    gate->transform()->SetPosition(Vector3(0.0f, 2.5f, 40.0f));
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize(Vector3(14.0f, 5.0f, 2.0f));
    box->SetIsTrigger(true);
    gate->AddComponent<DemoGateLogger>();

    GameObject* truck = SpawnVehicle(VehicleBlueprint::Truck(), Vector3(0.0f, 0.05f, 0.0f));
    truck->AddComponent<DemoDriver>()->stopAtZ = 100.0f;
    GameObject* trailer = SpawnTrailer(TrailerBlueprint::Default(), Vector3(0.0f, 0.05f, -8.0f));
    // The rough spawn position behind the truck is enough: snapping moves the trailer so its
    // kingpin meets the hitch. If either body isn't simulated yet, the controller keeps the
    // request and retries in Start and FixedUpdate.
    truck->GetComponent<VehicleController>()->AttachTrailer(trailer->GetComponent<Trailer>(), true);

    GameObject* camera = GameObject::Create("Main Camera");
    // No target is set here; the camera finds the controlled truck itself.
    camera->AddComponent<ChaseCamera>();
}

void BuildPhysicsStressScene(const StressSceneSize& size) {
    SpawnGround(1000.0f);
    // Bodies in a loose grid, some resting, some dropped from a little height.
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(size.bodies)))));
    for (int i = 0; i < size.bodies; ++i) {
        GameObject* b = GameObject::Create("Crate" + std::to_string(i));
        // Column is i % side and row is i / side. With 200 bodies side is 15, so body 17 sits in
        // column 2, row 1, at x = -54, z = -57.
        const float x = -60.0f + 3.0f * static_cast<float>(i % side);
        const float z = -60.0f + 3.0f * static_cast<float>(i / side);
        b->transform()->SetPosition(Vector3(x, 0.5f + 0.5f * static_cast<float>(i % 3), z));
        b->transform()->SetRotation(quat::Euler(0.0f, static_cast<float>(i * 37 % 360), 0.0f));
        // The same i % 3 sets the height above, so the balls all start at 1.5 m and the boxes at
        // 0.5 or 1 m.
        if (i % 3 == 2) {
            b->AddComponent<SphereCollider>()->SetRadius(0.5f);
        } else {
            b->AddComponent<BoxCollider>();
        }
        b->AddComponent<Rigidbody>()->SetMass(20.0f + static_cast<float>(i % 5) * 10.0f);
    }
    // Zones over the grid and over the vehicles' circles.
    for (int i = 0; i < size.triggers; ++i) {
        GameObject* z = GameObject::Create("Zone" + std::to_string(i));
        const float a =
            static_cast<float>(i) / static_cast<float>(std::max(size.triggers, 1)) * 2.0f * Mathf::PI;
        // Odd zones use the vehicles' ring radius of 110 m, so the two must change together.
        const float r = (i % 2 == 0) ? 30.0f : 110.0f;
        z->transform()->SetPosition(Vector3(r * std::cos(a), 2.0f, r * std::sin(a)));
        auto* box = z->AddComponent<BoxCollider>();
        box->SetSize(Vector3(8.0f, 4.0f, 8.0f));
        box->SetIsTrigger(true);
        z->AddComponent<ZoneCounter>();
    }
    // Vehicles spread on a ring outside the grid.
    for (int i = 0; i < size.vehicles; ++i) {
        const float a =
            static_cast<float>(i) / static_cast<float>(std::max(size.vehicles, 1)) * 2.0f * Mathf::PI;
        const Vector3 p(110.0f * std::cos(a), 0.05f, 110.0f * std::sin(a));
        // Yaw -a faces each vehicle along the ring: at a = 90 degrees it stands at z = 110 and
        // looks along -X.
        GameObject* v =
            SpawnVehicle(VehicleBlueprint::Pickup(), p, quat::Euler(0.0f, -a * Mathf::Rad2Deg, 0.0f));
        // Positive steer turns right, away from the ring's centre, so even vehicles circle outside
        // the ring and odd ones inside.
        v->AddComponent<CircleDriver>()->steer = (i % 2 == 0) ? 0.4f : -0.4f;
    }
}

void BuildVehicleFleetScene(FleetRig rig, int count) {
    SpawnGround(2000.0f);
    // A row 60 m apart, so the circles (about 20 m across) never meet.
    for (int i = 0; i < count; ++i) {
        // Integer halving roughly centres the row: five rigs run from x = -120 to 120, four from
        // -120 to 60.
        const Vector3 p(60.0f * static_cast<float>(i - count / 2), 0.05f, 0.0f);
        GameObject* v =
            SpawnVehicle(rig == FleetRig::Pickup ? VehicleBlueprint::Pickup() : VehicleBlueprint::Truck(), p);
        auto* driver = v->AddComponent<CircleDriver>();
        driver->steer = 0.3f;
        driver->cruiseKmh = 40.0f;
        if (rig == FleetRig::TruckAndTrailer) {
            // Spawned on the tractor's own position; the snap on coupling puts it behind.
            GameObject* t = SpawnTrailer(TrailerBlueprint::Default(), p);
            v->GetComponent<VehicleController>()->AttachTrailer(t->GetComponent<Trailer>(), true);
        }
    }
}

}  // namespace engine
