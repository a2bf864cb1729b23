/*
 * Drives a traffic car from node to node. In FixedUpdate a forward ray decides whether the way is
 * clear and stores that in movement; Update then moves and turns the car towards point.
 * SensorEnter, fed by the car's sensor, chooses the next point and tracks turns through junctions
 * with isRot and rotAxis. An agent-driven car (AIcar) leaves its motion to the navigation agent,
 * and this code only gives it destinations and spins its wheels.
 */
#include "game/hub/car_ai_script.h"

#include <string>

#include "engine/anim/nav_mesh_agent.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

namespace {
// One caster shared by all traffic cars, created on first use. While it is empty, FixedUpdate uses
// the physics ray.
CarAIScript::RayCaster& ScriptedRay() {
    static CarAIScript::RayCaster caster;
    return caster;
}

// The traffic component of the car a collider belongs to: on the body's object, else above it.
CarAIScript* CarOf(const RaycastHit& hit) {
    if (hit.transform != nullptr)
        if (auto* car = hit.transform->gameObject()->GetComponent<CarAIScript>()) return car;
    // Dereferences the collider, so the hit must have one; MovementForHit checks that before
    // calling.
    return hit.collider->GetComponentInParent<CarAIScript>();
}
}  // namespace

// The replacement applies to every car until it is set again; passing an empty caster brings the
// physics ray back.
void CarAIScript::SetRayCasterForTests(RayCaster caster) {
    ScriptedRay() = std::move(caster);
}

// The key joins `what` with the car's id, so one car reports one kind of problem once, even when
// the message differs, while another car still gets its own line.
void CarAIScript::LogOnce(const char* what, const std::string& message) const {
    Debug::LogOnce(std::string("traffic.") + what + ":" + std::to_string(id().index) + ":" +
                       std::to_string(id().generation),
                   LogLevel::Warning, "Traffic car '" + gameObject()->name + "': " + message);
}

void CarAIScript::Start() {
    if (!changeMeshs.empty()) {
        if (mats.empty()) {
            LogOnce("noMats", "no colours to choose from; the body keeps its own");
        } else {
            // k is drawn once before the loop, so all parts of the body share one colour. It has
            // to stay below the list's size: with 3 colours it is 0, 1 or 2.
            const int k = Random::Range(0, static_cast<int>(mats.size()));
            if (mats[static_cast<size_t>(k)] == nullptr) {
                LogOnce("nullMat", "colour " + std::to_string(k) + " is missing; the body keeps its own");
            } else {
                for (const auto& r : changeMeshs)
                    if (MeshRenderer* mr = r.get()) mr->SetSharedMaterial(mats[static_cast<size_t>(k)]);
            }
        }
    }
    if (AIcar) {
        if (NavMeshAgent* agent = nav.get()) {
            if (WayPointScript* target = point.get())
                agent->SetDestination(target->position());
            else
                LogOnce("noTarget", "no target node; it stands still");
        } else {
            LogOnce("noAgent", "marked as agent-driven but has no navigation agent");
        }
    }
    // The body keeps its own physics settings for the first second, then RBReset hands it over to
    // scripted movement.
    Invoke(&CarAIScript::RBReset, 1.0f);
    // The random part is added to the configured speed, so cars with the same setting drive at
    // different speeds: a setting of 3 with a draw of 6 gives 9.
    speed += static_cast<float>(Random::Range(5, 10));
}

void CarAIScript::RBReset() {
    auto* body = GetComponent<Rigidbody>();
    if (body == nullptr) {
        LogOnce("noBody", "no rigid body to make kinematic");
        return;
    }
    // Update places the car through its transform, so gravity and contact forces must not move the
    // body as well.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
}

// Takes effect 5 s after the call and replaces the whole speed, including the random part added in
// Start.
Routine CarAIScript::ChangePoint(Ref<WayPointScript> /*newPoint*/) {
    co_await WaitForSeconds{5.0f};
    speed = 7.0f;
}

void CarAIScript::FixedUpdate() {
    // With the ray off, movement belongs to other writers such as the look-ahead box; going on
    // would overwrite their value at every physics step.
    if (rayNotWork) return;
    Transform* from = rayTransform.get();
    if (from == nullptr) {
        LogOnce("noRay", "no ray origin; the ray starts at the car itself");
        from = transform();
    }
    const Vector3 origin = from->position();
    const Vector3 direction = from->forward();
    RaycastHit hit;
    bool hitSomething = false;
    if (const RayCaster& scripted = ScriptedRay())
        hitSomething = scripted(origin, direction, kRayLength, hit);
    else
        hitSomething = Physics::Raycast(origin, direction, hit, kRayLength);
    // frontHit is updated only on a hit, so it holds the last thing met and does not show that the
    // way is clear now.
    if (hitSomething) frontHit = hit;
    movement = MovementForHit(hitSomething, hit);
}

// Returns true to drive and false to wait. The result depends on this hit alone, so a car that
// waited starts again at the first step whose ray no longer finds the obstacle.
bool CarAIScript::MovementForHit(bool hitSomething, const RaycastHit& hit) {
    if (!hitSomething || hit.collider == nullptr) return true;
    GameObject* other = hit.collider->gameObject();
    if (other->CompareTag(kPlayerTag)) return false;
    if (other->CompareTag(kCarTag)) {
        CarAIScript* car = CarOf(hit);
        // The ray can meet the car's own collider, and the car must not wait for itself.
        if (car == this) return true;
        if (car == nullptr) {
            // The player's vehicles and the parked fleet are cars without traffic control: they never
            // turn out of the way, so a traffic car waits behind them.
            LogOnce("plainCar", "stops behind '" + other->name + "', a car without traffic control");
            return false;
        }
        // A car in the middle of a turn is not waited for.
        if (car->isRot) return true;
        Debug::Log("arabayla çakıştım " + car->gameObject()->name);
        return false;
    }
    // A turning car is already inside the junction: it clears it even when the light turns red.
    if (other->CompareTag(kTrafficLightTag)) return isRot;
    // Anything with another tag, such as scenery or a node, does not stop the car.
    return true;
}

void CarAIScript::SpinWheels(float dt) {
    for (const auto& w : wheels)
        if (Transform* t = w.get()) t->Rotate(Vector3(kWheelSpin * dt, 0.0f, 0.0f));
}

void CarAIScript::Update() {
    const float dt = Time::deltaTime();
    // This branch comes before the movement test, so the wheels of an agent-driven car spin
    // whatever movement and colMovement say.
    if (AIcar) {
        SpinWheels(dt);
        return;
    }
    if (!movement || colMovement) return;
    WayPointScript* target = point.get();
    if (target == nullptr) {
        LogOnce("noTarget", "no target node; it stands still");
        return;
    }
    Transform* t = transform();
    const Vector3 pos = t->position();
    const Vector3 goal = target->position();
    // The goal takes the car's own height, so a node placed above or below the road does not lift
    // or sink the car.
    const Vector3 flatGoal(goal.x, pos.y, goal.z);
    // The step ends at the goal instead of passing it: at speed 10 and dt 0.02 the car moves 0.2,
    // but with only 0.1 left it moves 0.1.
    const Vector3 next = vec3::MoveTowards(pos, flatGoal, speed * dt);
    Quaternion rotation = t->rotation();
    Vector3 look = flatGoal - next;
    look.y = 0.0f;
    // Once the step has reached the goal, the remaining vector is almost zero and gives no
    // direction to turn to. The limit is on the squared length, so it means a distance of 0.0001.
    if (vec3::SqrMagnitude(look) < 1e-8f) {
        LogOnce("zeroLook", "stands on its target node; it keeps its heading");
    } else {
        // The factor is a share of the remaining angle: rotationSpeed 5 at dt 0.02 turns the car a
        // tenth of the way, so the turn slows as it lines up.
        rotation = quat::Slerp(rotation, quat::LookRotation(look, vec3::up, rotation), rotationSpeed * dt);
    }
    t->SetPositionAndRotation(next, rotation);
    SpinWheels(dt);
}

// colMovement holds Update back, and parting from a tagged car releases it. Leaving contact with
// other objects changes nothing.
void CarAIScript::OnCollisionExit(const Collision& collision) {
    if (collision.gameObject != nullptr && collision.gameObject->CompareTag(kCarTag)) colMovement = false;
}

// A null node is accepted and stored; Update then finds no target and the car stands still.
void CarAIScript::SetTarget(WayPointScript* node) {
    point = node;
    rotationPoint = node;
    if (node == nullptr) LogOnce("deadEnd", "its node has no successor; it stands still");
}

// Needs at least one live entry in randomPoints, as the random index is taken from the filtered
// list. SensorEnter calls this only when ActsAsRandomJunction is true.
void CarAIScript::StartTurn(WayPointScript* junction) {
    std::vector<WayPointScript*> branches;
    // Dropping dead handles first keeps them out of the draw: with 4 entries and one destroyed,
    // the choice is among 3.
    for (const auto& b : junction->randomPoints)
        if (b) branches.push_back(b.get());
    Debug::Log("WSD " + gameObject()->name);
    isRot = true;
    WayPointScript* branch =
        branches[static_cast<size_t>(Random::Range(0, static_cast<int>(branches.size())))];
    // rotAxis remembers the chosen branch, because SensorEnter ends the turn only when that node
    // is reached.
    rotAxis = branch;
    SetTarget(branch);
}

void CarAIScript::SensorEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* go = other->gameObject();
    // Two tags lead on from here: a waypoint takes part in the junction logic below, while an
    // agent node just passes its successor to the navigation agent.
    const bool waypoint = go->CompareTag(kWaypointTag);
    if (!waypoint && !go->CompareTag(kAIChangeTag)) return;
    // The tagged collider may be a child of the node, so the component is searched for upwards as
    // well.
    WayPointScript* node = go->GetComponentInParent<WayPointScript>();
    if (node == nullptr) {
        Debug::LogOnce("traffic.tagNoNode:" + go->name, LogLevel::Warning,
                       "Object '" + go->name + "' is tagged as a node but has no WayPointScript");
        return;
    }
    if (!waypoint) {
        SetTarget(node->nextPoint.get());
        if (NavMeshAgent* agent = nav.get()) {
            // With no successor the agent gets no new destination, and SetTarget has already
            // logged the dead end.
            if (WayPointScript* target = point.get()) agent->SetDestination(target->position());
        } else if (AIcar) {
            LogOnce("noAgent", "met an agent node but has no navigation agent");
        }
        return;
    }
    if (isRot) {
        if (!rotAxis) {
            LogOnce("lostBranch", "its branch node is gone; it ends the turn");
            // There is no return here: with the turn ended, the node just met is handled below
            // like any other, so the car finds a way on.
            isRot = false;
        } else if (node != rotAxis.get()) {
            return;  // inside the junction every other node is crossed, not followed
        } else {
            // Cleared before the next step is chosen, since StartTurn sets it again when this
            // branch is a junction too.
            isRot = false;
            // A branch that is itself a junction starts the next turn at once instead of stopping on it.
            if (node->ActsAsRandomJunction())
                StartTurn(node);
            else
                SetTarget(node->nextPoint.get());
            return;
        }
    }
    // Outside a turn, a junction picks a random branch and a plain node hands over its single
    // successor.
    if (node->ActsAsRandomJunction())
        StartTurn(node);
    else
        SetTarget(node->nextPoint.get());
}

// Passes the sensor's contact on to the car it refers to, which does all the tag and node checks.
void CarAISensor::OnTriggerEnter(Collider* other) {
    if (CarAIScript* c = car.get()) {
        c->SensorEnter(other);
    } else {
        // The key uses the object's name, so sensors that share a name share one warning.
        Debug::LogOnce("traffic.sensorNoCar:" + gameObject()->name, LogLevel::Warning,
                       "Car sensor '" + gameObject()->name + "' belongs to no traffic car");
    }
}

}  // namespace game
