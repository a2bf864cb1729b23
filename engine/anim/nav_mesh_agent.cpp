/*
 * Moves an object in a straight line toward one stored destination. Update passes the engine's
 * frame time to Step, which works out distance and heading afresh from the transform's position,
 * so a moved object simply steers from where it now is.
 */
#include "engine/anim/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    hasPath_ = true;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    return hasPath_ ? vec3::Distance(transform()->position(), destination_) : 0.0f;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3(0.0f);
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position);
    ResetPath();
    return true;
}

void NavMeshAgent::Step(float dt) {
    if (dt <= 0.0f) return;
    Vector3 pos = transform()->position();
    Vector3 to = destination_ - pos;
    float dist = vec3::Magnitude(to);
    float left = dist - std::max(0.0f, stoppingDistance);
    // Arriving does not clear hasPath_, so an agent pushed away later sets off again.
    if (!hasPath_ || isStopped || left <= 1e-4f) {
        currentSpeed_ = 0.0f;
        velocity_ = Vector3(0.0f);
        return;
    }
    // With acceleration 8 and 0.25 m left, the cap is sqrt(2 * 8 * 0.25) = 2 m/s.
    float target = speed;
    // Braking: no faster than what still lets the agent stop by the stopping distance.
    if (autoBraking && acceleration > 0.0f) target = std::min(target, std::sqrt(2.0f * acceleration * left));
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, target, std::max(acceleration, 1e-3f) * dt);
    // Capping the step at the distance left keeps a long frame from overshooting.
    float step = std::min(currentSpeed_ * dt, left);
    // dist cannot be zero here, because left is above 1e-4 and never exceeds dist.
    Vector3 dir = to / dist;
    velocity_ = dir * (step / dt);
    if (updatePosition) transform()->SetPosition(pos + dir * step);
    Vector3 flat(dir.x, 0.0f, dir.z);
    if (updateRotation && vec3::SqrMagnitude(flat) > 1e-8f) {
        Quaternion look = quat::LookRotation(flat, vec3::up, transform()->rotation());
        transform()->SetRotation(quat::RotateTowards(transform()->rotation(), look, angularSpeed * dt));
    }
}

void NavMeshAgent::Update() {
    if (Engine* e = Engine::current()) Step(e->deltaTime());
}

}  // namespace engine
