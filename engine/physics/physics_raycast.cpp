// Exact ray tests against the primitive shapes. Bullet's broadphase finds the candidates; each shape is
// then intersected analytically in its own frame, which stays exact however large the shape is.
#include <cmath>
#include <limits>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {
namespace {

// Infinity is greater than any finite distance, so the `ts < best` and `t < bestT` comparisons
// work before anything has been hit, with no separate flag.
constexpr btScalar kNoHit = std::numeric_limits<btScalar>::infinity();

// Collects the objects whose broadphase boxes the ray crosses.
struct Candidates final : btBroadphaseRayCallback {
    // Fills the three base-class fields that Bullet's tree walk reads. The two points must differ,
    // since the direction comes from normalizing their difference.
    Candidates(const btVector3& from, const btVector3& to) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis gets a huge finite inverse instead of a division by zero.
            m_rayDirectionInverse[i] =
                dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1u : 0u;
        }
        // dir has unit length, so this dot product is the ray's length: from (0,0,0) to (0,0,-8)
        // gives 8.
        m_lambda_max = dir.dot(to - from);
    }
    // Notes the object and lets the walk go on; box overlap says nothing exact yet, and
    // CastRayAmong does the real test.
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<const btCollisionObject*> objects;
};

// Ray o + t·d (local frame, d unit) against a sphere of radius r at c; the entering t, or kNoHit.
btScalar RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r) {
    const btVector3 m = o - c;
    // With d a unit vector the quadratic is t² + 2bt + cc = 0. For o = (0,0,-5), d = (0,0,1) and r
    // = 1 at the origin: b = -5, cc = 24, disc = 1, so t = 5 - 1 = 4.
    const btScalar b = m.dot(d);
    const btScalar cc = m.length2() - r * r;
    const btScalar disc = b * b - cc;
    if (disc < 0) return kNoHit;
    const btScalar t = -b - std::sqrt(disc);
    // A negative entry means that the sphere lies behind the ray or holds its origin; both count
    // as a miss.
    return t >= 0 ? t : kNoHit;
}

// The entering hit of a ray that starts outside the shape: t and the local normal.
bool RayShape(const BuiltShape& s, const btVector3& o, const btVector3& d, btScalar& t, btVector3& n) {
    switch (s.kind) {
        case ColliderGeometry::Kind::Box: {
            // Slab method: tmin is the latest entry and tmax the earliest exit over the three
            // axes. The ray is inside the box only while tmin <= tmax.
            btScalar tmin = -kNoHit, tmax = kNoHit;
            int axis = -1;
            btScalar sign = 0;
            const btVector3 h = ToBt(s.halfExtents);
            for (int a = 0; a < 3; ++a) {
                // A ray parallel to this pair of faces cannot be divided by d[a]. It stays between
                // them for its whole length or misses the box.
                if (std::fabs(d[a]) < btScalar(1e-12)) {
                    if (std::fabs(o[a]) > h[a]) return false;
                    continue;
                }
                btScalar t1 = (-h[a] - o[a]) / d[a];
                btScalar t2 = (h[a] - o[a]) / d[a];
                btScalar face = -1;  // t1 is the -h face
                // A ray running down the axis enters by the +h face. With h = 1, o = 3, d = -1: t1
                // = 4 and t2 = 2, swapped so that entry is 2 with sign +1.
                if (t1 > t2) {
                    std::swap(t1, t2);
                    face = 1;
                }
                // The strict comparison lets the lower axis keep the normal when the ray meets an
                // edge exactly.
                if (t1 > tmin) {
                    tmin = t1;
                    axis = a;
                    sign = face;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            if (axis < 0 || tmin < 0) return false;
            t = tmin;
            n = btVector3(0, 0, 0);
            n[axis] = sign;
            return true;
        }
        case ColliderGeometry::Kind::Sphere: {
            t = RaySphere(o, d, btVector3(0, 0, 0), s.radius);
            if (t == kNoHit) return false;
            n = (o + d * t) / s.radius;
            return true;
        }
        case ColliderGeometry::Kind::Capsule: {
            const int k = s.axis;
            const btScalar r = s.radius, hs = s.halfSegment;
            btScalar best = kNoHit;
            btVector3 bestN(0, 0, 0);
            // The side: an infinite cylinder about the axis, kept where it lies between the caps.
            btVector3 o2 = o, d2 = d;
            // Dropping the axis component leaves a 2D ray against a circle. d2 is no longer a unit
            // vector, so the quadratic keeps its factor a.
            o2[k] = 0;
            d2[k] = 0;
            const btScalar a = d2.length2();
            // A ray along the axis never crosses the side; the end spheres below settle that case.
            if (a > btScalar(1e-12)) {
                const btScalar b = o2.dot(d2);
                const btScalar c = o2.length2() - r * r;
                const btScalar disc = b * b - a * c;
                if (disc >= 0) {
                    const btScalar tc = (-b - std::sqrt(disc)) / a;
                    const btVector3 p = o + d * tc;
                    if (tc >= 0 && std::fabs(p[k]) <= hs) {
                        best = tc;
                        bestN = (o2 + d2 * tc) / r;
                    }
                }
            }
            // Whole spheres are tested, not halves. A ray from outside reaches the side or an
            // outer half before any inner half, so the smallest t is the true entry.
            for (btScalar end : {-hs, hs}) {
                btVector3 c(0, 0, 0);
                c[k] = end;
                const btScalar ts = RaySphere(o, d, c, r);
                if (ts < best) {
                    best = ts;
                    bestN = (o + d * ts - c) / r;
                }
            }
            if (best == kNoHit) return false;
            t = best;
            n = bestN;
            return true;
        }
    }
    return false;
}

}  // namespace

// dir must be a unit vector, because t is compared with length and reported as the distance.
bool CastRay(Impl& impl, const btVector3& from, const btVector3& dir, float length,
             const std::function<bool(const ColliderProxy&)>& accept, RayHit& best,
             std::vector<RayHit>* all) {
    const btVector3 to = from + dir * length;
    Candidates candidates(from, to);
    impl.broadphase.rayTest(from, to, candidates);
    return CastRayAmong(impl, candidates.objects, from, dir, length, accept, best, all);
}

namespace {
// Collects the objects whose broadphase boxes overlap a box.
struct BoxCandidates final : btBroadphaseAabbCallback {
    explicit BoxCandidates(std::vector<const btCollisionObject*>& out) : objects(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    // A reference, so the hits land in the caller's vector, which must outlive the walk.
    std::vector<const btCollisionObject*>& objects;
};
}  // namespace

// Replaces the contents of out. One such list can serve several rays through CastRayAmong,
// provided that the box encloses them.
void CollectCandidates(Impl& impl, const btVector3& boxMin, const btVector3& boxMax,
                       std::vector<const btCollisionObject*>& out) {
    out.clear();
    BoxCandidates c(out);
    impl.broadphase.aabbTest(boxMin, boxMax, c);
}

bool CastRayAmong(Impl& impl, const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                  const btVector3& dir, float length, const std::function<bool(const ColliderProxy&)>& accept,
                  RayHit& best, std::vector<RayHit>* all) {
    best = RayHit();
    btScalar bestT = kNoHit;
    auto test = [&](ColliderProxy* cp, const btTransform& frame) {
        if (cp == nullptr || !cp->shape || !accept(*cp)) return;
        const btVector3 o = frame.invXform(from);
        // The direction is rotated but not moved, and the frame holds no scale, so t in the local
        // frame is also the world distance.
        const btVector3 d = frame.getBasis().transpose() * dir;
        // A collider that holds the origin is skipped, which meets RayShape's condition that the
        // ray starts outside.
        if (impl.ContainsPoint(*cp, from)) return;
        btScalar t;
        btVector3 n;
        if (!RayShape(cp->built, o, d, t, n) || t > length) return;
        RayHit h;
        h.proxy = cp;
        h.distance = static_cast<float>(t);
        h.point = from + dir * t;
        h.normal = (frame.getBasis() * n).normalized();
        // Hits are appended in candidate order, not sorted by distance.
        if (all != nullptr) all->push_back(h);
        // Equal distances go to the earlier collider, so the answer never depends on tree order.
        if (t < bestT || (t == bestT && best.proxy != nullptr && cp->id < best.proxy->id)) {
            bestT = t;
            best = h;
        }
    };
    for (const btCollisionObject* o : candidates) {
        if (o->getUserIndex() == kTagCollider) {
            auto* cp = static_cast<ColliderProxy*>(o->getUserPointer());
            test(cp, o->getWorldTransform());
        } else if (o->getUserIndex() == kTagBody) {
            const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
            if (!bp->inWorld) continue;
            // A body without solids still has one placeholder child in its compound; the smaller
            // count is then 0, so rays pass through it.
            const int n = std::min(static_cast<int>(bp->solids.size()), bp->compound->getNumChildShapes());
            for (int i = 0; i < n; ++i)
                test(bp->solids[static_cast<size_t>(i)],
                     o->getWorldTransform() * bp->compound->getChildTransform(i));
        }
    }
    return best.proxy != nullptr;
}

}  // namespace engine::physics_detail
