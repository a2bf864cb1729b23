#pragma once
// Physics: the static face of the current engine's physics world, as game code calls it
// (Physics::Raycast(...)). Each call finds the PhysicsWorld on Engine::current(), creating it on first
// use; with no engine at all the queries log once and report nothing.
//
// Queries see colliders that are enabled on active objects. Directions need not be unit length; a zero
// direction is logged once and hits nothing. A ray never hits a collider that contains its origin, and
// the default ray mask leaves out layer 2 ("Ignore Raycast"). Distances are in metres.
#include <limits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct Physics {
    static constexpr int kIgnoreRaycastLayers = 1 << Layers::kIgnoreRaycast;
    static constexpr int kDefaultRaycastLayers = ~kIgnoreRaycastLayers;
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Longer rays (kInfinity included) are cut to this length, metres.
    static constexpr float kMaxQueryDistance = 100000.0f;

    // The current engine's world (created on first use), or null with no engine.
    static PhysicsWorld* world();

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool autoSyncTransforms();
    static void SetAutoSyncTransforms(bool value);
    static void SyncTransforms();

    // Whether anything solid (or a trigger, per `triggers`) lies on the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same, filling `hit` with the closest hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ray from start to end.
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray; the closest collider it would touch. Colliders containing the
    // origin are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere, in registration order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Shorthands for Layers' collision matrix.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        Layers::IgnoreLayerCollision(a, b, ignore);
    }
    static bool GetIgnoreLayerCollision(int a, int b) { return Layers::GetIgnoreLayerCollision(a, b); }
};

}  // namespace engine
