// CharacterController: falling and standing, sliding along walls, steps and slopes, and triggers.
#include <cmath>

#include "engine/physics/character_controller.h"
#include "physics_test_support.h"

namespace engine::test {
namespace {

// Drives a CharacterController through small box-built scenes and checks where it ends up, what it
// reports and which triggers it raises. Each test lays its geometry first, spawns a walker and
// calls Walk, which pairs one SimpleMove with one engine step per frame. Walks at zero speed let
// the walker fall or settle, so that a later walk starts from the ground. Expected positions
// follow from speed times seconds, cut short by whatever blocks the way.
class Walker : public PhysicsTest {
protected:
    CharacterController* Spawn(const Vector3& feet) {
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(feet);
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetCenter(Vector3(0, 1, 0));  // origin at the feet
        return cc;
    }
    // Walks at `speed` for `seconds`, one 0.02 s frame at a time.
    void Walk(CharacterController* cc, const Vector3& speed, float seconds) {
        // Adding 0.5 rounds to the nearest frame, since the division can land just under a whole
        // number and truncation would drop a frame: 0.2 s gives 10 frames, 1.5 s gives 75.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            cc->SimpleMove(speed);
            Step();
        }
    }
};

TEST_F(Walker, FallsOntoTheGroundAndStands) {
    Ground();
    CharacterController* cc = Spawn(Vector3(0, 3, 0));
    Walk(cc, Vector3(0), 1.5f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0.0f, cc->skinWidth + 0.01f);
    Walk(cc, Vector3(0), 0.5f);
    EXPECT_TRUE(cc->isGrounded()) << "standing still stays grounded";
    EXPECT_NEAR(cc->velocity().y, 0.0f, 0.5f);
}

TEST_F(Walker, SlidesAlongAWallInsteadOfStopping) {
    Ground();
    Box("Wall", Vector3(2.5f, 1, 0), Vector3(1, 2, 20), BodyKind::Static);  // face at x = 2
    CharacterController* cc = Spawn(Vector3(0, 0, 0));
    Walk(cc, Vector3(0), 0.2f);
    // Unblocked, this would end at x = 3, beyond the wall's face, while z has 3 m of free run.
    Walk(cc, Vector3(3, 0, 3), 1.0f);
    const Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 2.0f - cc->radius() - cc->skinWidth, 0.03f);
    EXPECT_NEAR(p.z, 3.0f, 0.1f) << "the motion along the wall is kept";
    EXPECT_NE(cc->collisionFlags() & kCollidedSides, 0u);
}

TEST_F(Walker, StepsOntoALowLedgeButNotATallOne) {
    Ground();
    Box("Kerb", Vector3(0, 0.1f, 3), Vector3(10, 0.2f, 2), BodyKind::Static);  // 0.2 m, below stepOffset
    Box("Wall", Vector3(6, 0.5f, 3), Vector3(2, 1.0f, 2), BodyKind::Static);   // 1 m
    CharacterController* kerb = Spawn(Vector3(0, 0, 0));
    Walk(kerb, Vector3(0), 0.2f);
    // 2 m/s for 1.5 s is 3 m, which ends on top of the kerb, as it spans z 2 to 4.
    Walk(kerb, Vector3(0, 0, 2), 1.5f);
    EXPECT_NEAR(kerb->transform()->position().y, 0.2f, 0.06f);
    EXPECT_GT(kerb->transform()->position().z, 2.5f);

    kerb->gameObject()->SetActive(false);
    CharacterController* wall = Spawn(Vector3(6, 0, 0));
    Walk(wall, Vector3(0), 0.2f);
    Walk(wall, Vector3(0, 0, 2), 1.5f);
    EXPECT_LT(wall->transform()->position().z, 2.0f - wall->radius() + 0.01f);
    EXPECT_NEAR(wall->transform()->position().y, 0.0f, 0.06f);
}

TEST_F(Walker, WalksUpAGentleRampButNotASteepOne) {
    Ground();
    // 8 m long, rising toward +Z from the ground at z = 6 - 4·cos(angle).
    auto ramp = [this](const char* name, float x, float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        // This height puts the lower edge of the top surface at y = 0, so no lip blocks the foot:
        // at 20 degrees the centre is at about 1.27.
        GameObject* r = Box(name, Vector3(x, 4 * std::sin(a) - 0.1f * std::cos(a), 6), Vector3(3, 0.2f, 8),
                            BodyKind::Static);
        r->transform()->SetRotation(quat::Euler(-degrees, 0, 0));
    };
    ramp("Gentle", 0, 20);
    ramp("Steep", 8, 60);
    CharacterController* a = Spawn(Vector3(0, 0, 0));
    Walk(a, Vector3(0), 0.2f);
    Walk(a, Vector3(0, 0, 3), 2.0f);
    EXPECT_GT(a->transform()->position().y, 1.0f);

    a->gameObject()->SetActive(false);
    CharacterController* b = Spawn(Vector3(8, 0, 0));
    Walk(b, Vector3(0), 0.2f);
    // Climbing freely for 6 m would lift the walker above 3 m, so staying under 0.5 m shows that
    // the slope held it back.
    Walk(b, Vector3(0, 0, 3), 2.0f);
    EXPECT_LT(b->transform()->position().y, 0.5f);
}

TEST_F(Walker, RaisesTriggersAndBlocksBodies) {
    Ground();
    Probe* zone = Box("Zone", Vector3(0, 1, 4), Vector3(2), BodyKind::Static, true)->AddComponent<Probe>();
    CharacterController* cc = Spawn(Vector3(0, 0, 0));
    Walk(cc, Vector3(0), 0.2f);
    // The zone spans z 3 to 5, so this walk ends inside it and the next one leaves it at z = 8.
    Walk(cc, Vector3(0, 0, 4), 1.0f);
    EXPECT_EQ(zone->Count("Enter:Walker"), 1);
    Walk(cc, Vector3(0, 0, 4), 1.0f);
    EXPECT_EQ(zone->Count("Exit:Walker"), 1);

    // A crate thrown at the walker stops against it; the walker does not move.
    const Vector3 stood = cc->transform()->position();
    GameObject* crate = Box("Crate", stood + Vector3(-3, 1, 0), Vector3(0.5f), BodyKind::Dynamic);
    crate->GetComponent<Rigidbody>()->SetVelocity(Vector3(6, 0, 0));
    // In 0.6 s the crate would cover 3.6 m and pass the walker if nothing stopped it.
    Step(30);
    EXPECT_LT(crate->transform()->position().x, stood.x - cc->radius());
    EXPECT_EQ(cc->transform()->position(), stood);
}

}  // namespace
}  // namespace engine::test
