#pragma once
// Private to engine/physics: the Bullet side of the world and the records that tie each component to
// its Bullet objects. Nothing outside engine/physics includes this (or Bullet).
//
// Ownership: the world's Impl owns every record and Bullet object. A component holds a raw pointer to
// its record while it is registered (OnEnable..OnDisable); the record holds a raw pointer back. A record
// is freed only when its component unregisters, so neither pointer ever dangles.
//
// Structural changes (a collider added to a body, a shape resized, a body switched to kinematic) take
// the affected Bullet objects out of the world at once and put them back, rebuilt, at the next Flush.
// Flush runs before every step and every query, so Bullet never sees a half-built object.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics_detail {

// ---- conversions ----
inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform MakeBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

enum class Kind : uint8_t { Static, Kinematic, Dynamic };
// btCollisionObject user index: what its user pointer points at.
enum ObjectTag : int { kTagNone = 0, kTagBody = 1, kTagCollider = 2 };

struct BodyProxy;

// The shape as built, kept for exact point tests (rays never hit a collider holding their origin) and
// for the debug overlay.
struct BuiltShape {
    ColliderGeometry::Kind kind = ColliderGeometry::Kind::Box;
    Vector3 halfExtents{0.5f};
    float radius = 0.5f;
    float halfSegment = 0.0f;  // capsule: half the distance between the cap centres
    int axis = 1;
    float volume = 1.0f;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    // The collider's own transform at hand: each step looks at every static collider's for a move,
    // and going through the component and its object costs more than the look itself.
    Transform* transform = nullptr;
    uint32_t id = 0;  // registration order: pair keys and dispatch order
    bool trigger = false;
    bool character = false;
    BodyProxy* body = nullptr;  // owner, or null: static (characters never have one)
    std::unique_ptr<btCollisionShape> shape;
    BuiltShape built;
    // Own Bullet object: static colliders, triggers (also on bodies) and characters. Solid colliders
    // of a body are children of its compound instead.
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    int childIndex = -1;    // in body->compound
    btTransform local;      // on a body: collider frame relative to the body object's frame
    uint64_t seenPose = 0;  // transform poseVersion last copied into `object`
    bool shapeDirty = true;
    bool needsObject() const { return trigger || character || body == nullptr; }
};

struct WheelProxy {
    WheelCollider* wheel = nullptr;
    uint32_t id = 0;
    BodyProxy* body = nullptr;
    int index = -1;  // in body->vehicle
    // Filled by the raycaster for the last step.
    ColliderProxy* ground = nullptr;
    // The tyre's inputs for this step, from the component (PushWheelInputs): the drive force at the
    // contact and the most force the brake can take off the wheel's rolling, both N.
    float driveForce = 0.0f;
    float brakeForce = 0.0f;
    // The tyre's impulses of the last step (N·s), forward and sideways: the next step's solve starts
    // from them, so a standing vehicle's holding forces are found again at once.
    btScalar forwardImpulse = 0;
    btScalar sideImpulse = 0;
    bool locked = false;  // braked and sliding: the wheel does not turn
    btScalar spinBefore = 0;
};

class VehicleRaycaster;
class VehicleAction;

struct BodyProxy {
    Rigidbody* rb = nullptr;
    uint32_t id = 0;
    Kind kind = Kind::Dynamic;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;  // the compound's only child while it has no solid
    std::vector<ColliderProxy*> solids;          // compound children, in order
    std::vector<ColliderProxy*> triggers;
    std::vector<WheelProxy*> wheels;
    std::unique_ptr<VehicleRaycaster> raycaster;
    std::unique_ptr<VehicleAction> vehicle;
    Vector3 com{0.0f};  // centre of mass in the object's frame
    bool inWorld = false;
    bool dirty = true;         // out of the world until the next Flush rebuilds it
    uint64_t writtenPose = 0;  // transform poseVersion right after physics last wrote or read it
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition{0.0f};
    Quaternion moveRotation{1, 0, 0, 0};
    btVector3 preStepLinear{0, 0, 0}, preStepAngular{0, 0, 0};
    int depth = 0;  // hierarchy depth: parents are written back before children
    std::vector<uint32_t> joints;

    // The object's pose from the Bullet body (whose frame sits at the centre of mass).
    btTransform ObjectFrame() const {
        btTransform t = body->getWorldTransform();
        t.setOrigin(t.getOrigin() - t.getBasis() * ToBt(com));
        return t;
    }
};

// The wheels' rays: they skip the vehicle's own body and every trigger, and record what each wheel hit.
class VehicleRaycaster final : public btVehicleRaycaster {
public:
    VehicleRaycaster(struct Impl* impl, BodyProxy* body) : impl_(impl), body_(body) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    size_t next = 0;  // index of the wheel whose ray comes next
    // Everything whose broadphase box meets the box around all the wheels' rays, gathered once per step.
    std::vector<const btCollisionObject*> candidates;

private:
    struct Impl* impl_;
    BodyProxy* body_;
};

// One wheel on the ground during the tyre solve (wheel_friction.cpp).
struct TyreContact {
    WheelProxy* proxy = nullptr;
    btVector3 at;              // contact point relative to the centre of mass, metres
    btVector3 sideAt;          // where the side force acts (a lowered roll arm, see rollInfluence)
    btVector3 forward, side;   // unit, in the ground plane
    btScalar forwardMass = 0;  // the body's effective mass at the contact along each, kg
    btScalar sideMass = 0;
    btVector3 forwardTurn, sideTurn;  // angular velocity change per N·s along each, rad/s
    btScalar grip = 0;                // most impulse the tyre can carry this step, N·s
    btScalar brake = 0;               // most impulse the brake can take this step, N·s (0: not braked)
    btScalar drive = 0;               // drive impulse this step, N·s
    btScalar jx = 0, jy = 0;          // accumulated impulses, forward and sideways, N·s
};

// Bullet's raycast vehicle for the suspension; the tyre forces are ours (wheel_friction.cpp): Bullet
// limits drive and brake by grip only while a wheel also has side force, and its impulses stop
// a standing vehicle only after gravity has already moved it, so parked vehicles crept downhill.
class VehicleAction final : public btRaycastVehicle {
public:
    VehicleAction(const btVehicleTuning& tuning, btRigidBody* chassis, VehicleRaycaster* raycaster,
                  struct Impl* impl, BodyProxy* body)
        : btRaycastVehicle(tuning, chassis, raycaster), raycaster_(raycaster), impl_(impl), body_(body) {}
    void updateVehicle(btScalar step) override;
    void updateFriction(btScalar step) override;

private:
    VehicleRaycaster* raycaster_;
    struct Impl* impl_;
    BodyProxy* body_;
    std::vector<TyreContact> tyres_;  // this step's wheels on the ground (kept to reuse its memory)
};

struct JointRecord {
    uint32_t id = 0;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
    Vector3 anchorA{0.0f}, anchorB{0.0f};  // in each object's frame
    // The joint's axes in each object's frame (a fifth wheel's limits are about them).
    Quaternion axesA{1, 0, 0, 0}, axesB{1, 0, 0, 0};
    bool fifthWheel = false;  // else a ball joint
    bool collide = false;     // the two bodies collide with each other
    std::unique_ptr<btTypedConstraint> constraint;
    // What the joint did to each body in the last step; the tyres hold against it (wheel_friction.cpp).
    btJointFeedback feedback;
    bool inWorld = false;
};

// Decides which broadphase pairs Bullet looks at closely (see Impl::WantsPair).
struct PairFilter final : public btOverlapFilterCallback {
    explicit PairFilter(struct Impl* owner) : impl(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    struct Impl* impl;
};

struct RawContact {
    btVector3 point;
    btVector3 normalOnB;  // points from B toward A
    float separation;
};

// One contact point as read from Bullet, before points are grouped into pairs.
struct RawContactPoint {
    uint64_t key;
    ColliderProxy* a;
    ColliderProxy* b;
    bool trigger;
    RawContact contact;
};

struct PairRecord {
    uint64_t key = 0;            // (smaller id << 32) | larger id
    ColliderProxy* a = nullptr;  // the smaller id
    ColliderProxy* b = nullptr;
    bool trigger = false;
    // Its Enter has been delivered: only then does losing the pair send an Exit.
    bool entered = false;
    uint32_t firstContact = 0, contactCount = 0;
};

enum class Phase : uint8_t { Enter, Stay, Exit };

// One callback pair waiting to be delivered. Everything is held by weak handle: a callback earlier in
// the queue may disable or destroy what a later entry names.
struct PendingEvent {
    Phase phase = Phase::Enter;
    bool trigger = false;
    bool checkLive = false;  // Enter/Stay: skip if the pair stopped existing since it was queued
    uint64_t key = 0;
    WeakRef collider[2];
    WeakRef body[2];  // the sides' Rigidbody components (may be empty)
    uint32_t firstContact = 0, contactCount = 0;
    Vector3 relativeVelocity{0.0f};  // side 0 minus side 1
};

struct Impl {
    explicit Impl(PhysicsWorld* owner);
    ~Impl();

    PhysicsWorld* owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter{this};

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool autoSyncTransforms = true;
    // Transform::anyPoseChangeCount() when queries last copied transforms in; while it holds, a
    // query has nothing to copy (every car of a fixed step casts a ray against the same world).
    uint64_t queriesSyncedAt = 0;
    bool queriesSynced = false;
    int64_t steps = 0;

    uint32_t nextId = 1;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;  // registration order
    std::vector<std::unique_ptr<BodyProxy>> bodies;         // registration order
    std::vector<std::unique_ptr<WheelProxy>> wheels;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::unordered_map<const GameObject*, BodyProxy*> bodyByObject;
    std::vector<BodyProxy*> writeOrder;  // bodies sorted parents first
    bool ownersDirty = false;            // a body or collider came or went: owners must be worked out again
    bool anyDirty = false;               // something waits for Flush
    bool aabbsStale = false;  // bodies moved in the last step; broadphase boxes lag until refreshed

    // Events.
    std::vector<PairRecord> pairs;  // live pairs of the last step, sorted by key
    std::vector<PairRecord> scratchPairs;
    std::vector<RawContact> contacts;  // contact points of the last step
    std::vector<PendingEvent> queue;
    bool dispatching = false;
    // Per delivery run: each object's behaviours that may listen (the physics components themselves
    // never do), found once instead of once per call.
    std::unordered_map<const GameObject*, std::vector<WeakRef>> receiverCache;
    std::unordered_set<const void*> ownComponents;  // every registered collider, body and wheel
    std::vector<RawContactPoint> scratchPoints;

    // ---- registration (physics_world.cpp) ----
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c, bool kindChanged);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodyChanged(BodyProxy* bp);  // rebuild at the next Flush
    void AddWheel(WheelCollider* w);
    void RemoveWheel(WheelCollider* w);
    void WheelChanged(WheelCollider* w);

    // ---- structure and sync (physics_world.cpp) ----
    void Flush();
    void ResolveOwners();
    void BuildShape(ColliderProxy& cp);
    void DetachBody(BodyProxy& bp);
    void AttachBody(BodyProxy& bp);
    void BuildVehicle(BodyProxy& bp);
    void RemoveObject(ColliderProxy& cp);
    void AddObject(ColliderProxy& cp);
    void SyncObject(ColliderProxy& cp, bool force);
    void SyncBodies();
    void SyncBodyTriggers(BodyProxy& bp);
    void WriteBack();
    void PrepareQuery();
    void RefreshAabbs();
    void PushWheelInputs();
    void ReadWheels(float dt);
    void DetachJoint(JointRecord& j);
    void AttachJoint(JointRecord& j);
    void RemoveJointsOf(BodyProxy& bp);
    // Joined by any joint; with `contactOnly`, by a joint that keeps the two from colliding.
    bool Linked(const BodyProxy* a, const BodyProxy* b, bool contactOnly = false) const;
    const JointRecord* FindJoint(uint32_t id) const;
    btTransform ColliderWorldFrame(const Collider* c) const;

    // ---- pair rules ----
    static Kind KindOf(const ColliderProxy& cp);
    bool WantsPair(const btCollisionObject* a, const btCollisionObject* b) const;
    ColliderProxy* Resolve(const btCollisionObject* o, int childIndex) const;
    bool ContainsPoint(const ColliderProxy& cp, const btVector3& worldPoint) const;
    btTransform ShapeWorldFrame(const ColliderProxy& cp) const;
    bool PassesQuery(const ColliderProxy& cp, int layerMask, QueryTriggerInteraction q) const;

    // ---- events (physics_events.cpp) ----
    void CollectPairs();
    void DiffAndQueue();
    void QueueExitsFor(ColliderProxy& cp);
    void DispatchQueue();
    void Deliver(const PendingEvent& e, int side, Collider* self, Collider* other);
    const std::vector<WeakRef>& ReceiversOf(const GameObject* go);
    PairRecord* FindPair(uint64_t key);
};

// Reaches the private members of the physics components and of PhysicsWorld.
struct Access {
    static Impl* ImplOf(PhysicsWorld* w) { return w->impl_.get(); }
    static PhysicsWorld*& World(Collider* c) { return c->world_; }
    static ColliderProxy*& Proxy(Collider* c) { return c->proxy_; }
    static ColliderProxy* Proxy(const Collider* c) { return c->proxy_; }
    static bool IsCharacter(const Collider* c) { return c->isCharacter(); }
    static PhysicsWorld*& World(Rigidbody* r) { return r->world_; }
    static BodyProxy*& Proxy(Rigidbody* r) { return r->proxy_; }
    static BodyProxy* Proxy(const Rigidbody* r) { return r->proxy_; }
    static PhysicsWorld*& World(WheelCollider* w) { return w->world_; }
    static WheelProxy*& Proxy(WheelCollider* w) { return w->proxy_; }
    static WheelProxy* Proxy(const WheelCollider* w) { return w->proxy_; }

    // Rigidbody state the world reads when it creates the Bullet body, and writes back when it goes.
    static Vector3& StoredVelocity(Rigidbody* r) { return r->velocity_; }
    static Vector3& StoredAngularVelocity(Rigidbody* r) { return r->angularVelocity_; }
    static Vector3& PendingForce(Rigidbody* r) { return r->pendingForce_; }
    static Vector3& PendingTorque(Rigidbody* r) { return r->pendingTorque_; }
    static bool CustomCenterOfMass(const Rigidbody* r) { return r->customCenterOfMass_; }
    static const Vector3& CenterOfMassSetting(const Rigidbody* r) { return r->centerOfMass_; }

    // Wheel state the world fills after each step.
    static void SetWheelState(WheelCollider* w, bool grounded, float rpm, float suspensionLength,
                              float spinDegrees, const WheelHit& hit) {
        w->grounded_ = grounded;
        w->rpm_ = rpm;
        w->suspensionLength_ = suspensionLength;
        w->spinDegrees_ = spinDegrees;
        w->hit_ = hit;
        w->hitCollider_ = WeakRef(hit.collider);
    }
};

// An exact ray hit on one collider.
struct RayHit {
    ColliderProxy* proxy = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    float distance = 0.0f;  // metres from the origin
};

// Casts a ray (unit `dir`, `length` metres) against every collider `accept` lets through, with exact
// box, sphere and capsule tests (Bullet's general ray test drifts by centimetres on large shapes).
// Colliders holding the origin are skipped. Fills `best` with the nearest hit and, when `all` is given,
// adds every hit to it. True when anything was hit. (physics_raycast.cpp)
bool CastRay(Impl& impl, const btVector3& from, const btVector3& dir, float length,
             const std::function<bool(const ColliderProxy&)>& accept, RayHit& best, std::vector<RayHit>* all);
// The same test against a list of candidate objects found beforehand (CollectCandidates: every object
// whose broadphase box overlaps a box), so a vehicle asks the broadphase once for all its wheels.
bool CastRayAmong(Impl& impl, const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                  const btVector3& dir, float length, const std::function<bool(const ColliderProxy&)>& accept,
                  RayHit& best, std::vector<RayHit>* all);
void CollectCandidates(Impl& impl, const btVector3& boxMin, const btVector3& boxMax,
                       std::vector<const btCollisionObject*>& out);
RaycastHit ToHit(const RayHit& hit);

// CharacterController's queries (physics_queries.cpp): the closest solid a shape touches moving from
// `from` to `to` (surfaces it slides along or leaves are ignored), and the push out of the solids an
// object overlaps.
bool SweepSolid(Impl& impl, const btConvexShape* shape, const btTransform& from, const btTransform& to,
                const btCollisionObject* exclude, int mask, float& fraction, btVector3& normal,
                ColliderProxy*& hit);
btVector3 PenetrationPush(Impl& impl, btCollisionObject* object, int mask);

// Bullet's linear and angular damping (fraction lost per second) for a drag rate in 1/s.
float DampingFor(float dragPerSecond);

}  // namespace engine::physics_detail
