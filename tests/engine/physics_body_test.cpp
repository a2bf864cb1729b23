// Rigid bodies: forces and their modes over one fixed step, the kinematic switch, teleports and
// MovePosition, constraints, compound bodies, collisions with their contact data, and determinism.
#include <cmath>

#include "physics_test_support.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Adds one force in its first FixedUpdate and records the velocity seen in later ones.
class Pusher : public Behaviour {
public:
    Vector3 force{0.0f};
    ForceMode mode = ForceMode::Force;
    int pushes = 1;
    void FixedUpdate() override {
        // The counter is tested before it is decremented: with pushes at 1, the first call adds
        // the force and later calls do nothing.
        if (pushes-- > 0) GetComponent<Rigidbody>()->AddForce(force, mode);
    }
};

struct ModeCase {
    const char* name;
    ForceMode mode;
    Vector3 input;
    Vector3 rightAway;  // velocity straight after AddForce, before any step
    Vector3 afterStep;  // velocity after the step that followed
};

// TEST_P needs both bases: the physics fixture for the world and its helpers, and the parameter
// interface for GetParam.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ActOnceWithTheirOwnUnits) {
    const ModeCase& c = GetParam();
    auto* rb = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic)->GetComponent<Rigidbody>();
    rb->SetMass(4.0f);
    Step();  // the body joins the world
    rb->AddForce(c.input, c.mode);
    // Read before any step, this separates the modes. Impulse shows at once as 8 / 4 = 2 and
    // VelocityChange as 8, while Force and Acceleration still read 0.
    EXPECT_NEAR(rb->velocity().x, c.rightAway.x, 1e-5f);
    Step();
    // The continuous modes have now acted for 0.02 s: Force gives 8 / 4 * 0.02 = 0.04, and
    // Acceleration, which ignores mass, gives 8 * 0.02 = 0.16.
    EXPECT_NEAR(rb->velocity().x, c.afterStep.x, 1e-5f);
    Step();  // nothing lingers into the following step
    EXPECT_NEAR(rb->velocity().x, c.afterStep.x, 1e-5f);
}

// Mass 4 kg, one step of 0.02 s.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModes,
    ::testing::Values(ModeCase{"Force", ForceMode::Force, {8, 0, 0}, {0, 0, 0}, {0.04f, 0, 0}},
                      ModeCase{"Acceleration", ForceMode::Acceleration, {8, 0, 0}, {0, 0, 0}, {0.16f, 0, 0}},
                      ModeCase{"Impulse", ForceMode::Impulse, {8, 0, 0}, {2, 0, 0}, {2, 0, 0}},
                      ModeCase{"VelocityChange", ForceMode::VelocityChange, {8, 0, 0}, {8, 0, 0}, {8, 0, 0}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsTest, AForceAddedInFixedUpdateActsForExactlyOneStep) {
    GameObject* crate = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic);
    auto* rb = crate->GetComponent<Rigidbody>();
    rb->SetMass(2.0f);
    auto* pusher = crate->AddComponent<Pusher>();
    pusher->force = Vector3(0, 0, 10);
    Step();
    // The force counts in the very step whose FixedUpdate added it, so FixedUpdate has to run
    // before the simulation: 10 / 2 * 0.02 = 0.1.
    EXPECT_NEAR(rb->velocity().z, 10.0f / 2.0f * 0.02f, 1e-6f);
    const float z1 = crate->transform()->position().z;
    Step(4);
    EXPECT_NEAR(rb->velocity().z, 0.1f, 1e-6f);
    // Four more steps at a constant 0.1 m/s cover 0.008 m; a force that acted again would carry
    // the crate further.
    EXPECT_NEAR(crate->transform()->position().z - z1, 4 * 0.02f * 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, ARelativeForcePushesAlongTheBodysOwnAxes) {
    GameObject* crate = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic);
    crate->transform()->SetRotation(quat::Euler(0, 90, 0));  // forward is now world +X
    auto* rb = crate->GetComponent<Rigidbody>();
    Step();
    rb->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-5f);
}

TEST_F(PhysicsTest, SwitchingToKinematicZeroesVelocityAndItStaysZero) {
    auto* rb =
        Box("Crate", Vector3(0, 5, 0), Vector3(1), BodyKind::Dynamic, false, true)->GetComponent<Rigidbody>();
    rb->SetVelocity(Vector3(3, 0, 0));
    rb->SetAngularVelocity(Vector3(0, 2, 0));
    Step(5);
    // Makes sure the body is really moving; otherwise the zero checks after the switch would prove
    // nothing.
    ASSERT_GT(glm::length(rb->velocity()), 1.0f);
    rb->SetIsKinematic(true);
    EXPECT_EQ(rb->velocity(), Vector3(0.0f));
    EXPECT_EQ(rb->angularVelocity(), Vector3(0.0f));
    const Vector3 held = rb->position();
    Step(10);
    EXPECT_EQ(rb->velocity(), Vector3(0.0f));
    EXPECT_EQ(rb->position(), held) << "a kinematic body ignores gravity";
    rb->SetIsKinematic(false);
    EXPECT_EQ(rb->velocity(), Vector3(0.0f)) << "back to dynamic, from rest";
    Step();
    // One step of gravity is enough to show that the body is simulated again.
    EXPECT_LT(rb->velocity().y, 0.0f);
}

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* crate = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic);
    auto* rb = crate->GetComponent<Rigidbody>();
    rb->SetVelocity(Vector3(1, 0, 0));
    Step();
    crate->transform()->SetPosition(Vector3(100, 0, 0));
    Step();
    // The written position is taken over before the step integrates, so the body moves on from
    // there: 100 + 1 * 0.02 = 100.02.
    EXPECT_NEAR(crate->transform()->position().x, 100.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-6f);
}

TEST_F(PhysicsTest, KinematicMovePositionPushesDynamicBodiesAside) {
    Ground();
    GameObject* pusher = Box("Pusher", Vector3(-2, 0.5f, 0), Vector3(1), BodyKind::Kinematic);
    GameObject* crate = Box("Crate", Vector3(0, 0.5f, 0), Vector3(1), BodyKind::Dynamic, false, true);
    auto* rb = pusher->GetComponent<Rigidbody>();
    for (int i = 0; i < 100; ++i) {
        // The target comes from the step count and not from the current position, so errors do not
        // add up. Each step advances 0.03 m, and the last target is -2 + 0.03 * 100 = 1.
        rb->MovePosition(Vector3(-2.0f + 0.03f * static_cast<float>(i + 1), 0.5f, 0));
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
    // The pusher ends at 1 with its face at 1.5, which puts a crate in flush contact at about 2;
    // the bound of 1.7 leaves room for overlap and tilt.
    EXPECT_GT(crate->transform()->position().x, 1.7f) << "the crate was shoved ahead of the pusher";
}

TEST_F(PhysicsTest, FrozenAxesNeitherMoveNorTurn) {
    GameObject* crate = Box("Crate", Vector3(0, 3, 0), Vector3(1), BodyKind::Dynamic, false, true);
    auto* rb = crate->GetComponent<Rigidbody>();
    rb->SetConstraints(kFreezePositionY | kFreezeRotation);
    rb->AddTorque(Vector3(5, 5, 5), ForceMode::VelocityChange);
    rb->AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
    Step(20);
    EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-5f);
    // 20 steps are 0.4 s, so at 1 m/s the crate travels about 0.4 m along the free axis. Unfrozen,
    // it would have fallen nearly 0.8 m in that time.
    EXPECT_GT(crate->transform()->position().x, 0.3f);
    EXPECT_LT(quat::Angle(crate->transform()->rotation(), quat::Identity()), 1e-3f);
}

TEST_F(PhysicsTest, ChildCollidersFormOneBodyWithItsCentreOfMassBetweenThem) {
    GameObject* dumbbell = GameObject::Create("Dumbbell");
    dumbbell->transform()->SetPosition(Vector3(0, 10, 0));
    auto* rb = dumbbell->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 3.0f}) {
        GameObject* end = GameObject::Create("End", dumbbell->transform());
        end->transform()->SetLocalPosition(Vector3(x, 0, 0));
        end->AddComponent<SphereCollider>();
    }
    Step();
    // Two equal spheres at -1 and 3 balance at (-1 + 3) / 2 = 1, measured in the body's own space.
    EXPECT_NEAR(rb->centerOfMass().x, 1.0f, 1e-4f);
    // An explicit centre replaces the computed one and reads back at once, without a step.
    rb->SetCenterOfMass(Vector3(0, -1, 0));
    EXPECT_NEAR(rb->centerOfMass().y, -1.0f, 1e-6f);
    Step(10);
    EXPECT_LT(dumbbell->transform()->position().y, 10.0f) << "falls as one";
    EXPECT_EQ(dumbbell->GetComponentsInChildren<SphereCollider>().front()->attachedRigidbody(), rb);
}

TEST_F(PhysicsTest, AddingABodyLaterMakesAStaticColliderFallAndRemovingItHoldsItAgain) {
    Ground();
    GameObject* crate = Box("Crate", Vector3(0, 5, 0), Vector3(1), BodyKind::Static);
    Step(10);
    EXPECT_EQ(crate->transform()->position().y, 5.0f);
    auto* rb = crate->AddComponent<Rigidbody>();
    // The collider must know its new body immediately, before any step has run.
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    Step(25);
    const float y = crate->transform()->position().y;
    // 25 steps are 0.5 s, in which a body falls roughly 1.25 m, from 5 to below 4.
    EXPECT_LT(y, 4.0f);
    Destroy(rb);
    Step(10);
    EXPECT_EQ(crate->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    // Destroy takes effect at the end of the frame, so the crate may still fall for one more step.
    // At about 4.9 m/s that is 0.1 m, within the tolerance.
    EXPECT_NEAR(crate->transform()->position().y, y, 0.2f) << "static again, it hangs where it was";
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.gameObject(), crate);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(PhysicsTest, ALandingBodyReportsItsImpactAndRestsOnTheGround) {
    GameObject* ground = Ground();
    Probe* groundProbe = ground->AddComponent<Probe>();
    GameObject* crate = Box("Crate", Vector3(0, 2, 0), Vector3(1), BodyKind::Dynamic, false, true);
    Probe* crateProbe = crate->AddComponent<Probe>();
    Step(100);
    ASSERT_FALSE(crateProbe->collisions.empty());
    EXPECT_EQ(crateProbe->collisions.front(), "Enter:Ground");
    EXPECT_EQ(crateProbe->collisions.back(), "Stay:Ground");
    // This refers into the probe's own list, so it must not be used after the Clear() below.
    const Collision& hit = crateProbe->collisionData.front();
    // Fell 1.5 m: about 5.4 m/s when it met the ground.
    EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f * 1.5f), 0.4f);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "points from the ground toward the crate";
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(groundProbe->collisionData.front().rigidbody, crate->GetComponent<Rigidbody>());
    // Each side receives the normal pointing toward itself, so the ground sees the crate's normal
    // reversed.
    EXPECT_NEAR(groundProbe->collisionData.front().contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);

    crateProbe->Clear();
    crate->transform()->SetPosition(Vector3(0, 5, 0));
    Step();
    // Teleporting away ends the contact in the next step. Exit arrives alone and carries no
    // contact points, so a handler must not read contacts[0] there.
    EXPECT_EQ(crateProbe->collisions, Log{"Exit:Ground"});
    EXPECT_TRUE(crateProbe->collisionData.front().contacts.empty());
}

TEST_F(PhysicsTest, OnlyPairsWithADynamicBodyCollide) {
    Probe* wall = Box("Wall", Vector3(0), Vector3(2), BodyKind::Static)->AddComponent<Probe>();
    Probe* kin =
        Box("Kinematic", Vector3(0.5f, 0, 0), Vector3(1), BodyKind::Kinematic)->AddComponent<Probe>();
    // The wall spans -1 to 1 and the kinematic box 0 to 1 along x, so they overlap throughout and
    // still must report nothing.
    Step(3);
    EXPECT_TRUE(wall->collisions.empty());
    EXPECT_TRUE(kin->collisions.empty());
    Box("Dynamic", Vector3(-0.5f, 0, 0), Vector3(1), BodyKind::Dynamic);
    Step();
    EXPECT_EQ(wall->collisions, Log{"Enter:Dynamic"});
    EXPECT_EQ(kin->collisions, Log{"Enter:Dynamic"});
}

// A heap of tumbling boxes: two worlds fed the same inputs must agree to the last bit.
std::vector<Vector3> RunPile(int steps) {
    // Each call builds its own world, so no state carries over from one run to the next.
    Engine e;
    std::vector<GameObject*> boxes;
    {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
        for (int i = 0; i < 30; ++i) {
            GameObject* b = GameObject::Create("Box");
            // The small sideways offsets make the pile topple. For example, i = 7 starts at x =
            // 0.6, y = 8.7, z = 0.2.
            b->transform()->SetPosition(Vector3(0.3f * static_cast<float>(i % 5),
                                                1.0f + 1.1f * static_cast<float>(i),
                                                0.2f * static_cast<float>(i % 3)));
            b->transform()->SetRotation(
                quat::Euler(static_cast<float>(i * 17), static_cast<float>(i * 29), 0));
            if (i % 2 == 0) {
                b->AddComponent<BoxCollider>();
            } else {
                b->AddComponent<SphereCollider>()->SetRadius(0.4f);
            }
            b->AddComponent<Rigidbody>()->SetMass(1.0f + static_cast<float>(i % 4));
            boxes.push_back(b);
        }
    }
    // Ticking by exactly the fixed step ties the number of simulation steps to the loop count.
    for (int i = 0; i < steps; ++i) e.Tick(e.fixedDeltaTime());
    std::vector<Vector3> out;
    for (GameObject* b : boxes) out.push_back(b->transform()->position());
    return out;
}

TEST(PhysicsDeterminism, IdenticalInputsGiveIdenticalPositionsAfterAThousandSteps) {
    const std::vector<Vector3> a = RunPile(1000);
    const std::vector<Vector3> b = RunPile(1000);
    ASSERT_EQ(a.size(), b.size());
    // The comparison is exact on purpose: a tolerance would hide the small differences that this
    // test is meant to catch.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "box " << i;
}

}  // namespace
}  // namespace engine::test
