/*
 * Keeps a set of the foreign cars and players inside the box and turns changes between empty and
 * occupied into the car's movement flag. The trigger calls maintain the set; once StartIS has
 * armed the box, Update prunes it and switches between driving, stopped and waiting to restart. A
 * delayed StartEngine ends the wait.
 */
#include "game/hub/car_ai_look_object.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/hub/car_ai_script.h"

namespace game {
using namespace engine;

// Finds the object whose own colliders OnTriggerEnter must ignore. Without a traffic component
// above the box, the top of the hierarchy stands in for the car.
GameObject* CarAILookObject::CarObject() const {
    if (isMapAI) {
        Behaviour* map = mapCarScript.get();
        return map != nullptr ? map->gameObject() : nullptr;
    }
    auto* car = GetComponentInParent<CarAIScript>();
    return car != nullptr ? car->gameObject() : transform()->root()->gameObject();
}

// The cast gives null when mapCarScript is empty or does not implement CarMovementFlag, so callers
// test the result before writing the flag.
CarMovementFlag* CarAILookObject::Car() {
    CarMovementFlag* car = nullptr;
    if (isMapAI)
        car = dynamic_cast<CarMovementFlag*>(mapCarScript.get());
    else
        car = GetComponentInParent<CarAIScript>();
    if (car == nullptr)
        Debug::LogOnce("lookbox.noCar:" + std::to_string(id().index) + ":" + std::to_string(id().generation),
                       LogLevel::Warning, "Look-ahead box '" + gameObject()->name + "' has no car to stop");
    return car;
}

void CarAILookObject::Start() {
    if (CarMovementFlag* car = Car()) car->SetMovementFlag(true);
    bool arm = isMapAI;
    // A traffic car arms the box only when its ray is off; otherwise the ray's result and the box
    // would both write the same movement flag.
    if (!isMapAI)
        if (auto* traffic = GetComponentInParent<CarAIScript>()) arm = traffic->rayNotWork;
    if (arm) {
        Invoke(&CarAILookObject::StartIS, kArmDelay);
    } else if (auto* trigger = GetComponent<Collider>()) {
        // A box that never arms has nothing to count; its overlaps with every node and car it passes
        // would only cost the physics step.
        trigger->SetEnabled(false);
    }
}

void CarAILookObject::StartIS() {
    isStart = true;
}

void CarAILookObject::StartEngine() {
    if (CarMovementFlag* car = Car()) car->SetMovementFlag(true);
    isStarting = false;
}

// Overlaps are recorded even before the box is armed, so something already inside stops the car at
// the first armed Update.
void CarAILookObject::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag(kCarTag) && !go->CompareTag(kPlayerTag)) return;
    GameObject* own = CarObject();
    // The car's own colliders carry a matching tag too and would otherwise keep it stopped by
    // itself.
    if (own != nullptr && go->transform()->IsChildOf(own->transform())) return;
    // A collider reported twice is stored once, so the single exit that follows empties its place.
    for (const auto& c : inside_)
        if (c.get() == other) return;
    inside_.emplace_back(other);
    collisionSize = static_cast<int>(inside_.size());
}

void CarAILookObject::OnTriggerExit(Collider* other) {
    std::erase_if(inside_, [other](const Ref<Collider>& c) { return c.get() == other; });
    collisionSize = static_cast<int>(inside_.size());
}

// Runs before the count is judged, because a collider that was destroyed or disabled may never
// report an exit.
void CarAILookObject::Prune() {
    std::erase_if(inside_, [](const Ref<Collider>& c) {
        Collider* col = c.get();
        return col == nullptr || !col->isActiveAndEnabled();
    });
    collisionSize = static_cast<int>(inside_.size());
}

void CarAILookObject::Update() {
    if (!isStart) return;
    Prune();
    if (collisionSize >= 1 && !isStopped) {
        // Something entering during the wait cancels the restart: if the box empties at 10 s,
        // StartEngine is due at 12 s, and an arrival at 11 s keeps the car standing.
        CancelInvoke(&CarAILookObject::StartEngine);
        isStarting = false;
        isStopped = true;
        if (CarMovementFlag* car = Car()) car->SetMovementFlag(false);
    } else if (collisionSize == 0 && isStopped && !isStarting) {
        // Clearing isStopped now lets a new arrival during the wait take the branch above again.
        isStopped = false;
        isStarting = true;
        Invoke(&CarAILookObject::StartEngine, kRestartDelay);
        // The car stays held through the delay; StartEngine is what sets the flag back to true.
        if (CarMovementFlag* car = Car()) car->SetMovementFlag(false);
    }
}

}  // namespace game
