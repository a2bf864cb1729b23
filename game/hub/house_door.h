#pragma once
// HouseDoor: a door of the house (the front door, the washroom's), swung by the walking player's act
// on its leaf (tag "DoorHouse"), whose prompt reads `isOpened`. Each act flips the door and fires the
// animator's "Open" or "Close"; the animator takes a trigger only once the running 1 s swing is over,
// so quick presses queue the last one. The front door (`startDoor`) stays shut, silent, while the
// tutorial's first part runs and has not yet allowed it.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

class HouseDoor : public engine::Behaviour {
public:
    static constexpr const char* kShutState = "Shut";

    bool isOpened = false;
    engine::Ref<engine::Animator> doorAnimator;
    bool startDoor = false;
    // The leaf's solid boxes where it stands shut and where it stands open: one is on at a time, so
    // the look ray reaches through the open doorway and still meets the open leaf.
    engine::Ref<engine::Collider> leafCollider;
    engine::Ref<engine::Collider> openCollider;

    void DoorFunction();

private:
    bool warned_ = false;
};

}  // namespace game
