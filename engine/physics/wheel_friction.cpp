// The tyres of a raycast vehicle: drive, brake and side forces of every wheel under one grip limit.
//
// Each wheel on the ground gets a forward and a sideways impulse at its contact point. Both share one
// limit, the friction circle: grip (the tyre's frictionSlip times the ground's friction relative to
// dry road) times the wheel's load. A driven wheel pushes with its drive force; a braked one takes
// off up to its brake force to stop the wheel's rolling; sideways the tyre stops the contact's slip.
// Once the sum would pass the limit the tyre slides and carries only the limit, in the direction of
// the combined demand: a locked wheel slides against its own motion and loses its side grip with it.
//
// The impulses are solved together for all wheels of the body in a few sequential-impulse passes,
// starting from the last step's impulses. Bullet applies gravity and the joints at the start of the
// next step, before it moves the bodies; the tyres already hold against that pull here (the joints
// as they pulled in the last step), so a braked vehicle or rig on a slope does not move at all
// instead of creeping by one step's worth of gravity every step.
#include <algorithm>
#include <cmath>

#include "engine/physics/physics_internal.h"

namespace engine::physics_detail {

namespace {

// A collider at the default friction counts as dry road; other frictions scale the tyres' grip from
// there (0.15, ice-like, leaves a quarter of it).
constexpr btScalar kDryRoadFriction = 0.6;
// Passes over the wheels per step. Starting from the last step's impulses, a few settle even a rig
// standing on a slope.
constexpr int kPasses = 3;

// The mass a push along `dir` at `at` (relative to the centre of mass) meets; `turn` is the inverse
// inertia times at × dir.
btScalar EffectiveMass(btScalar invMass, const btVector3& at, const btVector3& dir, const btVector3& turn) {
    const btScalar k = invMass + at.cross(dir).dot(turn);
    return k > 0 ? 1 / k : 0;
}

// Keeps (x, y) inside the circle of radius r.
void ClampToCircle(btScalar& x, btScalar& y, btScalar r) {
    const btScalar len2 = x * x + y * y;
    if (len2 <= r * r) return;
    const btScalar s = len2 > 0 ? r / std::sqrt(len2) : 0;
    x *= s;
    y *= s;
}

}  // namespace

void VehicleAction::updateVehicle(btScalar step) {
    raycaster_->next = 0;  // Bullet casts the wheels' rays in wheel order
    const int n = getNumWheels();
    // One broadphase query for all the wheels' rays: a box around every ray, from a wheel's radius
    // above its suspension's top (where the ray starts) down its full travel and radius.
    const btTransform& chassis = getRigidBody()->getCenterOfMassTransform();
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (int i = 0; i < n; ++i) {
        const btWheelInfo& info = m_wheelInfo[i];
        const btVector3 top = chassis * info.m_chassisConnectionPointCS;
        const btVector3 down = chassis.getBasis() * info.m_wheelDirectionCS;
        const btScalar reach = info.getSuspensionRestLength() + info.m_wheelsRadius;
        for (const btVector3& p :
             {top - down * std::max<btScalar>(info.m_wheelsRadius, 0.3), top + down * reach}) {
            lo.setMin(p);
            hi.setMax(p);
        }
    }
    const btVector3 margin(btScalar(0.05), btScalar(0.05), btScalar(0.05));
    CollectCandidates(*impl_, lo - margin, hi + margin, raycaster_->candidates);
    for (int i = 0; i < n; ++i) body_->wheels[static_cast<size_t>(i)]->spinBefore = m_wheelInfo[i].m_rotation;
    btRaycastVehicle::updateVehicle(step);
    // A locked wheel slides without turning.
    for (int i = 0; i < n; ++i) {
        const WheelProxy* wp = body_->wheels[static_cast<size_t>(i)];
        if (!wp->locked) continue;
        m_wheelInfo[i].m_rotation = wp->spinBefore;
        m_wheelInfo[i].m_deltaRotation = 0;
    }
}

void VehicleAction::updateFriction(btScalar step) {
    btRigidBody& chassis = *getRigidBody();
    const btScalar invMass = chassis.getInvMass();
    if (!(invMass > 0) || !(step > 0)) return;
    const btVector3 com = chassis.getCenterOfMassPosition();
    const btVector3 up = chassis.getWorldTransform().getBasis().getColumn(1);
    const btVector3 forward = chassis.getWorldTransform().getBasis().getColumn(2);
    const btMatrix3x3& invInertia = chassis.getInvInertiaTensorWorld();

    const int n = getNumWheels();
    tyres_.clear();
    for (int i = 0; i < n; ++i) {
        WheelProxy* wp = body_->wheels[static_cast<size_t>(i)];
        btWheelInfo& info = m_wheelInfo[i];
        wp->locked = false;
        if (!info.m_raycastInfo.m_isInContact || wp->ground == nullptr) {
            wp->forwardImpulse = wp->sideImpulse = 0;
            continue;
        }
        TyreContact t;
        t.proxy = wp;
        const btVector3& normal = info.m_raycastInfo.m_contactNormalWS;
        btVector3 axle = getWheelTransformWS(i).getBasis().getColumn(0);
        axle -= normal * axle.dot(normal);
        if (axle.length2() < btScalar(1e-8)) continue;
        t.side = axle.normalized();
        t.forward = normal.cross(t.side).normalized();
        if (t.forward.dot(forward) < 0) t.forward = -t.forward;  // +Z is the way the body rolls forward
        t.at = info.m_raycastInfo.m_contactPointWS - com;
        // rollInfluence 1 applies the side force at the contact (the full roll moment); lower values
        // move it up toward the centre of mass's height.
        t.sideAt = t.at - up * (t.at.dot(up) * (1 - info.m_rollInfluence));
        t.forwardTurn = invInertia * t.at.cross(t.forward);
        t.sideTurn = invInertia * t.sideAt.cross(t.side);
        t.forwardMass = EffectiveMass(invMass, t.at, t.forward, t.forwardTurn);
        t.sideMass = EffectiveMass(invMass, t.sideAt, t.side, t.sideTurn);
        const btScalar load =
            std::clamp<btScalar>(info.m_wheelsSuspensionForce, 0, info.m_maxSuspensionForce);
        const btScalar surface = std::max<btScalar>(wp->ground->collider->friction(), 0) / kDryRoadFriction;
        t.grip = info.m_frictionSlip * surface * load * step;
        t.brake = wp->brakeForce * step;
        t.drive = wp->driveForce * step;
        // Start from the last step's impulses, within this step's limits.
        t.jx = t.brake > 0 ? std::clamp<btScalar>(wp->forwardImpulse, -t.brake, t.brake) : t.drive;
        t.jy = wp->sideImpulse;
        ClampToCircle(t.jx, t.jy, t.grip);
        tyres_.push_back(t);
    }

    // The velocity the body will move with next step, once gravity and its joints (a trailer's hitch,
    // taken as it was in the last step) have acted.
    btVector3 pull = chassis.getGravity() * step;
    btVector3 turn(0, 0, 0);
    for (uint32_t id : body_->joints) {
        const JointRecord* j = impl_->FindJoint(id);
        if (j == nullptr || !j->inWorld) continue;
        const bool isA = j->a == body_;
        pull += (isA ? j->feedback.m_appliedForceBodyA : j->feedback.m_appliedForceBodyB) * (invMass * step);
        turn +=
            invInertia * (isA ? j->feedback.m_appliedTorqueBodyA : j->feedback.m_appliedTorqueBodyB) * step;
    }
    btVector3 v = chassis.getLinearVelocity() + pull;
    btVector3 w = chassis.getAngularVelocity() + turn;
    auto apply = [&v, &w, invMass](const TyreContact& t, btScalar dx, btScalar dy) {
        v += (t.forward * dx + t.side * dy) * invMass;
        w += t.forwardTurn * dx + t.sideTurn * dy;
    };
    for (const TyreContact& t : tyres_) apply(t, t.jx, t.jy);

    for (int pass = 0; pass < kPasses; ++pass) {
        for (TyreContact& t : tyres_) {
            const btVector3 slip = v + w.cross(t.at);
            btScalar nx = t.drive;
            if (t.brake > 0) nx = std::clamp(t.jx - slip.dot(t.forward) * t.forwardMass, -t.brake, t.brake);
            btScalar ny = t.jy - slip.dot(t.side) * t.sideMass;
            ClampToCircle(nx, ny, t.grip);
            apply(t, nx - t.jx, ny - t.jy);
            t.jx = nx;
            t.jy = ny;
        }
    }

    for (const TyreContact& t : tyres_) {
        t.proxy->forwardImpulse = t.jx;
        t.proxy->sideImpulse = t.jy;
        // Braked beyond grip and still sliding along: the wheel stands still.
        if (t.brake > t.grip) {
            const btVector3 slip = v + w.cross(t.at);
            t.proxy->locked = std::fabs(slip.dot(t.forward)) > btScalar(0.05);
        }
    }
    chassis.setLinearVelocity(v - pull);
    chassis.setAngularVelocity(w - turn);
}

}  // namespace engine::physics_detail
