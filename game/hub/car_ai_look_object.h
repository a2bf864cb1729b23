#pragma once
// CarAILookObject: a trigger box in front of a car that stops it while a "Car" or "Player" collider
// is inside, and lets it drive on 2 s after the box has been empty. Highway cars (their ray off) and
// the pedestrians' map cars rely on it; a traffic car with a working ray never arms its box.
//
// The box is a trigger child of the car's body: its calls reach this component and the car's root,
// whose traffic component takes no trigger calls of its own. It writes the car's movement through
// CarMovementFlag: the nearest traffic car above it (a level may group its cars under a parent), or
// `mapCarScript` when `isMapAI` is set.
#include <vector>

#include "engine/core/component.h"

namespace game {

class CarMovementFlag;

class CarAILookObject : public engine::Behaviour {
public:
    // Seconds after the first frame before the box arms, and after it empties before the car goes.
    static constexpr float kArmDelay = 2.0f;
    static constexpr float kRestartDelay = 2.0f;

    int collisionSize = 0;  // live "Car" and "Player" colliders inside
    bool isStopped = false;
    bool isStarting = false;  // a restart is pending
    bool isStart = false;     // armed
    bool isMapAI = false;
    engine::Ref<engine::Behaviour> mapCarScript;  // a component implementing CarMovementFlag

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void StartIS();
    void StartEngine();

private:
    CarMovementFlag* Car();
    engine::GameObject* CarObject() const;
    void Prune();
    // Colliders inside, kept as a set of live handles: a collider destroyed or switched off while
    // inside drops out instead of holding the car forever.
    std::vector<engine::Ref<engine::Collider>> inside_;
};

}  // namespace game
