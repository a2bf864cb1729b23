#pragma once
// PhysicsWorld: the engine module that owns the Bullet world for one Engine and runs it once per fixed
// step. Game code rarely touches it: colliders, bodies and wheels register themselves while enabled,
// and queries go through the Physics facade (physics.h). The first collider, body or query creates
// the world on the current engine, so a scene never has to add it.
//
// One fixed step (OnFixedStep, after every FixedUpdate):
//   1. structural changes since the last step are applied (new or changed colliders, bodies, wheels);
//   2. transforms are copied into Bullet: a body whose transform was written since physics last wrote
//      it is teleported there; MovePosition/MoveRotation targets are applied; wheel inputs are read;
//   3. Bullet steps once by the fixed delta, no substeps;
//   4. dynamic bodies are copied back to their transforms;
//   5. touching pairs are compared with the previous step and OnTrigger*/OnCollision* are called.
// docs/architecture.md ("Physics") has the callback rules in full.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collision.h"

namespace engine {

class Rigidbody;

// A fifth wheel's freedom: the plate rocks about the tractor's cross axis within ±pitchLimit, the
// trailer turns on its kingpin within ±yawLimit, and its roll against the plate is held by a spring up
// to ±rollLimit, so the tractor carries part of the trailer's roll and the two lean together. The yaw
// is the middle of the three angles, which must stay short of 90. Degrees, N·m/rad, N·m·s/rad.
struct FifthWheelSettings {
    float yawLimit = 85.0f;
    float pitchLimit = 12.0f;
    float rollLimit = 5.0f;
    float rollStiffness = 200000.0f;
    float rollDamping = 40000.0f;
};

namespace physics_detail {
struct Access;
struct Impl;
}  // namespace physics_detail

class PhysicsWorld final : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedStep(float fixedDeltaSeconds) override;

    // ---- settings ----
    Vector3 gravity() const;  // m/s², default (0, -9.81, 0)
    void SetGravity(const Vector3& g);
    // Whether queries report trigger colliders when they pass QueryTriggerInteraction::UseGlobal.
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool value);
    // When on (the default) every query first copies moved transforms into the world, so a ray sees
    // an object moved earlier in the same frame. Off, queries see the world as of the last step (and
    // whatever Physics::SyncTransforms copied since).
    bool autoSyncTransforms() const;
    void SetAutoSyncTransforms(bool value);
    int solverIterations() const;
    void SetSolverIterations(int iterations);

    // ---- queries (Physics has the documented, defaulted versions) ----
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    // Applies pending structural changes and copies moved transforms into the world now.
    void SyncTransforms();

    // ---- joints ----
    // A ball joint holding a world point of `a` to the same world point of `b` (a trailer's hitch).
    // The two bodies no longer collide or trigger each other. Returns 0 (logged) when either body is
    // not enabled. The joint goes away by itself when either body does.
    uint32_t CreateBallJoint(Rigidbody* a, Rigidbody* b, const Vector3& worldAnchor);
    // A fifth wheel coupling `trailer` to `tractor` at a world point (see FifthWheelSettings). Unlike
    // the ball joint the two bodies still collide, so a trailer swung round meets the cab. Returns 0
    // (logged) when either body is not enabled; DestroyJoint and JointExists take it like any joint.
    uint32_t CreateFifthWheel(Rigidbody* tractor, Rigidbody* trailer, const Vector3& worldAnchor,
                              const FifthWheelSettings& settings = {});
    void DestroyJoint(uint32_t joint);
    bool JointExists(uint32_t joint) const;

    // ---- inspection ----
    // Every shape with its world pose (and each wheel's ray), for the renderer's debug overlay.
    std::vector<PhysicsDebugShape> DebugShapes();
    int colliderCount() const;
    int bodyCount() const;
    int64_t stepCount() const;
    // Steps only the Bullet world, skipping this layer's sync and callbacks. Benchmarks compare it with
    // OnFixedStep to measure what the layer costs; game code never calls it.
    void StepSimulationOnly(float fixedDeltaSeconds);

private:
    friend struct physics_detail::Access;
    uint32_t CreateJoint(Rigidbody* a, Rigidbody* b, const Vector3& worldAnchor,
                         const FifthWheelSettings* fifth);
    std::unique_ptr<physics_detail::Impl> impl_;
};

}  // namespace engine
