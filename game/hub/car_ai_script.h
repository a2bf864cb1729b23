#pragma once
// CarAIScript: a traffic car. It drives from node to node by setting its own pose every frame (its
// body turns kinematic 1 s after start), takes a random branch at a random junction, and stops
// while its forward ray sees the player, a car in front that is not turning, or a red light's
// blocker. A car marked `AIcar` is driven by its navigation agent instead and only spins its wheels.
//
// Nodes are met by the car's sensor (a CarAISensor on a trigger child), never by the root: the
// root's solid box and its look-ahead box touch nodes too, and physics tells the root about every
// collider of its body, so this component takes no trigger calls of its own and acts only on what
// the sensor forwards. Used by the hub's traffic, the pedestrians' streets and the highway.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/collision.h"
#include "game/hub/car_movement_flag.h"
#include "game/hub/way_point_script.h"

namespace engine {
class Material;
class MeshRenderer;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

inline constexpr const char* kCarTag = "Car";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kTrafficLightTag = "TrafficLight";

class CarAIScript : public engine::Behaviour, public CarMovementFlag {
public:
    // Forward ray length, metres.
    static constexpr float kRayLength = 2.0f;
    // Wheel spin while moving, degrees per second.
    static constexpr float kWheelSpin = 1000.0f;

    engine::Ref<WayPointScript> point;          // the current target
    engine::Ref<WayPointScript> rotationPoint;  // follows the target; read by nothing
    engine::Ref<engine::Transform> rayTransform;
    float speed = 0.0f;  // m/s; raised by 5..9 at start
    float rotationSpeed = 0.0f;
    bool isRot = false;
    engine::Ref<WayPointScript> rotAxis;
    std::vector<std::shared_ptr<engine::Material>> mats;
    std::vector<engine::Ref<engine::MeshRenderer>> changeMeshs;
    engine::RaycastHit frontHit;
    bool movement = true;
    bool colMovement = false;  // nothing sets it; a collision with a "Car" ending clears it
    std::vector<engine::Ref<engine::Transform>> wheels;
    bool AIcar = false;
    bool rayNotWork = false;
    engine::Ref<engine::NavMeshAgent> nav;

    // The ray as tests script it: fills `hit` and returns whether something was hit. Empty: physics.
    using RayCaster = std::function<bool(const engine::Vector3& origin, const engine::Vector3& direction,
                                         float length, engine::RaycastHit& hit)>;
    static void SetRayCasterForTests(RayCaster caster);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // The body stops simulating: kinematic, no gravity (1 s after start).
    void RBReset();
    // Waits 5 s, then sets the speed to 7; started by nothing.
    engine::Routine ChangePoint(engine::Ref<WayPointScript> newPoint);

    // What the sensor met (CarAISensor forwards here).
    void SensorEnter(engine::Collider* other);
    // The forward ray's verdict for a hit (or no hit): whether the car may move.
    bool MovementForHit(bool hitSomething, const engine::RaycastHit& hit);

    bool movementFlag() const override { return movement; }
    void SetMovementFlag(bool value) override { movement = value; }

private:
    void SetTarget(WayPointScript* node);
    void StartTurn(WayPointScript* junction);
    void SpinWheels(float dt);
    void LogOnce(const char* what, const std::string& message) const;
};

// On the car's sensor child: hands the nodes it meets to the car at the root.
class CarAISensor : public engine::Behaviour {
public:
    engine::Ref<CarAIScript> car;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
