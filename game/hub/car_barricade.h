#pragma once
// CarBarricade: a barrier arm across a lane (the business zone's yard gate, the finish gates of the
// destination maps). It swings `targetRotation` degrees up about the arm's local z axis while
// something is in its trigger and back down when the first thing leaves; no count of what is inside
// is kept, so two vehicles in the gate close it as soon as one of them leaves. The arm is visual only.
//
// Triggers are ignored for the first 2 s of the scene (ActiveTrigger arms it), so nothing standing in
// the gate when the scene starts swings it. A locked arm never opens; a destination map unlocks the
// finish it chose. Of the unlocked arms of a scene only the first survives, as the static instance,
// whose `rotationTime` the zone arrival slows down for the truck's return.
//
// A scene holding an arm targets 60 frames a second from its first frame on (the swing and the
// rolling truck were tuned at that rate); nothing sets the rate back.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class CarBarricade : public engine::Behaviour {
public:
    static inline engine::Ref<CarBarricade> instance;

    float targetRotation = 90.0f;  // degrees, the open angle about the arm's local z
    float rotationTime = 1.0f;     // seconds one swing takes; <= 0 swings at once
    engine::Quaternion initialRotation{1, 0, 0, 0};
    bool isOpen = false;
    engine::Ref<engine::Transform> doorTransform;  // the part that swings
    bool isRotating = false;
    float rotationTimer = 0.0f;  // seconds into the current swing
    bool triggerStart = false;   // armed
    float startDelay = 0.0f;
    bool isLocked = false;

    void ActiveTrigger() { triggerStart = true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

// The barrier the level prefab "Barrier" builds on `root`: a post at the origin, the 6 m arm pivoting
// 1 m up on it along +X, and the trigger box across the lane (the arm's length, 4 m either side along
// z), on the layer the look ray passes through.
CarBarricade* MakeBarrier(engine::GameObject& root);

}  // namespace game
