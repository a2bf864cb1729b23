// The trigger and collision callbacks: contact pairs are read from Bullet after each step, compared
// with the previous step's, and delivered as Enter/Stay/Exit once the step is over.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {
namespace {

// Both ids in one number, a's in the high half: ids 2 and 7 give 0x0000000200000007. The order
// matters, so CollectPairs puts the smaller id first to give a pair the same key each step.
uint64_t KeyOf(const ColliderProxy* a, const ColliderProxy* b) {
    return (static_cast<uint64_t>(a->id) << 32) | b->id;
}

// Velocity of a side at a world point just before the step, m/s.
btVector3 VelocityBefore(const ColliderProxy* cp, const btVector3& point) {
    if (cp->character) return ToBt(static_cast<const CharacterController*>(cp->collider)->velocity());
    const BodyProxy* bp = cp->body;
    if (bp == nullptr || !bp->inWorld) return btVector3(0, 0, 0);
    const btVector3 rel = point - bp->body->getCenterOfMassPosition();
    // The spin part is the cross product: turning at (0, 2, 0) rad/s, a point 1 m along x gets (0,
    // 0, -2) m/s added to the linear velocity.
    return bp->preStepLinear + bp->preStepAngular.cross(rel);
}

}  // namespace

// Turns the step's contact manifolds into two flat lists: `contacts`, grouped by pair, and
// scratchPairs, one record per pair in key order. DiffAndQueue needs that order.
void Impl::CollectPairs() {
    std::vector<RawContactPoint>& points = scratchPoints;
    points.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Resolved per point, not per manifold: one body can hold several colliders in its
            // compound shape, so points of one manifold may belong to different pairs.
            ColliderProxy* a = Resolve(o0, pt.m_index0);
            ColliderProxy* b = Resolve(o1, pt.m_index1);
            if (a == nullptr || b == nullptr || a == b) continue;
            const bool trigger = a->trigger || b->trigger;
            // Bullet keeps points a little apart too; a trigger counts only a real overlap.
            if (trigger && pt.getDistance() > 0) continue;
            const Kind ka = KindOf(*a), kb = KindOf(*b);
            // A trigger needs one side that is not static; a solid contact needs a dynamic side. A
            // kinematic body in a static trigger is reported, the same body against a static wall
            // is not.
            const bool allowed = trigger ? (ka != Kind::Static || kb != Kind::Static)
                                         : (ka == Kind::Dynamic || kb == Kind::Dynamic);
            if (!allowed || (a->body != nullptr && a->body == b->body) || Linked(a->body, b->body, true))
                continue;
            btVector3 normal = pt.m_normalWorldOnB;
            // Bullet's normal points from B toward A, so a swap has to flip it: for ids 9 and 4
            // with normal (0, 1, 0), collider 4 becomes `a` and the normal (0, -1, 0).
            if (a->id > b->id) {
                std::swap(a, b);
                normal = -normal;
            }
            const btVector3 p = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            points.push_back({KeyOf(a, b), a, b, trigger, {p, normal, static_cast<float>(pt.getDistance())}});
        }
    }
    // The manifold order is deterministic; a stable sort keeps each pair's points in it.
    std::stable_sort(points.begin(), points.end(),
                     [](const RawContactPoint& x, const RawContactPoint& y) { return x.key < y.key; });
    // Queued Enter and Stay events index into `contacts`, so those of the last step must be
    // delivered before this clears it.
    contacts.clear();
    scratchPairs.clear();
    for (const RawContactPoint& p : points) {
        // Sorted points of one pair are adjacent, so a key change starts a new record: keys K, K,
        // L give one pair with first 0 and count 2, then one with first 2 and count 1.
        if (scratchPairs.empty() || scratchPairs.back().key != p.key) {
            PairRecord r;
            r.key = p.key;
            r.a = p.a;
            r.b = p.b;
            r.trigger = p.trigger;
            r.firstContact = static_cast<uint32_t>(contacts.size());
            scratchPairs.push_back(r);
        }
        contacts.push_back(p.contact);
        ++scratchPairs.back().contactCount;
    }
}

// Walks the last step's pairs and this step's together, both sorted by key. With old keys 3 and 5
// and new keys 5 and 8 it queues Exit for 3, Stay for 5 (if its Enter was delivered) and Enter for
// 8.
void Impl::DiffAndQueue() {
    auto makeEvent = [this](const PairRecord& r, Phase phase) {
        PendingEvent e;
        e.phase = phase;
        e.trigger = r.trigger;
        // An Exit reports a pair that has ended and may no longer be in `pairs`, so it is
        // delivered without a lookup.
        e.checkLive = phase != Phase::Exit;
        e.key = r.key;
        e.collider[0] = WeakRef(r.a->collider);
        e.collider[1] = WeakRef(r.b->collider);
        if (r.a->body) e.body[0] = WeakRef(r.a->body->rb);
        if (r.b->body) e.body[1] = WeakRef(r.b->body->rb);
        if (phase != Phase::Exit) {
            e.firstContact = r.firstContact;
            e.contactCount = r.contactCount;
            if (!r.trigger && r.contactCount > 0) {
                const btVector3& p = contacts[r.firstContact].point;
                e.relativeVelocity = FromBt(VelocityBefore(r.a, p) - VelocityBefore(r.b, p));
            }
        }
        queue.push_back(e);
    };
    size_t i = 0, j = 0;
    const std::vector<PairRecord>& old = pairs;
    std::vector<PairRecord>& now = scratchPairs;
    while (i < old.size() || j < now.size()) {
        if (j == now.size() || (i < old.size() && old[i].key < now[j].key)) {
            if (old[i].entered) makeEvent(old[i], Phase::Exit);
            ++i;
        } else if (i == old.size() || now[j].key < old[i].key) {
            makeEvent(now[j], Phase::Enter);
            ++j;
        } else {
            if (old[i].trigger != now[j].trigger) {
                // The same two colliders, now as the other kind of pair.
                if (old[i].entered) makeEvent(old[i], Phase::Exit);
                makeEvent(now[j], Phase::Enter);
            } else {
                // Carries over whether Enter was really delivered. A pair whose Enter was dropped
                // gets Enter again, not a Stay without one.
                now[j].entered = old[i].entered;
                makeEvent(now[j], old[i].entered ? Phase::Stay : Phase::Enter);
            }
            ++i;
            ++j;
        }
    }
    // After this `pairs` is the current step, which is what DispatchQueue checks Enter and Stay
    // against.
    pairs.swap(scratchPairs);
}

// Ends each pair of one collider at once. An Exit is queued only for pairs whose Enter was
// delivered; erasing the record also cancels an Enter or Stay still in the queue, because
// DispatchQueue no longer finds it. The erase keeps the key order FindPair needs.
void Impl::QueueExitsFor(ColliderProxy& cp) {
    for (size_t i = 0; i < pairs.size();) {
        PairRecord& r = pairs[i];
        if (r.a != &cp && r.b != &cp) {
            ++i;
            continue;
        }
        if (r.entered) {
            PendingEvent e;
            e.phase = Phase::Exit;
            e.trigger = r.trigger;
            e.key = r.key;
            e.collider[0] = WeakRef(r.a->collider);
            e.collider[1] = WeakRef(r.b->collider);
            if (r.a->body) e.body[0] = WeakRef(r.a->body->rb);
            if (r.b->body) e.body[1] = WeakRef(r.b->body->rb);
            queue.push_back(e);
        }
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Binary search, valid only while `pairs` is sorted by key. Don't hold the pointer across a change
// to `pairs`.
PairRecord* Impl::FindPair(uint64_t key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const PairRecord& r, uint64_t k) { return r.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
}

void Impl::DispatchQueue() {
    // Callbacks that disable or destroy colliders queue more entries here; one loop delivers them all.
    if (dispatching) return;
    if (queue.empty()) return;
    dispatching = true;
    // Receiver lists last for one dispatch, so components added or removed since the previous one
    // are picked up here.
    receiverCache.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        // A copy, because a callback can add to `queue` and move its storage.
        const PendingEvent e = queue[i];
        if (e.checkLive) {
            PairRecord* r = FindPair(e.key);
            if (r == nullptr) continue;
            // Marked before the callbacks run: if one of them ends the pair, QueueExitsFor sees
            // `entered` and queues the matching Exit.
            if (e.phase == Phase::Enter) r->entered = true;
        }
        auto* a = static_cast<Collider*>(e.collider[0].get());
        auto* b = static_cast<Collider*>(e.collider[1].get());
        if (a == nullptr || b == nullptr) continue;
        Deliver(e, 0, a, b);
        Deliver(e, 1, b, a);
    }
    queue.clear();
    dispatching = false;
}

const std::vector<WeakRef>& Impl::ReceiversOf(const GameObject* go) {
    auto [it, added] = receiverCache.try_emplace(go);
    if (added) {
        for (const auto& c : go->components()) {
            if (c->IsMarkedForDestroy() || ownComponents.count(c.get()) != 0) continue;
            if (auto* beh = dynamic_cast<Behaviour*>(c.get())) it->second.emplace_back(beh);
        }
    }
    return it->second;
}

void Impl::Deliver(const PendingEvent& e, int side, Collider* self, Collider* other) {
    // Receivers: every behaviour on the collider's object and on its body's object, enabled or not.
    auto* selfBody = static_cast<Rigidbody*>(e.body[side].get());
    const GameObject* objects[2] = {self->gameObject(), selfBody ? selfBody->gameObject() : nullptr};
    // With collider and body on one object, its behaviours would otherwise be called twice.
    if (objects[1] == objects[0]) objects[1] = nullptr;
    const std::vector<WeakRef>* lists[2] = {nullptr, nullptr};
    bool any = false;
    for (int k = 0; k < 2; ++k) {
        if (objects[k] == nullptr || objects[k]->IsMarkedForDestroy()) continue;
        lists[k] = &ReceiversOf(objects[k]);
        any = any || !lists[k]->empty();
    }
    if (!any) return;

    auto each = [&](auto&& call) {
        for (const std::vector<WeakRef>* list : lists) {
            if (list == nullptr) continue;
            // By index: a callback may add objects, which may grow the cache but never this list.
            for (size_t i = 0; i < list->size(); ++i) {
                auto* beh = static_cast<Behaviour*>((*list)[i].get());
                // Checked before each call, since an earlier callback may have destroyed this
                // receiver.
                if (beh != nullptr && !beh->IsMarkedForDestroy()) call(beh);
            }
        }
    };

    if (e.trigger) {
        switch (e.phase) {
            case Phase::Enter:
                each([&](Behaviour* b) { b->OnTriggerEnter(other); });
                break;
            case Phase::Stay:
                each([&](Behaviour* b) { b->OnTriggerStay(other); });
                break;
            case Phase::Exit:
                each([&](Behaviour* b) { b->OnTriggerExit(other); });
                break;
        }
        return;
    }

    Collision c;
    c.collider = other;
    c.rigidbody = static_cast<Rigidbody*>(e.body[1 - side].get());
    c.gameObject = c.rigidbody ? c.rigidbody->gameObject() : other->gameObject();
    c.transform = c.gameObject->transform();
    // Stored as side 0 minus side 1, so (0, -5, 0) for side 0 reads (0, 5, 0) for side 1.
    c.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
    c.contacts.reserve(e.contactCount);
    for (uint32_t k = 0; k < e.contactCount; ++k) {
        const RawContact& rc = contacts[e.firstContact + k];
        ContactPoint p;
        p.point = FromBt(rc.point);
        // The stored normal points from side 1 toward side 0.
        p.normal = FromBt(side == 0 ? rc.normalOnB : -rc.normalOnB);
        p.separation = rc.separation;
        p.thisCollider = self;
        p.otherCollider = other;
        c.contacts.push_back(p);
    }
    switch (e.phase) {
        case Phase::Enter:
            each([&](Behaviour* b) { b->OnCollisionEnter(c); });
            break;
        case Phase::Stay:
            each([&](Behaviour* b) { b->OnCollisionStay(c); });
            break;
        case Phase::Exit:
            each([&](Behaviour* b) { b->OnCollisionExit(c); });
            break;
    }
}

}  // namespace engine::physics_detail
