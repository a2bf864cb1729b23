#include "engine/vehicle/vehicle_factory.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_paint.h"

namespace engine {

// Tuning notes. Springs are set so each wheel sags about a third of its rest travel under the static
// load; dampers at about 40 % of critical for the sprung mass on that wheel. The side forces act at the
// contact (rollInfluence 1), so bodies lean on their springs and rigs tip only past about 0.5 g.
// Engines and gears give 0-50 km/h in about 5 s for the pickup and 11 s for the truck with its loaded
// trailer, which still pulls away on a 10 % grade in first gear. Drag and engine braking (the truck's
// with its exhaust brake) take a truck from 80 to 40 km/h in about 20 s when the driver lifts off.
// Dry-road stops from 60 km/h: about 18 m for the pickup, 27 m for the trucks, whose service brakes
// stay inside their tyres' grip; the handbrake locks the rear axle at about 0.45 g.
// (tests/engine/vehicle_handling_test.cpp holds the whole table.)

VehicleBlueprint VehicleBlueprint::Pickup() {
    VehicleBlueprint s;
    s.name = "Pickup";
    s.mass = 1800.0f;
    s.body = {{{0.0f, 0.95f, 0.0f}, {1.9f, 0.7f, 5.2f}},    // chassis and bed
              {{0.0f, 1.65f, 0.6f}, {1.8f, 0.75f, 2.0f}}};  // cab
    s.centerOfMass = {0.0f, 0.55f, 0.1f};
    s.wheelRadius = 0.4f;
    s.track = 1.65f;
    s.axles = {{1.6f, true, false, false}, {-1.6f, false, true, true}};
    s.suspensionDistance = 0.35f;
    s.spring = {65000.0f, 5000.0f, 0.5f};
    s.frictionSlip = 1.1f;
    s.rollInfluence = 1.0f;
    s.tuning = VehicleTuning{};
    s.tuning.maxEngineTorque = 240.0f;
    s.tuning.shiftUpRpm = 4600.0f;
    s.tuning.maxSpeed = 200.0f;  // drag and power stop it first
    s.tuning.engineBrakeTorque = 50.0f;
    s.tuning.dragArea = 1.5f;
    s.paint = Color(0.75f, 0.1f, 0.1f);
    return s;
}

VehicleBlueprint VehicleBlueprint::Truck() {
    VehicleBlueprint s;
    s.name = "Truck";
    s.mass = 8000.0f;
    s.body = {{{0.0f, 1.15f, 0.0f}, {2.4f, 0.6f, 6.6f}},  // frame
              {{0.0f, 2.4f, 2.1f}, {2.5f, 2.2f, 2.2f}}};  // cab over the front axle
    s.centerOfMass = {0.0f, 1.0f, 0.4f};
    s.wheelRadius = 0.52f;
    s.track = 2.0f;
    s.axles = {{2.3f, true, false, false}, {-1.4f, false, true, true}, {-2.7f, false, true, true}};
    s.suspensionDistance = 0.3f;
    s.spring = {200000.0f, 13500.0f, 0.5f};
    s.frictionSlip = 1.2f;
    s.rollInfluence = 1.0f;
    VehicleTuning& t = s.tuning;
    t.maxEngineTorque = 1200.0f;
    t.idleRpm = 600.0f;
    t.peakTorqueRpm = 1300.0f;
    t.maxRpm = 2500.0f;
    t.gearRatios = {6.5f, 4.3f, 2.9f, 2.0f, 1.4f, 1.0f};
    t.reverseRatio = 6.0f;
    t.finalDrive = 3.5f;
    t.shiftUpRpm = 2100.0f;
    t.shiftDownRpm = 1100.0f;
    t.shiftSeconds = 0.35f;
    t.maxSpeed = 90.0f;
    t.maxReverseSpeed = 15.0f;
    t.brakeTorque = 4000.0f;
    t.handbrakeTorque = 15000.0f;
    t.rollingResistance = 120.0f;
    t.engineBrakeTorque = 850.0f;  // with the exhaust brake
    t.dragArea = 5.0f;
    t.maxSteerAngle = 32.0f;
    t.highSpeedSteerAngle = 6.0f;
    t.steerSpeed = 80.0f;
    t.drive = DriveWheels::Rear;
    s.canTow = true;
    s.hitchPoint = {0.0f, 1.6f, -2.0f};  // the fifth wheel, between the rear axles
    s.paint = Color(0.1f, 0.3f, 0.75f);
    return s;
}

TrailerBlueprint TrailerBlueprint::Default() {
    TrailerBlueprint s;
    s.body = {{{0.0f, 2.9f, 0.0f}, {2.5f, 2.5f, 11.0f}}};  // box body on a floor 1.65 m up
    s.mass = 6000.0f;
    s.centerOfMass = {0.0f, 2.5f, 0.0f};  // loaded: the load fills the box to about its middle
    s.kingpin = {0.0f, 1.6f, 4.3f};
    s.landingGear = {{0.0f, 0.9f, 2.6f}, {2.0f, 1.3f, 0.3f}};  // 0.25 m clear of the road while coupled
    s.wheelRadius = 0.5f;
    s.track = 2.0f;
    s.axles = {-3.4f, -4.7f};
    s.suspensionDistance = 0.3f;
    s.spring = {135000.0f, 9200.0f, 0.5f};
    s.frictionSlip = 1.2f;
    s.rollInfluence = 1.0f;
    return s;
}

namespace {

// Vehicles and trailers share these: both blueprints name their body boxes, mass and wheel
// settings alike.

// The body's box colliders and its rigid body.
template <typename Blueprint>
void AddChassis(GameObject& root, const Blueprint& s) {
    for (const BodyBox& b : s.body) {
        auto* box = root.AddComponent<BoxCollider>();
        box->SetCenter(b.center);
        box->SetSize(b.size);
    }
    auto* rb = root.AddComponent<Rigidbody>();
    rb->SetMass(s.mass);
    rb->SetCenterOfMass(s.centerOfMass);
    rb->SetAngularDrag(0.5f);
}

// The left and right wheel of the axle `z` metres along the body, named "Wheel<n>" in the order made.
template <typename Blueprint>
std::array<WheelCollider*, 2> AddAxle(GameObject& root, const Blueprint& s, float z, int& n) {
    std::array<WheelCollider*, 2> wheels{};
    const float rest = s.suspensionDistance * (1.0f - s.spring.targetPosition);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const Vector3 center(side * 0.5f * s.track, s.wheelRadius, z);
        GameObject* w = GameObject::Create("Wheel" + std::to_string(n++), root.transform());
        // The suspension's top sits so the wheel centre hangs at `center` with the spring at rest.
        w->transform()->SetLocalPosition(center + Vector3(0.0f, rest, 0.0f));
        auto* wc = w->AddComponent<WheelCollider>();
        wc->radius = s.wheelRadius;
        wc->suspensionDistance = s.suspensionDistance;
        wc->suspensionSpring = s.spring;
        wc->frictionSlip = s.frictionSlip;
        wc->rollInfluence = s.rollInfluence;
        wheels[static_cast<size_t>(i)] = wc;
    }
    return wheels;
}

}  // namespace

void BuildVehicle(GameObject& root, const VehicleBlueprint& s, const std::string& vehicleKey) {
    AddChassis(root, s);
    auto* vc = root.AddComponent<VehicleController>();
    vc->tuning = s.tuning;
    vc->hitchPoint = s.hitchPoint;
    int n = 0;
    for (const AxleLayout& a : s.axles) {
        for (WheelCollider* wc : AddAxle(root, s, a.z, n)) {
            VehicleController::Wheel w;
            w.collider = wc;
            w.steer = a.steer;
            w.drive = a.drive;
            w.handbrake = a.handbrake;
            vc->wheels.push_back(w);
        }
    }
    auto* paint = root.AddComponent<VehiclePaint>();
    paint->defaultColor = s.paint;
    if (!vehicleKey.empty()) paint->SetVehicleKey(vehicleKey);
}

void BuildTrailer(GameObject& root, const TrailerBlueprint& s) {
    AddChassis(root, s);
    GameObject* legs = GameObject::Create("LandingGear", root.transform());
    legs->transform()->SetLocalPosition(s.landingGear.center);
    legs->AddComponent<BoxCollider>()->SetSize(s.landingGear.size);
    auto* trailer = root.AddComponent<Trailer>();
    trailer->kingpin = s.kingpin;
    trailer->landingGear = legs;
    int n = 0;
    for (float z : s.axles)
        for (WheelCollider* wc : AddAxle(root, s, z, n)) trailer->wheels.emplace_back(wc);
}

GameObject* SpawnVehicle(const VehicleBlueprint& blueprint, const Vector3& position,
                         const Quaternion& rotation, const std::string& vehicleKey) {
    const VehicleBlueprint s = blueprint;  // the prefab runs later, inside Instantiate
    return Instantiate([s, vehicleKey](GameObject& root) { BuildVehicle(root, s, vehicleKey); }, position,
                       rotation, nullptr, s.name);
}

GameObject* SpawnTrailer(const TrailerBlueprint& blueprint, const Vector3& position,
                         const Quaternion& rotation) {
    const TrailerBlueprint s = blueprint;
    return Instantiate([s](GameObject& root) { BuildTrailer(root, s); }, position, rotation, nullptr, s.name);
}

GameObject* SpawnGround(float size, float top) {
    GameObject* g = GameObject::Create("Ground");
    g->transform()->SetPosition(Vector3(0.0f, top - 0.5f, 0.0f));
    g->AddComponent<BoxCollider>()->SetSize(Vector3(size, 1.0f, size));
    return g;
}

GameObject* SpawnRamp(const Vector3& start, float degrees, float length, float width) {
    GameObject* root = GameObject::Create("Ramp");
    root->transform()->SetPosition(start);
    const float a = degrees * Mathf::Deg2Rad;
    const float thickness = 0.5f;
    // The slab's top face runs from `start` up along the slope.
    GameObject* slope = GameObject::Create("Slope", root->transform());
    slope->transform()->SetLocalRotation(quat::Euler(-degrees, 0, 0));
    slope->transform()->SetLocalPosition(
        Vector3(0.0f, 0.5f * length * std::sin(a) - 0.5f * thickness * std::cos(a),
                0.5f * length * std::cos(a) + 0.5f * thickness * std::sin(a)));
    slope->AddComponent<BoxCollider>()->SetSize(Vector3(width, thickness, length));
    const float topY = length * std::sin(a);
    const float deck = 30.0f;
    GameObject* top = GameObject::Create("Deck", root->transform());
    top->transform()->SetLocalPosition(
        Vector3(0.0f, topY - 0.5f * thickness, length * std::cos(a) + 0.5f * deck));
    top->AddComponent<BoxCollider>()->SetSize(Vector3(width, thickness, deck));
    return root;
}

}  // namespace engine
