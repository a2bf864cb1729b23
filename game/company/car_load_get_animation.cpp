/*
 * Drives the cut-scene truck along its route and tells the depot when to change camera and when
 * the scene is over. Start collects the route points, and Update steers toward the current one and
 * advances currentWaypoint. Once that index reaches the end of the list, a single delayed
 * FinishAnimation reports to DepoManager. An empty route counts as finished on the first Update.
 */
#include "game/company/car_load_get_animation.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/company/depo_manager.h"

namespace game {
using namespace engine;

void CarLoadGetAnimation::Start() {
    Transform* parent = waypointParent.get();
    if (parent == nullptr) {
        Debug::LogOnce("CarLoadGetAnimation:noRoute", LogLevel::Warning,
                       "cut-scene truck '" + gameObject()->name + "' has no route; it ends where it starts");
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) waypoints.emplace_back(parent->GetChild(i));
}

void CarLoadGetAnimation::Update() {
    const int count = static_cast<int>(waypoints.size());
    if (currentWaypoint >= count) {
        // Update keeps reaching this branch after the last point; without the flag every frame
        // would schedule another FinishAnimation.
        if (!isFinished) {
            isFinished = true;
            Invoke(&CarLoadGetAnimation::FinishAnimation, kFinishDelay);
        }
        Debug::Log("Yol tamamlandı!");
        return;
    }
    const float dt = Time::deltaTime();
    const size_t turned = std::min<size_t>(4, wheels.size());
    for (size_t i = 0; i < turned; ++i)
        if (GameObject* wheel = wheels[i].get())
            wheel->transform()->Rotate(Vector3(kWheelDegreesPerSecond * dt, 0.0f, 0.0f));

    Transform* self = transform();
    Transform* target = waypoints[static_cast<size_t>(currentWaypoint)].get();
    if (target == nullptr) {  // a route point removed while the scene runs: go on to the next
        ++currentWaypoint;
        return;
    }
    const Vector3 toTarget = target->position() - self->position();
    const float distance = vec3::Magnitude(toTarget);
    // With nowhere to look (on the point itself) the truck keeps its heading.
    if (distance > 1e-5f) {
        const Quaternion look = quat::LookRotation(toTarget * (1.0f / distance), vec3::up, self->rotation());
        // The factor grows with frame time: at the default 5 and a 0.02 s frame it is 0.1, so the
        // truck closes a tenth of the remaining turn and follows a curve.
        self->SetRotation(quat::Lerp(self->rotation(), look, rotationSpeed * dt));
    }
    if (distance < minDistance) ++currentWaypoint;
    // The move follows the truck's own heading, not the straight line to the point, so it swings
    // wide in turns. A very small minDistance could leave it circling a point it never reaches.
    self->SetPosition(self->position() + self->forward() * (speed * dt));
}

void CarLoadGetAnimation::FinishAnimation() {
    DepoManager* depot = DepoManager::instance.get();
    if (depot == nullptr) {
        Debug::LogOnce("CarLoadGetAnimation:noDepot", LogLevel::Error,
                       "cut-scene: the scene has no DepoManager to end the cut-scene");
        return;
    }
    depot->GetLoadAnimationComplete();
}

void CarGetAnimationCollision::OnTriggerEnter(Collider* other) {
    if (other == nullptr || other->gameObject() == nullptr || !other->gameObject()->CompareTag("GetLoadCar"))
        return;
    // A destroyed object can still get a contact before it is removed; this keeps the camera
    // change from being reported twice.
    if (IsMarkedForDestroy() || gameObject()->IsMarkedForDestroy()) return;
    if (DepoManager* depot = DepoManager::instance.get()) depot->GetLoadAnimationChangeCamera();
    Destroy(gameObject());
}

}  // namespace game
