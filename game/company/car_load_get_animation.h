#pragma once
// The loading cut-scene that plays after a job is accepted: a truck drives through the loading yard
// along the children of `waypointParent` (in child order), and 2 s after passing the last one it
// tells the depot the scene is over (FinishAnimation). CarGetAnimationCollision is the trigger at the
// bay that cuts from the wide camera to the close one, once per scene.
//
// The truck is part of the depot's cut-scene set (DepoManager::loadGetObjects); MissionManager puts
// it back at its start for every run (ResetLoadAnimation) and cancels a FinishAnimation still due.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CarLoadGetAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> waypointParent;
    float speed = 5.0f;          // metres per second along the truck's forward
    float rotationSpeed = 5.0f;  // interpolation factor per second toward the next waypoint
    float minDistance = 3.0f;    // metres: a waypoint closer than this counts as reached
    int currentWaypoint = 0;
    std::vector<engine::Ref<engine::GameObject>> wheels;  // the first four turn
    std::vector<engine::Ref<engine::Transform>> waypoints;
    bool isFinished = false;

    static constexpr float kFinishDelay = 2.0f;  // seconds after the last waypoint
    static constexpr float kWheelDegreesPerSecond = 1000.0f;

    void Start() override;
    void Update() override;
    void FinishAnimation();
};

class CarGetAnimationCollision : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
