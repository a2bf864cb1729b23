// Trigger callbacks: which pairs raise them, who receives them, and that every Enter is matched by an
// Exit however the pair ends (moving apart, disabling, deactivating, destroying, switching kind).
#include <functional>

#include "physics_test_support.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Places a trigger zone and a crate on the same spot, steps the engine and compares the callbacks
// that a Probe on each object recorded. One table runs every pairing of static, kinematic and
// dynamic; a second ends an existing overlap in different ways and checks when each side hears its
// Exit. The tests after them cover disabled components, compound bodies, late spawning, callbacks
// that destroy or disable objects, and ignored layers. Logs are compared whole, so a missing,
// repeated or misplaced call fails the test. Overlaps are found during a step, which is why each
// scene is stepped before its Enter is expected.
struct KindCase {
    BodyKind zone;
    BodyKind crate;
};

class TriggerKinds : public PhysicsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(TriggerKinds, EnterStayExitNeedABodyOnOneSide) {
    const KindCase c = GetParam();
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), c.zone, true)->AddComponent<Probe>();
    GameObject* crateObject = Box("Crate", Vector3(0), Vector3(1), c.crate);
    Probe* crate = crateObject->AddComponent<Probe>();
    // Two static colliders raise nothing; a body on either side, kinematic or dynamic, is enough.
    const bool fires = c.zone != BodyKind::Static || c.crate != BodyKind::Static;

    Step();
    // The first step brings Enter and the second Stay, so Enter and Stay do not arrive together.
    Step();
    // The zone reaches 2 m from the origin, so at x = 20 the pair is apart; the next step gives
    // Exit with no further Stay.
    crateObject->transform()->SetPosition(Vector3(20, 0, 0));
    Step();

    const Log expectZone = fires ? Log{"Enter:Crate", "Stay:Crate", "Exit:Crate"} : Log{};
    const Log expectCrate = fires ? Log{"Enter:Zone", "Stay:Zone", "Exit:Zone"} : Log{};
    EXPECT_EQ(zone->triggers, expectZone);
    EXPECT_EQ(crate->triggers, expectCrate);
    // A trigger overlap must not be reported as a collision as well.
    EXPECT_TRUE(zone->collisions.empty());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, TriggerKinds,
                         ::testing::Values(KindCase{BodyKind::Static, BodyKind::Static},
                                           KindCase{BodyKind::Static, BodyKind::Kinematic},
                                           KindCase{BodyKind::Static, BodyKind::Dynamic},
                                           KindCase{BodyKind::Kinematic, BodyKind::Static},
                                           KindCase{BodyKind::Kinematic, BodyKind::Kinematic},
                                           KindCase{BodyKind::Kinematic, BodyKind::Dynamic},
                                           KindCase{BodyKind::Dynamic, BodyKind::Static},
                                           KindCase{BodyKind::Dynamic, BodyKind::Kinematic},
                                           KindCase{BodyKind::Dynamic, BodyKind::Dynamic}),
                         [](const auto& paramInfo) {
                             // GoogleTest needs a unique name of letters, digits and underscores
                             // for each case, such as static_zone_dynamic_crate.
                             return std::string(Name(paramInfo.param.zone)) + "_zone_" +
                                    Name(paramInfo.param.crate) + "_crate";
                         });

// A dynamic crate sits in a static trigger zone; each case ends the overlap its own way.
struct EndCase {
    const char* name;
    // Runs between two frames, after Enter has been delivered and both logs have been cleared.
    std::function<void(GameObject* zone, GameObject* crate)> action;
    Log zoneAtOnce;      // delivered inside the action itself
    Log zoneAfterFrame;  // delivered by the next frame (its step, then its end-of-frame destroys)
    // Also holds what reached the crate inside the action, because its log is not cleared between
    // the action and the steps.
    Log crateAfterFrame;
};

// The cases fall into three groups. Switching off the collider or its object, or making the zone
// solid, gives Exit inside the action. Moving away or disabling the body is noticed by the next
// step. Destroy waits for the end of the frame, so the survivor still gets a Stay from that
// frame's step before its Exit.
class TriggerEnds : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEnds, EveryEnterGetsItsExit) {
    const EndCase& c = GetParam();
    GameObject* zoneObject = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true);
    GameObject* crateObject = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic);
    Probe* zone = zoneObject->AddComponent<Probe>();
    Probe* crate = crateObject->AddComponent<Probe>();
    Step();
    ASSERT_EQ(zone->triggers, Log{"Enter:Crate"});
    zone->Clear();
    crate->Clear();
    // A Ref turns false once its probe is destroyed, whereas the raw pointer would be left
    // dangling.
    Ref<Probe> zoneRef(zone);
    Ref<Probe> crateRef(crate);

    c.action(zoneObject, crateObject);
    // The raw pointer is still valid here even if the action destroyed the zone, since destruction
    // waits for the end of the next frame.
    EXPECT_EQ(zone->triggers, c.zoneAtOnce);
    zone->Clear();
    Step();
    Step();  // nothing further may arrive
    // A destroyed probe has no log to read, so the empty list its case gives for that side is
    // never compared.
    if (zoneRef) {
        EXPECT_EQ(zoneRef->triggers, c.zoneAfterFrame);
    }
    if (crateRef) {
        EXPECT_EQ(crateRef->triggers, c.crateAfterFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEnds,
    ::testing::Values(
        EndCase{"MovedAway",
                [](GameObject*, GameObject* c) { c->transform()->SetPosition(Vector3(20, 0, 0)); },
                {},
                {"Exit:Crate"},
                {"Exit:Zone"}},
        EndCase{"Destroyed",
                [](GameObject*, GameObject* c) { Destroy(c); },
                {},
                {"Stay:Crate", "Exit:Crate"},
                {}},
        // The deactivated side hears its Exit too, so a counter on it is right when it comes back.
        EndCase{"Deactivated",
                [](GameObject*, GameObject* c) { c->SetActive(false); },
                {"Exit:Crate"},
                {},
                {"Exit:Zone"}},
        EndCase{"ColliderDisabled",
                [](GameObject*, GameObject* c) { c->GetComponent<BoxCollider>()->SetEnabled(false); },
                {"Exit:Crate"},
                {},
                {"Exit:Zone"}},
        // Without its body the crate is static, and two statics never trigger: the pair ends on the step.
        EndCase{"BodyDisabled",
                [](GameObject*, GameObject* c) { c->GetComponent<Rigidbody>()->SetEnabled(false); },
                {},
                {"Exit:Crate"},
                {"Exit:Zone"}},
        EndCase{"ZoneBecameSolid",
                [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider>()->SetIsTrigger(false); },
                {"Exit:Crate"},
                {},
                {"Exit:Zone"}},
        // The zone is gone after its frame; the crate hears the Exit.
        EndCase{"ZoneDestroyed",
                [](GameObject* z, GameObject*) { Destroy(z); },
                {},
                {},
                {"Stay:Zone", "Exit:Zone"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsTest, TriggerCallsReachDisabledComponentsOfBothObjects) {
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true)->AddComponent<Probe>();
    Probe* crate = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic)->AddComponent<Probe>();
    // This disables the probes and not the colliders, so the overlap still exists and just the
    // receivers are off.
    zone->SetEnabled(false);
    crate->SetEnabled(false);
    Step();
    EXPECT_EQ(zone->triggers, Log{"Enter:Crate"});
    EXPECT_EQ(crate->triggers, Log{"Enter:Zone"});
}

TEST_F(PhysicsTest, ChildCollidersOfABodyReportToTheirOwnObjectAndTheBody) {
    Probe* zone = Box("Zone", Vector3(0), Vector3(6), BodyKind::Static, true)->AddComponent<Probe>();
    GameObject* truck = GameObject::Create("Truck");
    auto* rb = truck->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Probe* truckProbe = truck->AddComponent<Probe>();
    GameObject* cab = GameObject::Create("Cab", truck->transform());
    cab->transform()->SetLocalPosition(Vector3(0, 0, 1));
    cab->AddComponent<BoxCollider>();
    Probe* cabProbe = cab->AddComponent<Probe>();
    GameObject* bed = GameObject::Create("Bed", truck->transform());
    bed->transform()->SetLocalPosition(Vector3(0, 0, -1));
    bed->AddComponent<BoxCollider>();
    Step();
    // The zone hears one Enter per collider, named after the child that carries it and not after
    // the body.
    EXPECT_EQ(zone->triggers, (Log{"Enter:Cab", "Enter:Bed"}));
    // The body's object hears the calls of both children, so a counter there goes up by two for a
    // single zone, while the cab hears just its own.
    EXPECT_EQ(truckProbe->triggers, (Log{"Enter:Zone", "Enter:Zone"}));
    EXPECT_EQ(cabProbe->triggers, Log{"Enter:Zone"});
    EXPECT_EQ(rb, cab->GetComponent<BoxCollider>()->attachedRigidbody());
}

TEST_F(PhysicsTest, AnOverlapThatExistsWhenABodyAppearsEntersOnTheNextStep) {
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true)->AddComponent<Probe>();
    // The zone is stepped alone first, so the overlap begins with a spawn into a running scene.
    Step();
    GameObject* crate = Instantiate(
        [](GameObject& root) {
            root.AddComponent<BoxCollider>();
            root.AddComponent<Rigidbody>()->SetUseGravity(false);
        },
        Vector3(0.5f, 0, 0), quat::Identity(), nullptr, "Spawned");
    EXPECT_TRUE(zone->triggers.empty()) << "nothing before a step has run";
    Step();
    EXPECT_EQ(zone->triggers, Log{"Enter:Spawned"});
    ASSERT_NE(crate, nullptr);
}

TEST_F(PhysicsTest, ACallbackMayDestroyItsOwnObjectOrTheOther) {
    GameObject* zoneObject = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true);
    Probe* zone = zoneObject->AddComponent<Probe>();
    Probe* first = Box("First", Vector3(0), Vector3(1), BodyKind::Dynamic)->AddComponent<Probe>();
    Ref<Probe> firstRef(first);
    // Destroy is deferred, so the crate survives the rest of the step and its Exit arrives at the
    // end of the same frame.
    zone->onTriggerEnter = [](Collider* other) { Destroy(other->gameObject()); };
    Step();
    EXPECT_FALSE(firstRef) << "destroyed at the end of the frame it entered in";
    // The zone was never moved or disabled, so this Exit comes from the destruction alone.
    EXPECT_EQ(zone->triggers, (Log{"Enter:First", "Exit:First"}));

    Probe* second = Box("Second", Vector3(0), Vector3(1), BodyKind::Dynamic)->AddComponent<Probe>();
    Ref<Probe> zoneRef(zone);
    // The roles are now reversed: the object that receives the callback destroys itself, and the
    // other side must still hear an Exit.
    zone->onTriggerEnter = [zoneObject](Collider*) { Destroy(zoneObject); };
    Step();
    EXPECT_FALSE(zoneRef);
    // The second crate outlives the zone, so its probe can be read directly.
    EXPECT_EQ(second->triggers, (Log{"Enter:Zone", "Exit:Zone"}));
}

TEST_F(PhysicsTest, DisablingTheOtherInsideACallbackStillPairsEnterWithExit) {
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true)->AddComponent<Probe>();
    GameObject* crateObject = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic);
    Probe* crate = crateObject->AddComponent<Probe>();
    // Disabling a collider ends its pairs at once, here while the Enter of that very pair is being
    // delivered. Each side must still log Enter before Exit.
    zone->onTriggerEnter = [](Collider* other) { other->SetEnabled(false); };
    Step();
    EXPECT_EQ(zone->triggers, (Log{"Enter:Crate", "Exit:Crate"}));
    EXPECT_EQ(crate->triggers, (Log{"Enter:Zone", "Exit:Zone"}));
    // One more step shows that the pair is really closed: no second Exit and no new Enter.
    Step();
    EXPECT_EQ(zone->triggers.size(), 2u);
}

TEST_F(PhysicsTest, ReenabledColliderEntersAgainOnTheNextStep) {
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true)->AddComponent<Probe>();
    auto* box = Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic)->GetComponent<BoxCollider>();
    Step();
    box->SetEnabled(false);
    // Disabling has already delivered the Exit. Enabling again delivers nothing by itself, and the
    // next step treats the overlap as new, so it reports Enter and not Stay.
    box->SetEnabled(true);
    Step();
    EXPECT_EQ(zone->triggers, (Log{"Enter:Crate", "Exit:Crate", "Enter:Crate"}));
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeverTrigger) {
    Layers::SetName(8, "Ghost");
    // The zone stays on layer 0, so this switches off the one pair of layers that the test uses;
    // the fixture restores the matrix afterwards.
    Physics::IgnoreLayerCollision(0, 8);
    Probe* zone = Box("Zone", Vector3(0), Vector3(4), BodyKind::Static, true)->AddComponent<Probe>();
    // The layer is set after the collider and body exist but before the first step, and must count
    // from that step on.
    Box("Crate", Vector3(0), Vector3(1), BodyKind::Dynamic)->layer = 8;
    Step(2);
    EXPECT_TRUE(zone->triggers.empty());
}

}  // namespace
}  // namespace engine::test
