/*
 * Mirrors the engine's colliders, rigidbodies, wheels and joints into a Bullet world through proxy
 * records. Adding or changing a component mostly raises dirty flags, and Flush settles them
 * together: owners, then shapes, then bodies, then separate collision objects. A fixed step
 * flushes, carries transforms written by game code into Bullet, simulates, writes body poses back
 * and then collects and dispatches pair events. Transform pose versions tell a game write from the
 * physics' own write. Bullet places a body's origin at its centre of mass while the engine uses
 * the object's pivot, so poses are shifted by `com` wherever they cross over.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_internal.h"

namespace engine {
namespace physics_detail {
namespace {

constexpr float kPlaceholderRadius = 0.05f;
constexpr float kMinDimension = 0.001f;        // metres: smaller shapes are clamped (Bullet needs volume)
constexpr float kMaxSuspensionForce = 1.0e7f;  // N per wheel: effectively unlimited

// Position and rotation of the pivot, without scale: a Bullet frame cannot hold scale, so
// BuildShape puts it into the dimensions instead.
btTransform TransformFrame(const Transform* t) {
    return MakeBt(t->position(), t->rotation());
}

// Mirrored objects have negative scale, while shape dimensions must be positive.
Vector3 AbsScale(const Vector3& s) {
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

template <typename T>
void SortById(std::vector<T*>& v) {
    // Ids count up in registration order, so this order repeats from run to run, which sorting by
    // address would not.
    std::sort(v.begin(), v.end(), [](const T* a, const T* b) { return a->id < b->id; });
}

// Number of ancestors, 0 for a root. ResolveOwners uses it to put parents before children in
// writeOrder.
int DepthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p != nullptr; p = p->parent()) ++d;
    return d;
}

}  // namespace

// Turns a drag per second into Bullet's damping, a value from 0 to 1. The negated comparison also
// sends NaN to 0.
float DampingFor(float dragPerSecond) {
    // Bullet scales velocity by (1 - damping)^dt each step; exp(-drag·dt) is that with 1 - damping = e^-drag
    if (!(dragPerSecond > 0.0f)) return 0.0f;
    // Drag 0.5 gives 1 - e^-0.5, about 0.39, so roughly 61% of the speed is left after one second
    // whatever the step length.
    return 1.0f - std::exp(-dragPerSecond);
}

// ================================================================================================
// Construction
// ================================================================================================

Impl::Impl(PhysicsWorld* o) : owner(o) {
    world.setGravity(ToBt(gravity));
    // With this callback set, Bullet asks WantsPair about a pair instead of comparing collision
    // groups and masks.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Pairs in a fixed order make two runs of the same inputs step identically.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.getSolverInfo().m_numIterations = 10;
    // Bullet refreshes the bounds of every active object each step; static colliders are marked
    // asleep (see AddObject) and refreshed here only when they move (SyncObject), so a level's
    // thousands of barriers and lane triggers cost nothing while they stand still, and they settle
    // in the broadphase's tree of fixed objects instead of being re-inserted every step.
    world.setForceUpdateAllAabbs(false);
    // A moving object's broadphase box reaches half its size further along its motion, so a car
    // driving along is re-filed in the tree every few steps instead of every step. Pairs found
    // early are only candidates: overlaps and contacts still come from the real shapes.
    broadphase.setVelocityPrediction(1.0f);
}

Impl::~Impl() {
    // Bullet's world touches every object still in it when it goes; take them all out first.
    for (auto& j : joints) DetachJoint(*j);
    for (auto& b : bodies) {
        if (b->vehicle) world.removeAction(b->vehicle.get());
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->inWorld = false;
        // The components may outlive this world, so their back pointers are cleared before the
        // proxies are freed.
        Access::Proxy(b->rb) = nullptr;
        Access::World(b->rb) = nullptr;
    }
    for (auto& c : colliders) {
        if (c->inWorld) world.removeCollisionObject(c->object.get());
        c->inWorld = false;
        Access::Proxy(c->collider) = nullptr;
        Access::World(c->collider) = nullptr;
    }
    for (auto& w : wheels) {
        Access::Proxy(w->wheel) = nullptr;
        Access::World(w->wheel) = nullptr;
    }
}

// ================================================================================================
// Registration
// ================================================================================================

void Impl::AddCollider(Collider* c) {
    // Makes the record alone; the shape and the Bullet object are built by Flush, once the owning
    // body is known.
    auto cp = std::make_unique<ColliderProxy>();
    cp->collider = c;
    cp->transform = c->transform();
    cp->id = nextId++;
    cp->character = Access::IsCharacter(c);
    // A character collider is not treated as a trigger, whatever its setting says.
    cp->trigger = !cp->character && c->isTrigger();
    // The proxy lives on the heap behind a unique_ptr, so this raw pointer stays valid when the
    // colliders vector grows.
    Access::Proxy(c) = cp.get();
    ownComponents.insert(c);
    colliders.push_back(std::move(cp));
    ownersDirty = anyDirty = true;
}

void Impl::RemoveCollider(Collider* c) {
    ColliderProxy* cp = Access::Proxy(c);
    if (cp == nullptr) return;
    // Exits are queued first, while the proxy and its links are still intact.
    QueueExitsFor(*cp);
    if (BodyProxy* bp = cp->body) {
        // Only a solid is part of the body's compound and forces a rebuild. A trigger has an
        // object of its own and can leave without disturbing the body.
        if (std::find(bp->solids.begin(), bp->solids.end(), cp) != bp->solids.end()) {
            std::erase(bp->solids, cp);
            DetachBody(*bp);  // its compound referred to this collider's shape
        }
        std::erase(bp->triggers, cp);
    }
    RemoveObject(*cp);
    Access::Proxy(c) = nullptr;
    ownComponents.erase(c);
    // Frees the proxy, so each list and pointer that mentions cp has to be cleared above this
    // line.
    std::erase_if(colliders, [cp](const std::unique_ptr<ColliderProxy>& p) { return p.get() == cp; });
    anyDirty = true;
    // Runs once the registry no longer contains the collider.
    DispatchQueue();
}

// kindChanged tells a switch between solid and trigger from a plain change of shape. Both rebuild
// the shape at the next Flush, but a switch also moves the collider to another of its body's
// lists.
void Impl::ColliderChanged(Collider* c, bool kindChanged) {
    ColliderProxy* cp = Access::Proxy(c);
    if (cp == nullptr) return;
    if (kindChanged) {
        // Exits must be queued under the old kind, before the flag on the next line flips.
        QueueExitsFor(*cp);
        cp->trigger = !cp->character && c->isTrigger();
        ownersDirty = true;  // moves between a body's solids and its triggers
    }
    cp->shapeDirty = true;
    anyDirty = true;
    DispatchQueue();
}

void Impl::AddBody(Rigidbody* rb) {
    auto bp = std::make_unique<BodyProxy>();
    bp->rb = rb;
    bp->id = nextId++;
    // The kind is cached here and read again from the component in AttachBody, so a later switch
    // takes effect at the rebuild.
    bp->kind = rb->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
    // An empty compound fills in until AttachBody builds the real one, since the Bullet body needs
    // a shape from the start.
    bp->compound = std::make_unique<btCompoundShape>();
    bp->placeholder = std::make_unique<btSphereShape>(kPlaceholderRadius);
    // Bullet treats zero mass as static, so the mass is kept above zero even for a body whose
    // setting is 0.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb->mass(), 1e-4f), nullptr, bp->compound.get(),
                                                  btVector3(1, 1, 1));
    bp->body = std::make_unique<btRigidBody>(info);
    // The tag tells readers of the user pointer whether to cast it to BodyProxy or to
    // ColliderProxy.
    bp->body->setUserIndex(kTagBody);
    bp->body->setUserPointer(bp.get());
    if (bp->kind == Kind::Dynamic) {
        // Whatever was set before the body existed carries over.
        bp->body->setLinearVelocity(ToBt(Access::StoredVelocity(rb)));
        bp->body->setAngularVelocity(ToBt(Access::StoredAngularVelocity(rb)));
        bp->body->applyCentralForce(ToBt(Access::PendingForce(rb)));
        bp->body->applyTorque(ToBt(Access::PendingTorque(rb)));
    }
    // Cleared for both kinds: a dynamic body has just taken these over, and a kinematic one drops
    // them.
    Access::PendingForce(rb) = Vector3(0.0f);
    Access::PendingTorque(rb) = Vector3(0.0f);
    Access::Proxy(rb) = bp.get();
    ownComponents.insert(rb);
    // ResolveOwners looks bodies up by object here while it climbs the hierarchy.
    bodyByObject[rb->gameObject()] = bp.get();
    bodies.push_back(std::move(bp));
    // Colliders and wheels at or below this object may now belong to the new body, so owners must
    // be worked out again.
    ownersDirty = anyDirty = true;
}

// Order matters: joints go first, then the Bullet body leaves the world, then everything that
// points to the proxy is cleared, and the proxy is freed last.
void Impl::RemoveBody(Rigidbody* rb) {
    BodyProxy* bp = Access::Proxy(rb);
    if (bp == nullptr) return;
    // These joints are destroyed for good, unlike in DetachBody, which takes them out of the world
    // and keeps their records.
    RemoveJointsOf(*bp);
    DetachBody(*bp);
    // The velocities are handed back to the component. AddBody reads the same fields, so a body
    // that is registered again as dynamic carries on with its motion.
    Access::StoredVelocity(rb) = FromBt(bp->body->getLinearVelocity());
    Access::StoredAngularVelocity(rb) = FromBt(bp->body->getAngularVelocity());
    // Its colliders and wheels are homeless until the next Flush finds them a new owner (or none).
    for (ColliderProxy* cp : bp->solids) cp->body = nullptr;
    for (ColliderProxy* cp : bp->triggers) {
        // The trigger's stored offset is relative to this body, so its object has to be added
        // afresh under the next owner.
        RemoveObject(*cp);
        cp->body = nullptr;
    }
    for (WheelProxy* wp : bp->wheels) {
        wp->body = nullptr;
        wp->index = -1;
    }
    bodyByObject.erase(rb->gameObject());
    std::erase(writeOrder, bp);
    Access::Proxy(rb) = nullptr;
    ownComponents.erase(rb);
    std::erase_if(bodies, [bp](const std::unique_ptr<BodyProxy>& p) { return p.get() == bp; });
    ownersDirty = anyDirty = true;
}

// Any changed setting is handled by taking the body out; AttachBody reads them all again when
// Flush puts it back.
void Impl::BodyChanged(BodyProxy* bp) {
    if (bp == nullptr) return;
    DetachBody(*bp);
}

// A wheel has no Bullet object of its own. It comes to life as a wheel of its body's raycast
// vehicle once an owner is found.
void Impl::AddWheel(WheelCollider* w) {
    auto wp = std::make_unique<WheelProxy>();
    wp->wheel = w;
    wp->id = nextId++;
    Access::Proxy(w) = wp.get();
    ownComponents.insert(w);
    wheels.push_back(std::move(wp));
    ownersDirty = anyDirty = true;
}

void Impl::RemoveWheel(WheelCollider* w) {
    WheelProxy* wp = Access::Proxy(w);
    if (wp == nullptr) return;
    if (BodyProxy* bp = wp->body) {
        std::erase(bp->wheels, wp);
        // Bullet's raycast vehicle cannot drop a single wheel, so the body is detached and its
        // vehicle built again.
        DetachBody(*bp);
    }
    Access::Proxy(w) = nullptr;
    ownComponents.erase(w);
    std::erase_if(wheels, [wp](const std::unique_ptr<WheelProxy>& p) { return p.get() == wp; });
    anyDirty = true;
}

// Wheel position and axes are fixed when the wheel is added to the vehicle, so a change needs a
// rebuild. Radius, springs and torques are pushed before each fixed step anyway.
void Impl::WheelChanged(WheelCollider* w) {
    WheelProxy* wp = Access::Proxy(w);
    if (wp != nullptr && wp->body != nullptr) DetachBody(*wp->body);
}

// ================================================================================================
// Structure
// ================================================================================================

void Impl::ResolveOwners() {
    ownersDirty = false;
    // Climbs from the object itself, so the nearest body wins. With a body on a truck and another
    // on a crane arm below it, a collider under the arm belongs to the arm.
    auto ownerOf = [this](const GameObject* go) -> BodyProxy* {
        for (const Transform* t = go->transform(); t != nullptr; t = t->parent()) {
            auto it = bodyByObject.find(t->gameObject());
            if (it != bodyByObject.end()) return it->second;
        }
        return nullptr;
    };
    std::unordered_map<BodyProxy*, std::vector<ColliderProxy*>> newSolids, newTriggers;
    std::unordered_map<BodyProxy*, std::vector<WheelProxy*>> newWheels;
    for (auto& c : colliders) {
        ColliderProxy& cp = *c;
        // A character collider stays on its own even when it sits below a rigidbody.
        BodyProxy* bodyOwner = cp.character ? nullptr : ownerOf(cp.collider->gameObject());
        // Must be read before cp.body is replaced, because KindOf follows that pointer.
        const Kind oldKind = KindOf(cp);
        const BodyProxy* oldOwner = cp.body;
        cp.body = bodyOwner;
        if (bodyOwner != nullptr) (cp.trigger ? newTriggers : newSolids)[bodyOwner].push_back(&cp);
        // A solid that joined a body gives its own object up; an own object whose owner or kind changed
        // is added again with the right flags and frame.
        if (cp.inWorld && (!cp.needsObject() || oldKind != KindOf(cp) || oldOwner != bodyOwner))
            RemoveObject(cp);
    }
    for (auto& w : wheels) {
        BodyProxy* wheelOwner = ownerOf(w->wheel->gameObject());
        w->body = wheelOwner;
        if (wheelOwner != nullptr) {
            newWheels[wheelOwner].push_back(w.get());
        } else {
            // The object's name is part of the key, so the warning comes once per name rather than
            // at each pass.
            Debug::LogOnce("WheelCollider:nobody:" + w->wheel->gameObject()->name, LogLevel::Warning,
                           "WheelCollider on '" + w->wheel->gameObject()->name +
                               "' has no enabled Rigidbody above it; it does nothing");
        }
    }
    writeOrder.clear();
    for (auto& b : bodies) {
        // operator[] creates an empty list for a body with no entry, so a body that lost its last
        // collider is compared, and rebuilt, as well.
        auto& s = newSolids[b.get()];
        auto& t = newTriggers[b.get()];
        auto& w = newWheels[b.get()];
        SortById(s);
        SortById(t);
        SortById(w);
        // The compound and the raycast vehicle are built from these lists.
        if (s != b->solids || w != b->wheels) DetachBody(*b);
        // Triggers are left out of the comparison above because they are not part of the compound;
        // a changed trigger list needs no new body.
        b->solids = std::move(s);
        b->triggers = std::move(t);
        b->wheels = std::move(w);
        b->depth = DepthOf(b->rb->transform());
        writeOrder.push_back(b.get());
    }
    // A stable sort keeps registration order among bodies of equal depth, so the write order is
    // repeatable.
    std::stable_sort(writeOrder.begin(), writeOrder.end(),
                     [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
}

// Bakes the world scale into a new Bullet shape and stores the same dimensions in cp.built, which
// the exact ray and point tests use. The old shape is freed here, so the collider must be out of
// the world first; Flush sees to that.
void Impl::BuildShape(ColliderProxy& cp) {
    const ColliderGeometry g = cp.collider->geometry();
    const Vector3 s = AbsScale(cp.collider->transform()->lossyScale());
    BuiltShape built;
    built.kind = g.kind;
    std::unique_ptr<btCollisionShape> shape;
    switch (g.kind) {
        case ColliderGeometry::Kind::Box: {
            // Size 2 at scale 3 gives a half extent of 3; a flat side of 0 becomes 0.001, so the
            // box keeps some volume.
            Vector3 he = glm::max(AbsScale(g.size) * s * 0.5f, Vector3(kMinDimension));
            auto box = std::make_unique<btBoxShape>(ToBt(he));
            // Bullet keeps a margin inside the box; it must stay smaller than the box itself.
            box->setMargin(std::min(0.04f, 0.5f * std::min({he.x, he.y, he.z})));
            built.halfExtents = he;
            built.volume = 8.0f * he.x * he.y * he.z;
            shape = std::move(box);
            break;
        }
        case ColliderGeometry::Kind::Sphere: {
            // A sphere cannot be stretched unevenly, so the largest scale counts: radius 0.5 at
            // scale (1,2,3) becomes 1.5.
            float r = std::max(std::fabs(g.radius) * std::max({s.x, s.y, s.z}), kMinDimension);
            shape = std::make_unique<btSphereShape>(r);
            built.radius = r;
            built.volume = 4.0f / 3.0f * Mathf::PI * r * r * r;
            break;
        }
        case ColliderGeometry::Kind::Capsule: {
            // An axis number outside 0 to 2 is pulled to the nearest valid one, since it indexes
            // vectors from here on.
            int axis = std::clamp(g.direction, 0, 2);
            float radial = axis == 0   ? std::max(s.y, s.z)
                           : axis == 1 ? std::max(s.x, s.z)
                                       : std::max(s.x, s.y);
            float r = std::max(std::fabs(g.radius) * radial, kMinDimension);
            float h = std::fabs(g.height) * s[axis];
            // Distance between the centres of the two caps. Height 2 with radius 0.5 leaves 1; a
            // height below the diameter leaves 0, which makes a sphere.
            float segment = std::max(h - 2.0f * r, 0.0f);
            if (axis == 0)
                shape = std::make_unique<btCapsuleShapeX>(r, segment);
            else if (axis == 1)
                shape = std::make_unique<btCapsuleShape>(r, segment);
            else
                shape = std::make_unique<btCapsuleShapeZ>(r, segment);
            built.radius = r;
            // Stored as a half because the shape is centred on its frame and the tests measure
            // from that centre.
            built.halfSegment = 0.5f * segment;
            built.axis = axis;
            built.volume = Mathf::PI * r * r * segment + 4.0f / 3.0f * Mathf::PI * r * r * r;
            break;
        }
    }
    cp.shape = std::move(shape);
    cp.built = built;
    cp.shapeDirty = false;
}

// The centre goes through the full transform, scale included, while the frame takes just the
// rotation; the shape's dimensions already hold the scale.
btTransform Impl::ColliderWorldFrame(const Collider* c) const {
    const Transform* t = c->transform();
    return MakeBt(t->TransformPoint(c->center()), t->rotation());
}

// Takes a body out of Bullet while its proxy, velocities and joint records stay, and marks it for
// AttachBody. May be called repeatedly.
void Impl::DetachBody(BodyProxy& bp) {
    // The flags are raised even when the body is already out, so the next Flush still rebuilds it.
    bp.dirty = true;
    anyDirty = true;
    if (!bp.inWorld) return;
    // The vehicle and the joints refer to the Bullet body, so they leave the world before it does.
    if (bp.vehicle) world.removeAction(bp.vehicle.get());
    for (uint32_t id : bp.joints)
        for (auto& j : joints)
            if (j->id == id) DetachJoint(*j);
    world.removeRigidBody(bp.body.get());
    // Nothing may keep pointing at child shapes that are about to be rebuilt or freed.
    auto empty = std::make_unique<btCompoundShape>();
    // The body is pointed at the empty compound before the assignment below frees the old one.
    bp.body->setCollisionShape(empty.get());
    bp.compound = std::move(empty);
    bp.inWorld = false;
}

// Rebuilds everything Bullet knows about the body from the component and its solids, then puts it
// in the world. The body must be outside the world at this point, which Flush ensures by attaching
// bodies that DetachBody has taken out or that were not yet added.
void Impl::AttachBody(BodyProxy& bp) {
    Rigidbody* rb = bp.rb;
    const btTransform objFrame = TransformFrame(rb->transform());
    const btTransform toObject = objFrame.inverse();

    // Solid children in the object's frame, and the centre of mass.
    std::vector<btTransform> locals;
    locals.reserve(bp.solids.size());
    float totalVolume = 0.0f;
    btVector3 centroid(0, 0, 0);
    float friction = 0.0f, restitution = 0.0f;
    for (ColliderProxy* cp : bp.solids) {
        if (cp->shapeDirty || !cp->shape) BuildShape(*cp);
        locals.push_back(toObject * ColliderWorldFrame(cp->collider));
        totalVolume += cp->built.volume;
        // The centre is weighted by volume: volumes 1 and 3 at x = 0 and x = 4 put it at (0 + 12)
        // / 4 = 3.
        centroid += locals.back().getOrigin() * cp->built.volume;
        friction += cp->collider->friction();
        restitution += cp->collider->bounciness();
    }
    if (Access::CustomCenterOfMass(rb)) {
        bp.com = Access::CenterOfMassSetting(rb);
    } else {
        // Without any volume there is nothing to average, so the pivot itself serves as the centre
        // of mass.
        bp.com = totalVolume > 0.0f ? FromBt(centroid / totalVolume) : Vector3(0.0f);
    }
    const btVector3 com = ToBt(bp.com);

    auto compound =
        std::make_unique<btCompoundShape>(true, static_cast<int>(std::max<size_t>(bp.solids.size(), 1)));
    for (size_t i = 0; i < bp.solids.size(); ++i) {
        btTransform child = locals[i];
        // Bullet's body origin is the centre of mass, so the children shift the other way to stay
        // in place in the world.
        child.setOrigin(child.getOrigin() - com);
        compound->addChildShape(child, bp.solids[i]->shape.get());
        // Child number and position in solids are the same; Resolve, ShapeWorldFrame and the ray
        // test rely on this.
        bp.solids[i]->childIndex = static_cast<int>(i);
    }
    if (bp.solids.empty()) {
        // A body may exist without colliders (it still falls); Bullet needs some shape. The pair filter
        // and the queries ignore this one.
        compound->addChildShape(btTransform::getIdentity(), bp.placeholder.get());
    }

    // Mass and inertia: each solid gets a share of the mass by volume; inertia about the centre of mass
    // along the object's axes (cross terms dropped).
    const float mass = std::max(rb->mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (bp.solids.empty() || totalVolume <= 0.0f) {
        // With no solids there is no shape to derive inertia from, so an equal value on each axis
        // keeps the body able to turn.
        inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else {
        for (size_t i = 0; i < bp.solids.size(); ++i) {
            // With a mass of 1000 and volumes 1 and 3, the solids carry 250 and 750.
            const float m = mass * bp.solids[i]->built.volume / totalVolume;
            btVector3 own;
            bp.solids[i]->shape->calculateLocalInertia(m, own);
            const btMatrix3x3& r = locals[i].getBasis();
            const btVector3 d = locals[i].getOrigin() - com;
            for (int a = 0; a < 3; ++a) {
                btScalar rotated = 0;
                // The diagonal of R·I·Rᵀ: the solid's own inertia turned into the object's axes.
                for (int k = 0; k < 3; ++k) rotated += r[a][k] * r[a][k] * own[k];
                // Parallel axis rule: the squared distance from the axis, not from the point. For
                // d = (3,4,0) that is 16 about X, 9 about Y and 25 about Z.
                const btScalar dd = d.length2() - d[a] * d[a];
                inertia[a] += rotated + m * dd;
            }
        }
    }

    btRigidBody* body = bp.body.get();
    // The body takes the new compound before the move below frees the empty one it was using.
    body->setCollisionShape(compound.get());
    bp.compound = std::move(compound);
    bp.kind = rb->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
    // Both flags are cleared first, so a body that changed from kinematic to dynamic does not keep
    // the old marking.
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (bp.kind == Kind::Kinematic) {
        // Zero mass makes Bullet treat the body as immovable, so contacts cannot push it.
        body->setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;  // setMassProps(0) marked it static; it is not
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        body->setMassProps(mass, inertia);
    }
    body->setCollisionFlags(flags);
    body->updateInertiaTensor();
    if (!bp.solids.empty()) {
        // Bullet keeps one friction and one bounciness per body, so the solids' values are
        // averaged: 0.2 and 0.6 act as 0.4 over the whole body.
        body->setFriction(friction / static_cast<float>(bp.solids.size()));
        body->setRestitution(restitution / static_cast<float>(bp.solids.size()));
    }
    body->setDamping(DampingFor(rb->drag()), DampingFor(rb->angularDrag()));
    const unsigned c = rb->constraints();
    // A factor of 0 cancels motion along that world axis, and 1 leaves it free.
    body->setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1,
                                    (c & kFreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1,
                                     (c & kFreezeRotationZ) ? 0 : 1));
    // Frozen axes keep no motion along them, whatever was set before they froze.
    body->setLinearVelocity(body->getLinearVelocity() * body->getLinearFactor());
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    // The flag must be set before addRigidBody, which otherwise gives a dynamic body the world's
    // gravity.
    body->setFlags(rb->useGravity() ? (body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                                    : (body->getFlags() | BT_DISABLE_WORLD_GRAVITY));
    btTransform comFrame = objFrame;
    // Multiplying by the frame moves the centre of mass into the world: pivot (10,0,0) with no
    // rotation and com (0,0.5,0) gives (10,0.5,0).
    comFrame.setOrigin(objFrame * com);
    body->setCenterOfMassTransform(comFrame);
    // Sleeping bodies would keep stale contacts; the game's worlds are small enough to keep all awake.
    body->forceActivationState(DISABLE_DEACTIVATION);
    // Group 1 and mask -1 exclude nothing; the choice of pairs is left to WantsPair.
    world.addRigidBody(body, 1, -1);
    // Set after the body is added, because adding it may itself assign gravity.
    body->setGravity(rb->useGravity() && bp.kind == Kind::Dynamic ? ToBt(gravity) : btVector3(0, 0, 0));
    bp.inWorld = true;
    bp.dirty = false;
    // Notes the pose just used, so SyncBodies does not take it for a teleport by game code.
    bp.writtenPose = rb->transform()->poseVersion();

    // A joint whose other body is still out is skipped by AttachJoint; it goes in when that body
    // is attached.
    for (uint32_t id : bp.joints)
        for (auto& j : joints)
            if (j->id == id) AttachJoint(*j);
    // Needs the body in the world with its final centre of mass, since wheel positions are stored
    // relative to it.
    BuildVehicle(bp);
    // Triggers riding on the body take its (possibly new) kind and pose.
    for (ColliderProxy* cp : bp.triggers) RemoveObject(*cp);
}

// Builds the raycast vehicle from scratch. A kinematic body, or one without wheels, ends up with
// none, and its wheels keep index -1.
void Impl::BuildVehicle(BodyProxy& bp) {
    if (bp.vehicle && bp.inWorld) world.removeAction(bp.vehicle.get());
    // The vehicle holds a pointer to the raycaster, so it is destroyed first.
    bp.vehicle.reset();
    bp.raycaster.reset();
    // -1 means that the wheel is not part of any vehicle; the per-wheel loops skip it.
    for (WheelProxy* wp : bp.wheels) wp->index = -1;
    if (bp.wheels.empty() || bp.kind != Kind::Dynamic || !bp.inWorld) return;
    btRaycastVehicle::btVehicleTuning tuning;
    bp.raycaster = std::make_unique<VehicleRaycaster>(this, &bp);
    bp.vehicle = std::make_unique<VehicleAction>(tuning, bp.body.get(), bp.raycaster.get(), this, &bp);
    // Bullet's wheel frame: X right, Y up, Z forward, as the engine's.
    bp.vehicle->setCoordinateSystem(0, 1, 2);
    // The body's world transform sits at the centre of mass, so the wheel positions below become
    // relative to that and not to the pivot.
    const btTransform toChassis = bp.body->getWorldTransform().inverse();
    const btMatrix3x3 toChassisBasis = toChassis.getBasis();
    for (size_t i = 0; i < bp.wheels.size(); ++i) {
        WheelCollider* w = bp.wheels[i]->wheel;
        const Transform* t = w->transform();
        const btVector3 top = toChassis * ToBt(t->TransformPoint(w->center()));
        const btVector3 down = toChassisBasis * ToBt(-t->up());
        // Bullet rolls the wheel forward along up × axle, so the axle points left in a +Z-forward frame.
        const btVector3 axle = toChassisBasis * ToBt(-t->right());
        // The same minimums as in PushWheelInputs, so the values given here agree with the ones
        // pushed before the step.
        const float radius = std::max(w->radius, 0.05f);
        // Rest length shrinks as the target position rises: distance 0.3 with target 0.5 gives
        // 0.15. A target of 1 would give 0 and is held at 0.005.
        const float rest = std::max(std::max(w->suspensionDistance, 0.01f) *
                                        (1.0f - Mathf::Clamp01(w->suspensionSpring.targetPosition)),
                                    0.005f);
        btWheelInfo& info = bp.vehicle->addWheel(top, down, axle, rest, radius, tuning, false);
        info.m_maxSuspensionForce = kMaxSuspensionForce;
        // Vehicle index and position in bp.wheels match, which the raycaster needs to tell whose
        // ray it is casting.
        bp.wheels[i]->index = static_cast<int>(i);
    }
    world.addAction(bp.vehicle.get());
}

// The Bullet object and the shape are kept for reuse. A collider that is already out is left as it
// is, so callers need not check.
void Impl::RemoveObject(ColliderProxy& cp) {
    if (cp.inWorld) world.removeCollisionObject(cp.object.get());
    cp.inWorld = false;
}

void Impl::AddObject(ColliderProxy& cp) {
    // Comes first because building replaces the shape that the object is about to be given.
    if (cp.shapeDirty || !cp.shape) BuildShape(cp);
    if (!cp.object) {
        cp.object = std::make_unique<btCollisionObject>();
        cp.object->setUserIndex(kTagCollider);
        cp.object->setUserPointer(&cp);
    }
    // Set again on each add, since a reused object may still point at a shape that has been
    // replaced.
    cp.object->setCollisionShape(cp.shape.get());
    int flags = 0;
    // Overlaps are still detected, but the solver does not push anything apart.
    if (cp.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= KindOf(cp) == Kind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
    cp.object->setCollisionFlags(flags);
    cp.object->setFriction(cp.collider->friction());
    cp.object->setRestitution(cp.collider->bounciness());
    // Asleep never wakes a static object (Bullet's activate() skips static ones) and stops only its
    // automatic bounds refresh; pairs with moving objects are still found, as one side is awake.
    cp.object->forceActivationState(KindOf(cp) == Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    if (cp.body != nullptr) {
        const btTransform bodyFrame = TransformFrame(cp.body->rb->transform());
        // The offset from the body is measured once here; from then on the trigger follows the
        // body's pose rather than its own transform.
        cp.local = bodyFrame.inverse() * ColliderWorldFrame(cp.collider);
    }
    // Places the object before it is added, so its first broadphase box is already in the right
    // spot.
    SyncObject(cp, true);
    world.addCollisionObject(cp.object.get(), 1, -1);
    cp.inWorld = true;
}

// Moves a collider's own object to its current pose. force matters just for colliders without a
// body; with a body the pose is worked out each time.
void Impl::SyncObject(ColliderProxy& cp, bool force) {
    if (!cp.object) return;
    btTransform t;
    if (cp.body != nullptr) {
        // Bullet's pose for the body wins while it is in the world; the transform serves until
        // then.
        t = (cp.body->inWorld ? cp.body->ObjectFrame() : TransformFrame(cp.body->rb->transform())) * cp.local;
    } else {
        const uint64_t v = cp.transform->poseVersion();
        // An unchanged pose version means that the object has not moved, which keeps standing
        // scenery cheap.
        if (!force && v == cp.seenPose) return;
        cp.seenPose = v;
        t = ColliderWorldFrame(cp.collider);
    }
    cp.object->setWorldTransform(t);
    cp.object->setInterpolationWorldTransform(t);
    // Static objects are left out of Bullet's own bounds refresh, so a moved one would be missed
    // without this.
    if (cp.inWorld) world.updateSingleAabb(cp.object.get());
}

void Impl::SyncBodyTriggers(BodyProxy& bp) {
    for (ColliderProxy* cp : bp.triggers)
        if (cp->inWorld) SyncObject(*cp, true);
}

// Settles pending changes and costs one test when there are none. The passes depend on each other:
// owners decide which object a shape belongs to, changed shapes are taken out before they are
// rebuilt, and bodies go in before the triggers that ride on them.
void Impl::Flush() {
    if (!anyDirty) return;
    if (ownersDirty) ResolveOwners();
    for (auto& c : colliders) {
        if (!c->shapeDirty) continue;
        // A solid within a body has no object of its own, so the whole body comes out; any other
        // collider just loses its own object.
        if (c->body != nullptr && !c->needsObject()) {
            DetachBody(*c->body);
        } else {
            RemoveObject(*c);
        }
    }
    for (auto& b : bodies)
        if (b->dirty || !b->inWorld) AttachBody(*b);
    // Has to follow the bodies: AttachBody removes its triggers' objects, and this pass adds them
    // back with the new kind and pose.
    for (auto& c : colliders)
        if (c->needsObject() && !c->inWorld) AddObject(*c);
    anyDirty = false;  // DetachBody above raised it again; these passes settled everything
}

// ================================================================================================
// Sync and step
// ================================================================================================

void Impl::SyncBodies() {
    for (auto& b : bodies) {
        BodyProxy& bp = *b;
        if (!bp.inWorld) continue;
        Transform* t = bp.rb->transform();
        const uint64_t v = t->poseVersion();
        // WriteBack and AttachBody store the version they leave behind, so a difference means that
        // someone else moved the transform.
        if (v != bp.writtenPose) {
            // Game code wrote the transform since physics last did: teleport, velocity kept.
            btTransform frame = TransformFrame(t);
            // Shifts the frame from the pivot to the centre of mass, where Bullet expects it.
            frame.setOrigin(frame * ToBt(bp.com));
            bp.body->setWorldTransform(frame);
            bp.body->setInterpolationWorldTransform(frame);
            world.updateSingleAabb(bp.body.get());
            bp.writtenPose = v;
            t->hasChanged = false;
            // Triggers on the body take their pose from it, so they have to follow the teleport at
            // once.
            SyncBodyTriggers(bp);
        }
    }
}

// A step leaves dynamic bodies in new places with boxes from before the move. The boxes are
// refreshed when a query or SyncTransforms needs them, and at most once after a step.
void Impl::RefreshAabbs() {
    if (!aabbsStale) return;
    aabbsStale = false;
    for (auto& b : bodies)
        if (b->inWorld && b->kind == Kind::Dynamic) world.updateSingleAabb(b->body.get());
}

void Impl::PrepareQuery() {
    // Must be read before Flush, which clears the flag.
    const bool added = anyDirty;
    Flush();
    if (autoSyncTransforms &&
        (added || !queriesSynced || queriesSyncedAt != Transform::anyPoseChangeCount())) {
        // Reached when something was added or some transform has changed since the last synced
        // query, so a run of queries over a still scene skips both loops.
        for (auto& c : colliders)
            if (c->inWorld && c->body == nullptr) SyncObject(*c, false);
        SyncBodies();
        // Stored after the sync, so that the next query compares against the state just handled.
        queriesSyncedAt = Transform::anyPoseChangeCount();
        queriesSynced = true;
    }
    RefreshAabbs();
}

// Copies the tunable wheel values into Bullet before the step, so scripts can change them at any
// time without a rebuild.
void Impl::PushWheelInputs() {
    for (auto& b : bodies) {
        BodyProxy& bp = *b;
        if (!bp.vehicle) continue;
        const float chassisMass = std::max(bp.rb->mass(), 1e-4f);
        for (WheelProxy* wp : bp.wheels) {
            if (wp->index < 0) continue;
            WheelCollider* w = wp->wheel;
            btWheelInfo& info = bp.vehicle->getWheelInfo(wp->index);
            const float radius = std::max(w->radius, 0.05f);
            const float rest = std::max(std::max(w->suspensionDistance, 0.01f) *
                                            (1.0f - Mathf::Clamp01(w->suspensionSpring.targetPosition)),
                                        0.005f);
            info.m_wheelsRadius = radius;
            info.m_suspensionRestLength1 = rest;
            // Bullet takes this in centimetres: a rest length of 0.15 m becomes 15.
            info.m_maxSuspensionTravelCm = rest * 100.0f;  // may compress all the way to the top
            // Bullet multiplies its spring and damper by the chassis mass.
            info.m_suspensionStiffness = std::max(w->suspensionSpring.spring, 0.0f) / chassisMass;
            // A damper of 4500 on a 1500 kg chassis goes in as 3, and Bullet's multiplication
            // brings it back to 4500.
            info.m_wheelsDampingCompression = std::max(w->suspensionSpring.damper, 0.0f) / chassisMass;
            info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
            info.m_frictionSlip = std::max(w->frictionSlip, 0.0f);
            info.m_rollInfluence = Mathf::Clamp01(w->rollInfluence);
            // A brake stronger than the motor wins, a weaker one just takes its share off the motor.
            const float brake = std::max(w->brakeTorque, 0.0f);
            const float motor = w->motorTorque;
            // Torques become forces at the tread by dividing by the radius. Brake 500 against
            // motor 400 at radius 0.5 gives no drive and a brake force of 1000.
            if (brake >= std::fabs(motor)) {
                wp->driveForce = 0.0f;
                wp->brakeForce = brake / radius;
            } else {
                // The brake works against the motor's direction: motor 400, brake 100 and radius
                // 0.5 give 600, and motor -400 gives -600.
                wp->driveForce = (motor > 0 ? motor - brake : motor + brake) / radius;
                wp->brakeForce = 0.0f;
            }
            bp.vehicle->setSteeringValue(w->steerAngle * Mathf::Deg2Rad, wp->index);
        }
    }
}

// Runs after the step and copies Bullet's wheel results to the components. A wheel in the air gets
// a default WheelHit.
void Impl::ReadWheels(float dt) {
    for (auto& b : bodies) {
        BodyProxy& bp = *b;
        if (!bp.vehicle) continue;
        for (WheelProxy* wp : bp.wheels) {
            if (wp->index < 0) continue;
            const btWheelInfo& info = bp.vehicle->getWheelInfo(wp->index);
            WheelHit hit;
            const bool grounded = info.m_raycastInfo.m_isInContact;
            if (grounded) {
                hit.point = FromBt(info.m_raycastInfo.m_contactPointWS);
                hit.normal = FromBt(info.m_raycastInfo.m_contactNormalWS);
                hit.force = std::min(info.m_wheelsSuspensionForce, info.m_maxSuspensionForce);
                // The raycaster noted this collider during the step; Bullet's own wheel data holds
                // no engine collider.
                hit.collider = wp->ground ? wp->ground->collider : nullptr;
            }
            // Radians turned in this step become revolutions per minute: 0.5 rad in 0.02 s is 25
            // rad/s, about 239 rpm. A zero dt gives 0 rather than a division by zero.
            const float rpm = dt > 0 ? info.m_deltaRotation / dt * 60.0f / (2.0f * Mathf::PI) : 0.0f;
            // Wrapped into one turn, so the angle stays small however far the wheel has rolled.
            const float spin = Mathf::Repeat(info.m_rotation * Mathf::Rad2Deg, 360.0f);
            Access::SetWheelState(wp->wheel, grounded, rpm, info.m_raycastInfo.m_suspensionLength, spin, hit);
        }
    }
}

void Impl::WriteBack() {
    // Parents come first. Writing a parent moves its children, so a child's own pose has to be
    // written after it.
    for (BodyProxy* bp : writeOrder) {
        if (!bp->inWorld) continue;
        const bool moved = bp->hasMovePosition || bp->hasMoveRotation;
        // A requested move lasts for one step, so the request is cleared even when nothing else is
        // written.
        bp->hasMovePosition = bp->hasMoveRotation = false;
        // An unmoved kinematic body is led by its transform, so there is nothing to write back.
        if (bp->kind != Kind::Dynamic && !moved) continue;
        const btTransform f = bp->ObjectFrame();
        bp->rb->transform()->SetPositionAndRotation(FromBt(f.getOrigin()), FromBt(f.getRotation()));
    }
    // After every write: a parent's write moves its children too.
    for (BodyProxy* bp : writeOrder) {
        if (!bp->inWorld) continue;
        // Marks the physics' own writes as seen; otherwise SyncBodies would treat each of them as
        // a teleport in the next step.
        bp->writtenPose = bp->rb->transform()->poseVersion();
        SyncBodyTriggers(*bp);
    }
    aabbsStale = true;
}

// ================================================================================================
// Joints
// ================================================================================================

void Impl::AttachJoint(JointRecord& j) {
    // Both ends must be in the world. When two bodies are rebuilt, the one attached second brings
    // the joint in.
    if (j.inWorld || !j.a->inWorld || !j.b->inWorld) return;
    // The Bullet bodies' frames sit at the centres of mass, which a rebuild may have moved.
    if (j.fifthWheel) {
        auto* c = static_cast<btGeneric6DofSpring2Constraint*>(j.constraint.get());
        c->setFrames(btTransform(ToBt(j.axesA), ToBt(j.anchorA - j.a->com)),
                     btTransform(ToBt(j.axesB), ToBt(j.anchorB - j.b->com)));
    } else {
        auto* c = static_cast<btPoint2PointConstraint*>(j.constraint.get());
        c->setPivotA(ToBt(j.anchorA - j.a->com));
        c->setPivotB(ToBt(j.anchorB - j.b->com));
    }
    // Bullet's flag means the opposite of collide: true switches off contacts between the two
    // linked bodies.
    world.addConstraint(j.constraint.get(), !j.collide);
    j.inWorld = true;
}

void Impl::DetachJoint(JointRecord& j) {
    // The constraint and its record survive, so AttachJoint can put the joint back after a
    // rebuild.
    if (!j.inWorld) return;
    world.removeConstraint(j.constraint.get());
    j.inWorld = false;
}

void Impl::RemoveJointsOf(BodyProxy& bp) {
    // A copy, because the loop erases ids from bp.joints while it runs.
    std::vector<uint32_t> ids = bp.joints;
    for (uint32_t id : ids) {
        for (size_t i = 0; i < joints.size(); ++i) {
            JointRecord& j = *joints[i];
            if (j.id != id) continue;
            DetachJoint(j);
            std::erase(j.a->joints, id);
            std::erase(j.b->joints, id);
            // Frees the record, so j must not be used after this line.
            joints.erase(joints.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
}

// Tells whether two bodies share a joint. With contactOnly, just joints that switch off contacts
// count. A null side, such as static ground, is not linked to anything.
bool Impl::Linked(const BodyProxy* a, const BodyProxy* b, bool contactOnly) const {
    if (a == nullptr || b == nullptr || a == b) return false;
    for (uint32_t id : a->joints) {
        if (std::find(b->joints.begin(), b->joints.end(), id) == b->joints.end()) continue;
        if (!contactOnly) return true;
        const JointRecord* j = FindJoint(id);
        if (j != nullptr && !j->collide) return true;
    }
    return false;
}

const JointRecord* Impl::FindJoint(uint32_t id) const {
    for (const auto& j : joints)
        if (j->id == id) return j.get();
    return nullptr;
}

// ================================================================================================
// Pair rules
// ================================================================================================

Kind Impl::KindOf(const ColliderProxy& cp) {
    // Checked first: a character has no body and would otherwise count as static.
    if (cp.character) return Kind::Kinematic;
    return cp.body != nullptr ? cp.body->kind : Kind::Static;
}

// Finds the engine collider behind a Bullet object. A body's compound covers several solids, so
// childIndex chooses among them.
ColliderProxy* Impl::Resolve(const btCollisionObject* o, int childIndex) const {
    if (o == nullptr) return nullptr;
    if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer());
    if (o->getUserIndex() == kTagBody) {
        const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(bp->solids.size()))
            return bp->solids[static_cast<size_t>(childIndex)];
        // A single solid is unambiguous, so it is returned even when the index is out of range,
        // for example -1.
        if (bp->solids.size() == 1) return bp->solids[0];
    }
    return nullptr;
}

// Decides whether two objects are paired at all. Triggers need one side that is not static, solids
// need a dynamic side: a kinematic body meets a static trigger but not a static wall.
bool Impl::WantsPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Side {
        const BodyProxy* body = nullptr;
        Kind kind = Kind::Static;
        bool trigger = false;
        int layer = 0;
    };
    auto side = [](const btCollisionObject* o, Side& s) -> bool {
        if (o->getUserIndex() == kTagBody) {
            const auto* bp = static_cast<const BodyProxy*>(o->getUserPointer());
            if (bp->solids.empty()) return false;  // a body without solids touches nothing
            s.body = bp;
            s.kind = bp->kind;
            // The whole body uses the layer of the rigidbody's object, not the layers of its
            // solids.
            s.layer = bp->rb->gameObject()->layer;
            return true;
        }
        if (o->getUserIndex() == kTagCollider) {
            const auto* cp = static_cast<const ColliderProxy*>(o->getUserPointer());
            s.body = cp->body;
            s.kind = KindOf(*cp);
            s.trigger = cp->trigger;
            s.layer = cp->collider->gameObject()->layer;
            return true;
        }
        return false;
    };
    Side sa, sb;
    if (!side(a, sa) || !side(b, sb)) return false;
    if (sa.body != nullptr && sa.body == sb.body) return false;  // a body never meets itself
    // Looks up the bit for b's layer in the mask of a's layer.
    if ((Layers::CollisionMask(sa.layer) & (1u << Layers::Sanitize(sb.layer))) == 0) return false;
    if (sa.trigger || sb.trigger) return sa.kind != Kind::Static || sb.kind != Kind::Static;
    return sa.kind == Kind::Dynamic || sb.kind == Kind::Dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    return impl->WantsPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
}

// Finds where the shape is as physics sees it: its own object first, then its place in the body's
// compound, and the transform if neither is in the world.
btTransform Impl::ShapeWorldFrame(const ColliderProxy& cp) const {
    if (cp.inWorld && cp.object) return cp.object->getWorldTransform();
    if (cp.body != nullptr && cp.body->inWorld && cp.childIndex >= 0 &&
        cp.childIndex < cp.body->compound->getNumChildShapes()) {
        return cp.body->body->getWorldTransform() * cp.body->compound->getChildTransform(cp.childIndex);
    }
    return ColliderWorldFrame(cp.collider);
}

bool Impl::ContainsPoint(const ColliderProxy& cp, const btVector3& worldPoint) const {
    const btVector3 p = ShapeWorldFrame(cp).invXform(worldPoint);
    const BuiltShape& s = cp.built;
    // The small tolerance makes points on the surface count as inside, so a ray that starts right
    // on a face skips that collider.
    constexpr float eps = 1e-5f;
    switch (s.kind) {
        case ColliderGeometry::Kind::Box:
            return std::fabs(p.x()) <= s.halfExtents.x + eps && std::fabs(p.y()) <= s.halfExtents.y + eps &&
                   std::fabs(p.z()) <= s.halfExtents.z + eps;
        case ColliderGeometry::Kind::Sphere:
            return p.length2() <= (s.radius + eps) * (s.radius + eps);
        case ColliderGeometry::Kind::Capsule: {
            // The nearest point of the capsule's core segment.
            btVector3 q(0, 0, 0);
            // Clamping finds the closest point on the segment: with half segment 1, a point at 3
            // along the axis is measured from the cap centre at 1.
            q[s.axis] = std::clamp<btScalar>(p[s.axis], -s.halfSegment, s.halfSegment);
            return (p - q).length2() <= (s.radius + eps) * (s.radius + eps);
        }
    }
    return false;
}

// The layer mask applies to each collider; for triggers the query's own setting then decides, and
// UseGlobal defers to the world's switch.
bool Impl::PassesQuery(const ColliderProxy& cp, int layerMask, QueryTriggerInteraction q) const {
    if (!LayerMask(layerMask).Contains(Layers::Sanitize(cp.collider->gameObject()->layer))) return false;
    if (cp.trigger) {
        const bool hit = q == QueryTriggerInteraction::Collide ||
                         (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
        if (!hit) return false;
    }
    return true;
}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
    // Bullet casts one ray per wheel in wheel order, so a running counter is enough to pair a call
    // with its wheel. It has to be back at 0 before the next round.
    WheelProxy* wheel = next < body_->wheels.size() ? body_->wheels[next] : nullptr;
    ++next;
    const btVector3 delta = to - from;
    const btScalar length = delta.length();
    if (!(length > 0)) return nullptr;
    const btVector3 dir = delta / length;
    // The ray starts a wheel's radius above the suspension's top: after a hard landing that point can
    // sit inside the ground, and a ray never sees a collider holding its origin.
    const btScalar lift = wheel ? std::max(wheel->wheel->radius, 0.05f) : btScalar(0.3);
    // The ray is lengthened by the same lift, so its far end stays at `to` and the suspension's
    // reach does not change.
    RayHit hit;
    const bool any = CastRayAmong(
        *impl_, candidates, from - dir * lift, dir, static_cast<float>(length + lift),
        [this](const ColliderProxy& cp) {
            // Wheels roll on solids: never on triggers, their own body, or a body coupled to it.
            return !cp.trigger && cp.body != body_ && !impl_->Linked(cp.body, body_);
        },
        hit, nullptr);
    // Kept for ReadWheels. Writing null on a miss keeps a wheel in the air from reporting its last
    // ground.
    if (wheel) wheel->ground = any ? hit.proxy : nullptr;
    if (!any) return nullptr;
    // The fraction below leaves the lift out: distance 0.55, lift 0.3 and length 0.5 give 0.25 /
    // 0.5 = 0.5.
    result.m_hitPointInWorld = hit.point;
    result.m_hitNormalInWorld = hit.normal;
    // Above the top counts as fully compressed.
    result.m_distFraction = std::max<btScalar>(hit.distance - lift, 0) / length;
    // Bullet only needs a non-null "ground"; it treats every ground as fixed.
    return hit.proxy;
}

}  // namespace physics_detail

// ================================================================================================
// PhysicsWorld
// ================================================================================================

using physics_detail::Impl;

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}

// Defined here, where Impl is a complete type, as unique_ptr needs for deleting it.
PhysicsWorld::~PhysicsWorld() = default;

// One full physics tick. Changes and game-side poses go in before the simulation, body poses and
// wheel states come out after it, and events are dispatched last, when transforms already show the
// new state.
void PhysicsWorld::OnFixedStep(float dt) {
    Impl& w = *impl_;
    w.Flush();
    for (auto& c : w.colliders)
        if (c->inWorld && c->body == nullptr) w.SyncObject(*c, false);
    w.SyncBodies();
    for (auto& b : w.bodies) {
        physics_detail::BodyProxy& bp = *b;
        if (!bp.inWorld) continue;
        if (bp.hasMovePosition || bp.hasMoveRotation) {
            const btTransform cur = bp.ObjectFrame();
            // The half of the pose that was not requested keeps its current value, so a position
            // move alone leaves the rotation as it is.
            btTransform target(bp.hasMoveRotation ? physics_detail::ToBt(bp.moveRotation) : cur.getRotation(),
                               bp.hasMovePosition ? physics_detail::ToBt(bp.movePosition) : cur.getOrigin());
            target.setOrigin(target * physics_detail::ToBt(bp.com));
            bp.body->setWorldTransform(target);
            // A kinematic body keeps its previous pose as the interpolation pose, so Bullet gives it the
            // velocity that covers the move and it pushes what is in the way.
            if (bp.kind == physics_detail::Kind::Dynamic) bp.body->setInterpolationWorldTransform(target);
            w.SyncBodyTriggers(bp);
        }
        // Kept because the solver overwrites the velocities during the step.
        bp.preStepLinear = bp.body->getLinearVelocity();
        bp.preStepAngular = bp.body->getAngularVelocity();
    }
    // Follows Flush, which may have rebuilt vehicles and given the wheels new indices.
    w.PushWheelInputs();
    // Zero substeps makes Bullet take exactly one step of length dt, with no time accumulated or
    // interpolated.
    w.world.stepSimulation(dt, 0, dt);
    ++w.steps;
    w.WriteBack();
    w.ReadWheels(dt);
    w.CollectPairs();
    w.DiffAndQueue();
    w.DispatchQueue();
}

// Advances Bullet alone: no transforms are read or written, and no events are collected.
void PhysicsWorld::StepSimulationOnly(float dt) {
    impl_->Flush();
    impl_->world.stepSimulation(dt, 0, dt);
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(physics_detail::ToBt(g));
    // Bodies have gravity values of their own, so each one in the world is updated. One that is
    // out gets the new value in AttachBody.
    for (auto& b : impl_->bodies) {
        if (!b->inWorld) continue;
        const bool pulled = b->rb->useGravity() && b->kind == physics_detail::Kind::Dynamic;
        b->body->setGravity(pulled ? physics_detail::ToBt(g) : btVector3(0, 0, 0));
    }
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool value) {
    impl_->queriesHitTriggers = value;
}
bool PhysicsWorld::autoSyncTransforms() const {
    return impl_->autoSyncTransforms;
}
void PhysicsWorld::SetAutoSyncTransforms(bool value) {
    impl_->autoSyncTransforms = value;
}
int PhysicsWorld::solverIterations() const {
    return impl_->world.getSolverInfo().m_numIterations;
}
void PhysicsWorld::SetSolverIterations(int iterations) {
    // At least one iteration is needed for contacts and joints to be solved at all.
    impl_->world.getSolverInfo().m_numIterations = std::clamp(iterations, 1, 100);
}

// Does at once what PrepareQuery does by itself when autoSyncTransforms is on; with it off, this
// lets queries see moved transforms before the next step.
void PhysicsWorld::SyncTransforms() {
    Impl& w = *impl_;
    w.Flush();
    for (auto& c : w.colliders)
        if (c->inWorld && c->body == nullptr) w.SyncObject(*c, false);
    w.SyncBodies();
    w.RefreshAabbs();
}

uint32_t PhysicsWorld::CreateBallJoint(Rigidbody* a, Rigidbody* b, const Vector3& worldAnchor) {
    return CreateJoint(a, b, worldAnchor, nullptr);
}

uint32_t PhysicsWorld::CreateFifthWheel(Rigidbody* tractor, Rigidbody* trailer, const Vector3& worldAnchor,
                                        const FifthWheelSettings& settings) {
    return CreateJoint(tractor, trailer, worldAnchor, &settings);
}

// Shared by both joint kinds: null settings make a ball joint, anything else a fifth wheel.
// Returns the new id, or 0 on failure.
uint32_t PhysicsWorld::CreateJoint(Rigidbody* a, Rigidbody* b, const Vector3& worldAnchor,
                                   const FifthWheelSettings* fifth) {
    using physics_detail::ToBt;
    Impl& w = *impl_;
    // Bodies enabled a moment ago get their proxies into the world here, so the inWorld check
    // below accepts them.
    w.Flush();
    physics_detail::BodyProxy* pa = a ? physics_detail::Access::Proxy(a) : nullptr;
    physics_detail::BodyProxy* pb = b ? physics_detail::Access::Proxy(b) : nullptr;
    if (pa == nullptr || pb == nullptr || pa == pb || !pa->inWorld || !pb->inWorld) {
        Debug::LogError("Creating a joint: both bodies must be enabled, distinct and in this world");
        return 0;
    }
    auto j = std::make_unique<physics_detail::JointRecord>();
    j->id = w.nextId++;
    j->a = pa;
    j->b = pb;
    // Anchors are stored relative to the pivots, not the centres of mass, so AttachJoint can place
    // them again after a rebuild moves the centre.
    const btTransform fa = pa->ObjectFrame(), fb = pb->ObjectFrame();
    const btVector3 anchor = ToBt(worldAnchor);
    j->anchorA = physics_detail::FromBt(fa.invXform(anchor));
    j->anchorB = physics_detail::FromBt(fb.invXform(anchor));
    if (fifth != nullptr) {
        // The joint's axes are the tractor's: X its right, Y its up, Z its forward.
        j->fifthWheel = true;
        j->collide = true;
        // The tractor's axes as seen from the trailer right now, which makes the pose at coupling
        // the zero angle for all the limits.
        j->axesB = physics_detail::FromBt(fb.getRotation().inverse() * fa.getRotation());
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
            *pa->body, *pb->body, btTransform(ToBt(j->axesA), ToBt(j->anchorA - pa->com)),
            btTransform(ToBt(j->axesB), ToBt(j->anchorB - pb->com)), RO_XYZ);
        // Equal lower and upper limits lock all three directions, so the coupling point cannot
        // slide.
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        const float yaw = fifth->yawLimit * Mathf::Deg2Rad;
        const float pitch = fifth->pitchLimit * Mathf::Deg2Rad;
        const float roll = fifth->rollLimit * Mathf::Deg2Rad;
        // The angles go by axis: X is pitch, Y is yaw and Z is roll, each allowed equally to both
        // sides.
        c->setAngularLowerLimit(btVector3(-pitch, -yaw, -roll));
        c->setAngularUpperLimit(btVector3(pitch, yaw, roll));
        // Indices 0 to 2 are the linear axes and 3 to 5 the rotations, so 5 is the turn about Z. A
        // stiffness of 0 leaves the spring off.
        c->enableSpring(5, fifth->rollStiffness > 0);  // roll, about Z
        c->setStiffness(5, fifth->rollStiffness);
        c->setDamping(5, fifth->rollDamping);
        c->setEquilibriumPoint(5, 0);
        j->constraint = std::move(c);
    } else {
        j->constraint = std::make_unique<btPoint2PointConstraint>(
            *pa->body, *pb->body, ToBt(j->anchorA - pa->com), ToBt(j->anchorB - pb->com));
    }
    // Reading the joint's load before the first step gives zero.
    for (btVector3* f : {&j->feedback.m_appliedForceBodyA, &j->feedback.m_appliedTorqueBodyA,
                         &j->feedback.m_appliedForceBodyB, &j->feedback.m_appliedTorqueBodyB})
        f->setZero();
    // Bullet keeps this pointer. The record sits on the heap, so the address holds when the joints
    // vector grows.
    j->constraint->setJointFeedback(&j->feedback);
    pa->joints.push_back(j->id);
    pb->joints.push_back(j->id);
    // Read before the record is moved into the vector, after which j is empty.
    const uint32_t id = j->id;
    const bool collide = j->collide;
    w.AttachJoint(*j);
    w.joints.push_back(std::move(j));
    // Contacts the two already had would linger in Bullet's cache; drop them so linked bodies part.
    if (!collide) {
        w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(pa->body->getBroadphaseHandle(),
                                                                    &w.dispatcher);
    }
    return id;
}

// Removes the constraint, then the id from both bodies, then the record. An unknown id does
// nothing, so destroying a joint twice does no harm.
void PhysicsWorld::DestroyJoint(uint32_t id) {
    Impl& w = *impl_;
    for (size_t i = 0; i < w.joints.size(); ++i) {
        physics_detail::JointRecord& j = *w.joints[i];
        if (j.id != id) continue;
        w.DetachJoint(j);
        std::erase(j.a->joints, id);
        std::erase(j.b->joints, id);
        w.joints.erase(w.joints.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

bool PhysicsWorld::JointExists(uint32_t id) const {
    // 0 is what a failed creation returns, so it does not count as a joint.
    if (id == 0) return false;
    for (const auto& j : impl_->joints)
        if (j->id == id) return true;
    return false;
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}

// Takes a snapshot for drawing. It flushes first, so colliders added since the last step already
// have their shapes.
std::vector<PhysicsDebugShape> PhysicsWorld::DebugShapes() {
    Impl& w = *impl_;
    w.Flush();
    std::vector<PhysicsDebugShape> out;
    for (auto& c : w.colliders) {
        if (!c->shape) continue;
        const btTransform f = w.ShapeWorldFrame(*c);
        PhysicsDebugShape s;
        s.position = physics_detail::FromBt(f.getOrigin());
        s.rotation = physics_detail::FromBt(f.getRotation());
        s.isTrigger = c->trigger;
        s.onBody = c->body != nullptr;
        const auto& b = c->built;
        switch (b.kind) {
            case ColliderGeometry::Kind::Box:
                s.kind = PhysicsDebugShape::Kind::Box;
                s.halfExtents = b.halfExtents;
                break;
            case ColliderGeometry::Kind::Sphere:
                s.kind = PhysicsDebugShape::Kind::Sphere;
                s.radius = b.radius;
                break;
            case ColliderGeometry::Kind::Capsule:
                s.kind = PhysicsDebugShape::Kind::Capsule;
                s.radius = b.radius;
                // Full height with caps: half segment 0.5 and radius 0.5 give 2.
                s.height = 2.0f * (b.halfSegment + b.radius);
                s.axis = b.axis;
                break;
        }
        out.push_back(s);
    }
    for (auto& b : w.bodies) {
        if (!b->vehicle) continue;
        for (physics_detail::WheelProxy* wp : b->wheels) {
            if (wp->index < 0) continue;
            const btWheelInfo& info = b->vehicle->getWheelInfo(wp->index);
            PhysicsDebugShape s;
            s.kind = PhysicsDebugShape::Kind::WheelRay;
            const Transform* t = wp->wheel->transform();
            s.position = t->TransformPoint(wp->wheel->center());
            s.rotation = t->rotation();
            s.radius = info.m_wheelsRadius;
            s.grounded = info.m_raycastInfo.m_isInContact;
            // On the ground the line ends at the contact; in the air it ends at the bottom of the
            // tyre with the suspension at rest length.
            s.end = s.grounded
                        ? physics_detail::FromBt(info.m_raycastInfo.m_contactPointWS)
                        : s.position - t->up() * (info.getSuspensionRestLength() + info.m_wheelsRadius);
            s.onBody = true;
            out.push_back(s);
        }
    }
    return out;
}

}  // namespace engine
