#pragma once
// NavMeshAgent: moves its object to a destination. Without a navigation mesh the path is the straight
// line to the destination: the agent speeds up to `speed`, turns toward where it goes at
// `angularSpeed`, and stops `stoppingDistance` short of the destination (slowing down before it when
// autoBraking is on). remainingDistance is the straight-line distance left.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;             // metres per second
    float angularSpeed = 120.0f;    // degrees per second
    float acceleration = 8.0f;      // metres per second squared
    float stoppingDistance = 0.0f;  // metres
    bool autoBraking = true;
    bool isStopped = false;  // holds the agent where it is, keeping its destination
    bool updatePosition = true;
    bool updateRotation = true;

    // Always succeeds (every point is reachable in a straight line).
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    float remainingDistance() const;
    const Vector3& velocity() const { return velocity_; }
    void ResetPath();
    // Moves the agent to `position` at once, dropping its path.
    bool Warp(const Vector3& position);

    void Update() override;
    // One steering step of `seconds` (the frame runs it in Update).
    void Step(float seconds);

private:
    Vector3 destination_{0.0f};
    Vector3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    bool hasPath_ = false;
};

}  // namespace engine
