// Ray, sweep and overlap queries. Every query first brings the world up to date (PrepareQuery) and
// filters what Bullet finds through the same rules: layer mask, the trigger setting, and never a
// collider that holds the query's origin.
#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_internal.h"

namespace engine {
namespace physics_detail {
namespace {

// `proxy` stays null until a hit is accepted, and callers read that as a miss. `fraction` is the
// share of the sweep travelled, from 0 at the start to 1 at the end, not a distance.
struct QueryHit {
    ColliderProxy* proxy = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    float fraction = 1.0f;
};

// Turns a caller's direction into a unit vector, so its length never affects how far a query
// reaches: (0, 0, 5) becomes (0, 0, 1). On false, `unit` is left as it was and the query must
// stop. `what` is part of the log key, so each kind of query gives its own warning once.
bool UsableDirection(const Vector3& direction, const char* what, Vector3& unit) {
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is rejected too: NaN > 1e-8 is false.
    if (!(len > 1e-8f) || !std::isfinite(len)) {
        Debug::LogOnce(
            std::string("Physics.query-direction:") + what, LogLevel::Warning,
            std::string("Physics::") + what + ": the direction is zero or not finite; nothing is hit");
        return false;
    }
    unit = direction / len;
    return true;
}

// Caps the reach at kMaxQueryDistance, which also makes an infinite distance usable. NaN becomes 0
// and negative values pass through unchanged; callers refuse both with their `len > 0` test.
float QueryLength(float maxDistance) {
    if (std::isnan(maxDistance)) return 0.0f;
    return std::min(maxDistance, Physics::kMaxQueryDistance);
}

// Quick reject by object before Bullet tests the shape: wrong layer or an unwanted trigger. Compound
// bodies hold colliders of several layers, so they are checked per child in addSingleResult.
bool ObjectMayPass(const Impl& impl, const btCollisionObject* o, const btCollisionObject* exclude, int mask,
                   QueryTriggerInteraction q) {
    if (o == exclude) return false;
    // The tag must be checked before the cast, because the user pointer is a ColliderProxy only
    // under kTagCollider.
    if (o->getUserIndex() == kTagCollider)
        return impl.PassesQuery(*static_cast<const ColliderProxy*>(o->getUserPointer()), mask, q);
    // Bodies pass without a look at layers or triggers; untagged objects are dropped.
    return o->getUserIndex() == kTagBody;
}

// Keeps the closest acceptable hit of a convex sweep. Bullet calls needsCollision for each object
// whose box the sweep meets, then addSingleResult for each shape hit. The fields with defaults are
// options that the caller sets before the sweep: SweepSolid uses `direction` and `skipTriggers`,
// SphereCast uses `skipStartOverlap`.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const Impl& i, const btVector3& f, int m, QueryTriggerInteraction q,
                   const btCollisionObject* ex)
        : impl(i), from(f), mask(m), triggers(q), exclude(ex) {}
    // Replaces Bullet's own group and mask test, so only the rules in ObjectMayPass decide.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ObjectMayPass(impl, static_cast<const btCollisionObject*>(proxy->m_clientObject), exclude,
                             mask, triggers);
    }
    // A rejected hit returns the unchanged closest fraction, so it neither shortens the sweep nor
    // hides a collider behind it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // For a compound body Bullet reports the child's index in m_triangleIndex. A plain shape
        // has no shape info, and -1 stands for "no child".
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* cp = impl.Resolve(r.m_hitCollisionObject, child);
        // The full filter runs here for the resolved collider, since ObjectMayPass let whole
        // bodies through: one child may be on a wanted layer while its neighbour is not.
        if (cp == nullptr || !impl.PassesQuery(*cp, mask, triggers)) return m_closestHitFraction;
        if (skipTriggers && cp->trigger) return m_closestHitFraction;
        if (impl.ContainsPoint(*cp, from)) return m_closestHitFraction;
        // Bullet may give the normal in the hit object's frame; it has to be in world space before
        // it is compared with `direction` or handed out.
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        n.safeNormalize();
        // Surfaces the sweep slides along or moves away from do not stop it.
        if (direction.length2() > 0 && n.dot(direction) > -1e-4f) return m_closestHitFraction;
        // A fraction of 0 means the shape already touched this collider where the sweep began.
        if (skipStartOverlap && r.m_hitFraction <= 0) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            best.proxy = cp;
            best.fraction = r.m_hitFraction;
            best.point = r.m_hitPointLocal;
            best.normal = n;
        }
        return m_closestHitFraction;
    }
    const Impl& impl;
    btVector3 from;
    // The whole displacement, not a unit vector, so its dot product with a normal is the metres
    // moved into or out of that surface. Left at zero, it switches the sliding test off.
    btVector3 direction{0, 0, 0};
    int mask;
    QueryTriggerInteraction triggers;
    const btCollisionObject* exclude;
    bool skipTriggers = false;
    bool skipStartOverlap = false;
    QueryHit best;
};

// Shared by rays and sweeps, so both fill a hit the same way. A collider owned by a body reports
// the body's transform, while a static collider or a character reports its own.
// RaycastHit::gameObject() follows from that choice.
RaycastHit MakeHit(const ColliderProxy* cp, const btVector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.collider = cp->collider;
    hit.rigidbody = cp->body ? cp->body->rb : nullptr;
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : hit.collider->transform();
    hit.point = FromBt(point);
    hit.normal = FromBt(normal);
    hit.distance = distance;
    return hit;
}

// `length` must be the distance the sweep was given: a fraction of 0.25 over 8 m is a hit at 2 m.
RaycastHit SweepToHit(const QueryHit& h, float length) {
    return MakeHit(h.proxy, h.point, h.normal, h.fraction * length);
}

}  // namespace

RaycastHit ToHit(const RayHit& h) {
    return MakeHit(h.proxy, h.point, h.normal, h.distance);
}

namespace {}  // namespace

// Used by CharacterController: the closest solid the capsule would touch moving from `from` to `to`.
bool SweepSolid(Impl& impl, const btConvexShape* shape, const btTransform& from, const btTransform& to,
                const btCollisionObject* exclude, int mask, float& fraction, btVector3& normal,
                ColliderProxy*& hit) {
    // Contacts at fraction 0 still count here, since skipStartOverlap stays false: a capsule
    // pressed against a wall is stopped at once when it moves into it. PrepareQuery is not called,
    // so the sweep sees the world as Bullet currently holds it.
    SweepCollector cb(impl, from.getOrigin(), mask, QueryTriggerInteraction::Ignore, exclude);
    cb.direction = to.getOrigin() - from.getOrigin();
    cb.skipTriggers = true;
    impl.world.convexSweepTest(shape, from, to, cb, 0.0f);
    // The three outputs are written only on a hit; after a false return they still hold the
    // caller's values.
    if (cb.best.proxy == nullptr) return false;
    fraction = cb.best.fraction;
    normal = cb.best.normal;
    hit = cb.best.proxy;
    return true;
}

// Used by CharacterController: how far to push `object` out of the solids it overlaps.
btVector3 PenetrationPush(Impl& impl, btCollisionObject* object, int mask) {
    // Gathers one push from all contact points. Bullet runs the contact test on the spot and moves
    // nothing; applying the push is left to the caller.
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(Impl& i, btCollisionObject* s, int m) : impl(i), self(s), mask(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return o != self && ObjectMayPass(impl, o, self, mask, QueryTriggerInteraction::Ignore);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet may pass the object as either side of the pair, so the other side, its child
            // index and the sign of the normal all depend on this test.
            const bool selfIs0 = w0->getCollisionObject() == self;
            const btCollisionObject* other = selfIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
            ColliderProxy* p = impl.Resolve(other, selfIs0 ? index1 : index0);
            // A negative distance is the overlap depth. Points that merely touch, at distance 0,
            // give no push.
            if (p == nullptr || p->trigger || cp.getDistance() >= 0) return 0;
            // normalOnB points from B toward A; push self away from the other.
            btVector3 n = selfIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            // Sunk 0.03 m into a floor with normal (0, 1, 0), the distance is -0.03 and the push
            // wanted is (0, 0.03, 0).
            const btVector3 want = n * -cp.getDistance();
            // Each axis keeps the largest push in a direction instead of a sum. Two floor contacts
            // 0.02 and 0.03 m deep lift the object by 0.03, not 0.05, so many points on one
            // surface do not throw it off.
            for (int a = 0; a < 3; ++a) {
                if (want[a] > push[a] && want[a] > 0) push[a] = want[a];
                if (want[a] < push[a] && want[a] < 0) push[a] = want[a];
            }
            return 0;
        }
        Impl& impl;
        btCollisionObject* self;
        int mask;
        btVector3 push{0, 0, 0};
    };
    Callback cb(impl, object, mask);
    impl.world.contactTest(object, cb);
    return cb.push;
}

}  // namespace physics_detail

using physics_detail::FromBt;
using physics_detail::Impl;
using physics_detail::ToBt;

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!physics_detail::UsableDirection(direction, "Raycast", unit)) return false;
    const float len = physics_detail::QueryLength(maxDistance);
    if (!(len > 0.0f)) return false;
    Impl& w = *impl_;
    // Runs after the arguments are checked, so a refused query costs no sync, and before the cast,
    // so pending rebuilds are in the world.
    w.PrepareQuery();
    physics_detail::RayHit best;
    const bool any = physics_detail::CastRay(
        w, ToBt(origin), ToBt(unit), len,
        [&](const physics_detail::ColliderProxy& cp) { return w.PassesQuery(cp, layerMask, triggers); }, best,
        nullptr);
    // `hit` is written only when something was hit; pass null for a plain yes or no.
    if (any && hit != nullptr) *hit = physics_detail::ToHit(best);
    return any;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    Vector3 unit;
    if (!physics_detail::UsableDirection(direction, "RaycastAll", unit)) return out;
    const float len = physics_detail::QueryLength(maxDistance);
    if (!(len > 0.0f)) return out;
    Impl& w = *impl_;
    w.PrepareQuery();
    // CastRay needs somewhere to put the nearest hit, but only the full list is used here.
    physics_detail::RayHit best;
    std::vector<physics_detail::RayHit> hits;
    physics_detail::CastRay(
        w, ToBt(origin), ToBt(unit), len,
        [&](const physics_detail::ColliderProxy& cp) { return w.PassesQuery(cp, layerMask, triggers); }, best,
        &hits);
    // Nearest first. Equal distances fall back to registration order, so the result does not
    // depend on the order in which the broadphase found the colliders.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.proxy->id < b.proxy->id;
    });
    for (const auto& h : hits) out.push_back(physics_detail::ToHit(h));
    return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!physics_detail::UsableDirection(direction, "SphereCast", unit)) return false;
    const float len = physics_detail::QueryLength(maxDistance);
    if (!(len > 0.0f) || !(radius > 0.0f)) return false;
    Impl& w = *impl_;
    w.PrepareQuery();
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    // Both ends keep the identity rotation, so the sphere only translates and the hit distance is
    // how far its centre travels, not the distance from the origin to the contact point.
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * len));
    physics_detail::SweepCollector cb(w, from.getOrigin(), layerMask, triggers, nullptr);
    // Colliders the sphere already touches at its start are left out, even when they do not hold
    // its centre.
    cb.skipStartOverlap = true;
    w.world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (cb.best.proxy == nullptr) return false;
    if (hit != nullptr) *hit = physics_detail::SweepToHit(cb.best, len);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius > 0.0f)) return out;
    Impl& w = *impl_;
    w.PrepareQuery();
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world. It only lends the contact test a shape
    // and a position, and `sphere` must outlive it because it keeps a raw pointer to the shape.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    struct Callback final : btCollisionWorld::ContactResultCallback {
        Callback(Impl& i, btCollisionObject* p, int m, QueryTriggerInteraction q)
            : impl(i), probe(p), mask(m), triggers(q) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return physics_detail::ObjectMayPass(
                impl, static_cast<const btCollisionObject*>(proxy->m_clientObject), probe, mask, triggers);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Exact touching, at distance 0, counts as an overlap.
            if (cp.getDistance() > 0) return 0;
            const bool probeIs0 = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
            physics_detail::ColliderProxy* p = impl.Resolve(other, probeIs0 ? index1 : index0);
            // The filter is repeated per collider because a body's children can differ in layer.
            // One collider can yield several contact points, so it is added only if not already
            // found.
            if (p != nullptr && impl.PassesQuery(*p, mask, triggers) &&
                std::find(found.begin(), found.end(), p) == found.end()) {
                found.push_back(p);
            }
            return 0;
        }
        Impl& impl;
        btCollisionObject* probe;
        int mask;
        QueryTriggerInteraction triggers;
        std::vector<physics_detail::ColliderProxy*> found;
    };
    Callback cb(w, &probe, layerMask, triggers);
    w.world.contactTest(&probe, cb);
    // Registration order, so the same scene gives the same list whatever order Bullet reported the
    // contacts in.
    std::sort(cb.found.begin(), cb.found.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    for (auto* p : cb.found) out.push_back(p->collider);
    return out;
}

// ================================================================================================
// Physics facade
// ================================================================================================

PhysicsWorld* Physics::world() {
    Engine* e = Engine::current();
    if (e == nullptr) {
        Debug::LogOnce("Physics.noengine", LogLevel::Error,
                       "Physics: no engine is running; physics does nothing");
        return nullptr;
    }
    if (PhysicsWorld* w = e->GetModule<PhysicsWorld>()) return w;
    return e->AddModule(std::make_unique<PhysicsWorld>());
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = world();
    // Without an engine the getters answer with the same defaults a new Impl starts with, here
    // 9.81 m/s² downward. The setters do nothing in that case, and the value is not kept for
    // later.
    return w ? w->gravity() : Vector3(0.0f, -9.81f, 0.0f);
}
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = world()) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = world();
    return w ? w->queriesHitTriggers() : true;
}
void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* w = world()) w->SetQueriesHitTriggers(value);
}
bool Physics::autoSyncTransforms() {
    PhysicsWorld* w = world();
    return w ? w->autoSyncTransforms() : true;
}
void Physics::SetAutoSyncTransforms(bool value) {
    if (PhysicsWorld* w = world()) w->SetAutoSyncTransforms(value);
}
void Physics::SyncTransforms() {
    if (PhysicsWorld* w = world()) w->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    return w != nullptr && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // Cleared first because the world writes only on a hit; otherwise a reused `hit` would still
    // show the previous result after a miss.
    hit = RaycastHit();
    PhysicsWorld* w = world();
    return w != nullptr && w->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    if (hit != nullptr) *hit = RaycastHit();
    PhysicsWorld* w = world();
    // The segment's length becomes the ray's limit, so nothing beyond `end` is hit. From (0, 0, 0)
    // to (0, 3, 4) that is 5 m along (0, 0.6, 0.8), with Raycast doing the normalising.
    const float len = glm::length(end - start);
    // Equal points return false here, before Raycast could warn about a zero direction.
    if (w == nullptr || !(len > 0.0f)) return false;
    return w->Raycast(start, end - start, hit, len, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    hit = RaycastHit();
    PhysicsWorld* w = world();
    return w != nullptr && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* w = world();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Builds and sorts the complete overlap list just to see whether it is empty, so it costs as
    // much as OverlapSphere.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

// Null for a cleared hit, which has no transform. For a collider on a body this is the body's
// object, which may not be the one holding the collider.
GameObject* RaycastHit::gameObject() const {
    return transform ? transform->gameObject() : nullptr;
}

}  // namespace engine
