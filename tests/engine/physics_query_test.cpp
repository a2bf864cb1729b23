// Ray casts and the other queries: nearest hit, length, masks, layer 2, the trigger settings, rays that
// start inside a collider, compound bodies, and sweeps and overlaps.
#include <functional>

#include "engine/core/debug.h"
#include "physics_test_support.h"

namespace engine::test {
namespace {

// Checks the physics queries against boxes, spheres and capsules at known places, so that each
// expected distance can be worked out by hand. The Rays suite runs one test body over a table: it
// builds two boxes in a row along Z, lets the case alter the scene, then casts toward +Z and
// compares the hit. The separate tests after it cover compound bodies, capsules, a zero direction,
// sorted hit lists, sphere casts, overlaps and line casts. No test here steps the engine, so
// queries must see objects as they were just created or moved.
constexpr int kPropsLayer = 8;

struct RayCase {
    const char* name;
    std::function<void()>
        setup;  // runs inside the fixture, after "Near" (z 4.5..5.5) and "Far" (z 9.5..10.5)
    Vector3 origin;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expectHit;  // "" for none
    // Measured from origin, not from z = 0, and ignored when no hit is expected.
    float expectDistance;
};

class Rays : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, FindTheRightCollider) {
    const RayCase& c = GetParam();
    Layers::SetName(kPropsLayer, "Props");
    Box("Near", Vector3(0, 0, 5), Vector3(1), BodyKind::Static);
    Box("Far", Vector3(0, 0, 10), Vector3(1), BodyKind::Static);
    // Runs after both boxes exist, because the set-up functions look up "Near" by name; a null
    // setup leaves the scene as built.
    if (c.setup) c.setup();
    RaycastHit hit;
    const bool any = Physics::Raycast(c.origin, Vector3(0, 0, 1), hit, c.maxDistance, c.mask, c.triggers);
    // Copied into a string so that the comparisons below go by content rather than by pointer.
    const std::string expect = c.expectHit;
    EXPECT_EQ(any, !expect.empty());
    if (expect.empty()) {
        EXPECT_EQ(hit.collider, nullptr);
        return;
    }
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.gameObject()->name, expect);
    EXPECT_NEAR(hit.distance, c.expectDistance, 1e-3f);
    EXPECT_NEAR(hit.point.z, c.origin.z + c.expectDistance, 1e-3f);
    // Every case meets a box face that looks back toward the ray, so the normal is -Z.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // The overload without a hit result must agree with the one that fills it in.
    EXPECT_EQ(any, Physics::Raycast(c.origin, Vector3(0, 0, 1), c.maxDistance, c.mask, c.triggers));
}

const auto kOnProps = [] { GameObject::Find("Near")->layer = kPropsLayer; };
const auto kNearInLayer2 = [] { GameObject::Find("Near")->layer = Layers::kIgnoreRaycast; };
const auto kNearIsTrigger = [] { GameObject::Find("Near")->GetComponent<BoxCollider>()->SetIsTrigger(true); };
constexpr auto kUse = QueryTriggerInteraction::UseGlobal;
constexpr int kDefault = Physics::kDefaultRaycastLayers;

// The near faces are at z 4.5 and 9.5, so a length of 4.4 falls short and 4.6 reaches. Starting
// inside "Near" at z = 5 leaves 9.5 - 5 = 4.5 to "Far", and at 5.2 leaves 4.3. Moving "Near" to z
// = 3 brings its face to 2.5 with no step in between. GoogleTest builds these values before any
// fixture runs, when layer 8 has no name yet, so its mask is written as a shift instead of through
// GetMask.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rays,
    ::testing::Values(
        RayCase{"NearestOfTwo", nullptr, Vector3(0), Physics::kInfinity, kDefault, kUse, "Near", 4.5f},
        RayCase{"TooShort", nullptr, Vector3(0), 4.4f, kDefault, kUse, "", 0},
        RayCase{"JustLongEnough", nullptr, Vector3(0), 4.6f, kDefault, kUse, "Near", 4.5f},
        RayCase{"MaskLeavesOutTheLayer", kOnProps, Vector3(0), 100, LayerMask::GetMask({"Default"}), kUse,
                "Far", 9.5f},
        RayCase{"MaskOfTheLayer", kOnProps, Vector3(0), 100, 1 << kPropsLayer, kUse, "Near", 4.5f},
        RayCase{"DefaultMaskSkipsLayer2", kNearInLayer2, Vector3(0), 100, kDefault, kUse, "Far", 9.5f},
        RayCase{"AllLayersIncludeLayer2", kNearInLayer2, Vector3(0), 100, Physics::kAllLayers, kUse, "Near",
                4.5f},
        RayCase{"TriggersHitByDefault", kNearIsTrigger, Vector3(0), 100, kDefault, kUse, "Near", 4.5f},
        RayCase{"TriggersOffGlobally",
                [] {
                    kNearIsTrigger();
                    Physics::SetQueriesHitTriggers(false);
                },
                Vector3(0), 100, kDefault, kUse, "Far", 9.5f},
        RayCase{"CollideOverridesTheGlobalFlag",
                [] {
                    kNearIsTrigger();
                    Physics::SetQueriesHitTriggers(false);
                },
                Vector3(0), 100, kDefault, QueryTriggerInteraction::Collide, "Near", 4.5f},
        RayCase{"IgnoreOverridesTheGlobalFlag", kNearIsTrigger, Vector3(0), 100, kDefault,
                QueryTriggerInteraction::Ignore, "Far", 9.5f},
        RayCase{"OriginInsideIsNotHit", nullptr, Vector3(0, 0, 5), 100, kDefault, kUse, "Far", 4.5f},
        RayCase{"OriginInsideATriggerIsNotHit", kNearIsTrigger, Vector3(0, 0, 5.2f), 100, kDefault, kUse,
                "Far", 4.3f},
        RayCase{"MovedThisFrameIsSeen",
                [] { GameObject::Find("Near")->transform()->SetPosition(Vector3(0, 0, 3)); }, Vector3(0), 100,
                kDefault, kUse, "Near", 2.5f}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(PhysicsTest, RaysHitSpheresCapsulesAndTheRightChildOfABody) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition(Vector3(0, 0, 5));
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    GameObject* pill = GameObject::Create("Pill");
    pill->transform()->SetPosition(Vector3(3, 0, 5));
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(2);  // lying along Z
    // Height includes both caps, so the pill reaches from z = 3 to z = 7 and the ray meets it
    // after 3 m.
    capsule->SetHeight(4.0f);
    GameObject* truck = GameObject::Create("Truck");
    truck->transform()->SetPosition(Vector3(-3, 0, 5));
    // The body sits on the parent, which has no collider of its own; both child boxes attach to
    // it.
    truck->AddComponent<Rigidbody>()->SetUseGravity(false);
    GameObject* cab = GameObject::Create("Cab", truck->transform());
    cab->AddComponent<BoxCollider>();
    GameObject* bed = GameObject::Create("Bed", truck->transform());
    bed->transform()->SetLocalPosition(Vector3(0, 2, 0));
    bed->AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vector3(3, 0, 0), Vector3(0, 0, 2), hit));  // direction need not be unit
    // Distance is in world units whatever the length of the direction: 3, not the 1.5 that
    // counting in multiples of (0, 0, 2) would give.
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    // At y = 2 the ray passes above the cab, which is centred on y = 0, and meets the bed.
    ASSERT_TRUE(Physics::Raycast(Vector3(-3, 2, 0), Vector3(0, 0, 1), hit));
    EXPECT_EQ(hit.collider, bed->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, truck->GetComponent<Rigidbody>());
    // For a compound body, hit.transform is that of the body's object, while hit.collider stays
    // the child that was struck.
    EXPECT_EQ(hit.transform, truck->transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, RaysAcrossAStandingCapsuleHitItsSideAndCapsButNotFromInside) {
    // A walker's capsule: radius 0.4, 1.8 tall, standing on the ground.
    GameObject* walker = GameObject::Create("Walker");
    walker->transform()->SetPosition(Vector3(0, 1, 0));
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    struct Case {
        Vector3 from, direction;
        bool hits;
        float distance;
    };
    // The capsule spans y 0.1 to 1.9, with a straight side from 0.5 to 1.5. Side hits come at 3 -
    // 0.4 = 2.6. At y = 1.7 the ray is 0.2 above the cap's centre, where the cap is sqrt(0.16 -
    // 0.04) = 0.3464 wide, giving 2.6536. From y = 5 the top is 3.1 away, and y = 2.0 clears it.
    for (const Case& c : std::vector<Case>{
             {{-3, 1.0f, 0}, {1, 0, 0}, true, 2.6f},     // the side, level with the centre
             {{-3, 0.7f, 0}, {1, 0, 0}, true, 2.6f},     // the side, below the centre
             {{0, 1.0f, 3}, {0, 0, -1}, true, 2.6f},     // the side, from another direction
             {{-3, 1.7f, 0}, {1, 0, 0}, true, 2.6536f},  // the upper cap
             {{0, 5.0f, 0}, {0, -1, 0}, true, 3.1f},     // straight down on the top
             {{-3, 2.0f, 0}, {1, 0, 0}, false, 0.0f},    // over the top
             {{0, 1.0f, 0}, {1, 0, 0}, false, 0.0f},     // from inside
         }) {
        RaycastHit hit;
        const bool hits = Physics::Raycast(c.from, c.direction, hit, 10.0f);
        EXPECT_EQ(hits, c.hits) << c.from.x << "," << c.from.y << "," << c.from.z;
        // Distance is compared when a hit was both found and expected; a wrong result has already
        // failed above.
        if (hits && c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, AZeroDirectionHitsNothingAndIsLoggedOnce) {
    Box("Near", Vector3(0, 0, 5), Vector3(1), BodyKind::Static);
    // An earlier test may have logged this message already, and without the reset it would then
    // stay silent here.
    Debug::ResetOnceKeys();
    LogCapture log;
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0)));
    EXPECT_EQ(log.Count("direction is zero"), 1);
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
    Box("Near", Vector3(0, 0, 5), Vector3(1), BodyKind::Static);
    Box("Far", Vector3(0, 0, 10), Vector3(1), BodyKind::Static);
    // Created last but standing between the other two, so the expected order can come from
    // distance and not from creation.
    Box("Zone", Vector3(0, 0, 7), Vector3(1), BodyKind::Static, true);
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1)))
        names.push_back(h.gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Near", "Zone", "Far"}));
    EXPECT_EQ(Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1), 100, Physics::kDefaultRaycastLayers,
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              2u);
}

TEST_F(PhysicsTest, SphereCastOverlapSphereAndLinecast) {
    Box("Post", Vector3(0.8f, 0, 5), Vector3(1), BodyKind::Static);  // spans x 0.3..1.3
    Box("Zone", Vector3(-5, 0, 0), Vector3(2), BodyKind::Static, true);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, 20))
        << "a thin ray passes beside the post";
    // The post's nearest edge is 0.3 to the side, within the radius of 0.5. The sphere touches it
    // when its centre is sqrt(0.25 - 0.09) = 0.4 short of z = 4.5, so after 4.1.
    ASSERT_TRUE(Physics::SphereCast(Vector3(0), 0.5f, Vector3(0, 0, 1), hit, 20)) << "a fat one does not";
    EXPECT_EQ(hit.gameObject()->name, "Post");
    EXPECT_NEAR(hit.distance, 4.1f, 0.05f);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject()->name);
        return out;
    };
    // The gap from this centre to the post is 0.3: a radius of 0.4 bridges it, 0.2 does not.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0, 0, 5), 0.4f)), (std::vector<std::string>{"Post"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 5), 0.2f).empty());
    // The zone ends at x = -4, 1 m from the centre. With default settings an overlap reports
    // triggers too.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(-3, 0, 0), 1.5f)), (std::vector<std::string>{"Zone"}));
    EXPECT_TRUE(
        Physics::OverlapSphere(Vector3(-3, 0, 0), 1.5f, Physics::kAllLayers, QueryTriggerInteraction::Ignore)
            .empty());
    EXPECT_TRUE(Physics::CheckSphere(Vector3(0.8f, 0, 5), 0.1f));

    EXPECT_TRUE(Physics::Linecast(Vector3(0.8f, 0, 0), Vector3(0.8f, 0, 10), &hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The segment ends at z = 4, half a metre before the post's face.
    EXPECT_FALSE(Physics::Linecast(Vector3(0.8f, 0, 0), Vector3(0.8f, 0, 4)));
}

}  // namespace
}  // namespace engine::test
