#pragma once
// The tuned default vehicles: blueprints for a pickup, a truck (tractor) and its trailer, and functions that
// build them (body boxes, Rigidbody, WheelColliders, controller, paint). Drive scenes, tests, the demo
// scene and the benchmark all spawn vehicles here, so the handling they check is the one players get.
//
// Each vehicle's origin sits on the ground under the middle of its wheelbase, +Z forward.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

class GameObject;

struct AxleLayout {
    float z = 0.0f;  // metres from the origin along +Z
    bool steer = false;
    bool drive = false;
    bool handbrake = false;
};

struct BodyBox {
    Vector3 center{0.0f};  // metres
    Vector3 size{1.0f};
};

struct VehicleBlueprint {
    std::string name = "Vehicle";
    float mass = 1500.0f;       // kg
    std::vector<BodyBox> body;  // solid boxes of the body
    Vector3 centerOfMass{0.0f, 0.6f, 0.0f};
    float wheelRadius = 0.4f;  // metres
    float track = 1.6f;        // between left and right wheel centres, metres
    std::vector<AxleLayout> axles;
    float suspensionDistance = 0.35f;  // metres
    JointSpring spring;
    float frictionSlip = 1.6f;
    float rollInfluence = 0.1f;
    VehicleTuning tuning;
    Vector3 hitchPoint{0.0f};  // metres; used when canTow
    bool canTow = false;
    Color paint = Color::white();

    static VehicleBlueprint Pickup();
    static VehicleBlueprint Truck();
};

struct TrailerBlueprint {
    std::string name = "Trailer";
    float mass = 6000.0f;
    std::vector<BodyBox> body;
    Vector3 centerOfMass{0.0f, 2.0f, 0.0f};
    Vector3 kingpin{0.0f, 1.5f, 4.5f};
    BodyBox landingGear;  // the support under the nose while uncoupled
    float wheelRadius = 0.5f;
    float track = 2.0f;
    std::vector<float> axles;  // z of each axle
    float suspensionDistance = 0.3f;
    JointSpring spring;
    float frictionSlip = 1.6f;
    float rollInfluence = 0.05f;

    static TrailerBlueprint Default();
};

// Builds a vehicle at a pose. vehicleKey names it for its stored paint (VehiclePaint); may be empty.
GameObject* SpawnVehicle(const VehicleBlueprint& blueprint, const Vector3& position,
                         const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                         const std::string& vehicleKey = "");
GameObject* SpawnTrailer(const TrailerBlueprint& blueprint, const Vector3& position,
                         const Quaternion& rotation = Quaternion(1, 0, 0, 0));

// The same onto an existing root, for prefabs that add their own parts around the vehicle (the game's
// catalogue vehicles). Call inside a prefab builder, so nothing wakes before the whole vehicle exists.
void BuildVehicle(GameObject& root, const VehicleBlueprint& blueprint, const std::string& vehicleKey = "");
void BuildTrailer(GameObject& root, const TrailerBlueprint& blueprint);

// A flat static ground of `size` metres square whose top is at `top`.
GameObject* SpawnGround(float size = 400.0f, float top = 0.0f);
// A static ramp rising along +Z at `degrees`, starting at ground level at `start`; `length` and
// `width` in metres. Ends in a level deck as high as the ramp's top.
GameObject* SpawnRamp(const Vector3& start, float degrees, float length, float width = 8.0f);

}  // namespace engine
