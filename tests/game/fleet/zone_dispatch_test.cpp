// A driven vehicle's zones: every tag with and without `inGarage`, with its manager present or
// missing (recording stand-ins), the once-only exit prompt, one act per entry however many boxes the
// vehicle has, and the departure zone's trigger-first rule.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "fleet_fixture.h"
#include "game/fleet/save_keys.h"

using namespace engine;
using namespace game;
using testing_support::FleetScene;
using Calls = std::vector<std::string>;

namespace {

// The managers (and the zone's own components) a tag needs.
void AddTargets(const std::string& tag, GameObject* zone) {
    // The object names given here matter: the clean-up at the end of each round finds depot,
    // highway, map and reappear by these names.
    if (tag == "GameGoZone") GameObject::Create("depot")->AddComponent<testing_support::FakeDepot>();
    if (tag == "HighwayExitNear") GameObject::Create("highway")->AddComponent<testing_support::FakeHighway>();
    if (tag == "MissionFinishZone" || tag == "LoseCollision")
        GameObject::Create("map")->AddComponent<testing_support::FakeMap>();
    // The prompt sits on the zone itself, not on a manager elsewhere, so it goes when the zone is
    // destroyed.
    if (tag == "NavigationSound") zone->AddComponent<testing_support::FakePrompt>();
    // This tag needs two things, the map created above and a zone component that knows the
    // reappear point.
    if (tag == "LoseCollision") {
        GameObject* point = GameObject::Create("reappear");
        zone->AddComponent<testing_support::FakeLoseZone>()->point = point->transform();
    }
}

}  // namespace

// Seven tags, each in and out of a garage, with and without its targets, make 28 rounds. Each
// round has its own vehicle and zone and calls the handler directly, without waiting for physics.
TEST_F(FleetScene, EachZoneActsByTagUnlessInGarageOrItsManagerIsMissing) {
    Build();
    struct Case {
        std::string tag;
        Calls acted;       // with its targets, not in a garage
        bool inGarageToo;  // still acts while inGarage
    };
    const std::vector<Case> cases = {
        {"Garage", {}, false},
        {"MissionFinishZone", {"FinishedLoad"}, false},
        {"HighwayExitNear", {"ExitCollisionFunction"}, false},
        {"NavigationSound", {"PlaySound truck a"}, false},
        {"LoseCollision", {"LosedGame reappear truck a"}, false},
        {"GameGoZone", {"GoGameZone"}, true},
        {"Untagged", {}, false},
    };
    for (const Case& c : cases) {
        for (bool inGarage : {false, true}) {
            for (bool present : {true, false}) {
                const std::string label = c.tag + (inGarage ? " in garage" : "") + (present ? "" : " alone");
                MainVehicleScript* mvs = SpawnForDrive(1, 0, vec3::zero);
                mvs->inGarage = inGarage;
                GameObject* zone = Zone(c.tag);
                if (present) AddTargets(c.tag, zone);
                Frames(1);
                // The complaint about a missing manager is logged once per key, so without this
                // reset a later round could find it already used up and count zero.
                Debug::ResetOnceKeys();
                LogCapture log;
                mvs->OnTriggerEnter(Trigger(zone));
                // A zone acts when its targets exist and the garage flag does not block it. In a
                // garage GameGoZone still acts, while LoseCollision with all its targets does not.
                const bool acts = present && (!inGarage || c.inGarageToo);
                EXPECT_EQ(TakeCalls(), acts ? c.acted : Calls{}) << label;
                // Losing is the one act that stops the vehicle: the engine goes off and the body
                // turns kinematic. In the other rounds both must be untouched.
                const bool freezes = acts && c.tag == "LoseCollision";
                auto* car = mvs->GetComponent<VehicleController>();
                EXPECT_EQ(car->engineRunning, !freezes) << label;
                EXPECT_EQ(mvs->GetComponent<Rigidbody>()->isKinematic(), freezes) << label;
                // The near-exit zone removes itself once it has acted. The mark is checked because
                // the object itself is still there until the frame ends.
                EXPECT_EQ(zone->IsMarkedForDestroy(), acts && c.tag == "HighwayExitNear") << label;
                // A zone without its manager says so once; the others log nothing.
                const bool needsTarget = c.tag != "Garage" && c.tag != "Untagged";
                const bool skipped = inGarage && !c.inGarageToo;
                // For example, MissionFinishZone alone logs once outside a garage and not at all
                // inside, where the tag is skipped before its manager is looked for. GameGoZone
                // alone logs in both cases.
                EXPECT_EQ(log.Count("the zone does nothing"), !present && needsTarget && !skipped ? 1 : 0)
                    << label;
                for (GameObject* go : {mvs->gameObject(), zone}) Destroy(go);
                // Leftover managers would spoil the next round, since the round without targets
                // follows directly on the one with them.
                for (const char* name : {"depot", "highway", "map", "reappear"})
                    if (GameObject* g = GameObject::Find(name)) Destroy(g);
                Frames(1);
            }
        }
    }
}

TEST_F(FleetScene, HighwayExitStoresSeventeenAndOpensTheMapLoadingScene) {
    bool loaded = false;
    engine.RegisterScene(16, "map loading", [&loaded] { loaded = true; });
    Build();
    MainVehicleScript* mvs = SpawnForDrive(1, 0, vec3::zero);
    Frames(1);
    mvs->OnTriggerEnter(Trigger(Zone("HighwayExit")));
    // The scene change is checked after a frame has run, not straight after the trigger call.
    Frames(1);
    // Two different numbers are involved: 17 is the level stored for later, while 16 is the scene
    // that opens now.
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), 17);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(engine.activeSceneIndex(), 16);
}

TEST_F(FleetScene, LoseZoneWithoutItsReappearPointLeavesTheVehicleRunning) {
    Build(testing_support::TestCatalogue(),
          [] { GameObject::Create("map")->AddComponent<testing_support::FakeMap>(); });
    MainVehicleScript* mvs = SpawnForDrive(1, 0, vec3::zero);
    Frames(1);
    // The map is there but the zone has no component with a reappear point. Nothing may be called
    // and nothing frozen, so the vehicle must not be stopped before the point is known to exist.
    mvs->OnTriggerEnter(Trigger(Zone("LoseCollision")));
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(mvs->GetComponent<VehicleController>()->engineRunning);
    EXPECT_FALSE(mvs->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(FleetScene, ExitPromptComesOnceAndAVehicleActsOncePerEntry) {
    Build(testing_support::TestCatalogue(),
          [] { GameObject::Create("highway")->AddComponent<testing_support::FakeHighway>(); });
    MainVehicleScript* mvs = SpawnForDrive(1, 0, {0, 0.05f, 0});
    GameObject* near = Zone("HighwayExitNear");
    Frames(1);
    Collider* trigger = Trigger(near);
    mvs->OnTriggerEnter(trigger);
    mvs->OnTriggerExit(trigger);
    // The first entry was matched by an exit, so the single call shows that the prompt itself is
    // used up, not merely that the vehicle still counted as inside.
    mvs->OnTriggerEnter(trigger);  // back through it before the end of the frame
    EXPECT_EQ(TakeCalls(), Calls{"ExitCollisionFunction"});

    // Physics: the truck's three body boxes all start inside a voice-prompt zone; it plays once, and
    // again only after the whole vehicle has left and come back.
    GameObject* prompt = Zone("NavigationSound");
    prompt->AddComponent<testing_support::FakePrompt>();
    prompt->GetComponent<BoxCollider>()->SetSize({30, 10, 30});
    Frames(10);
    EXPECT_EQ(TakeCalls(), Calls{"PlaySound truck a"});
    // Moves the zone instead of the truck, which takes all the body boxes out of it together. The
    // frames that follow give physics time to report the exits.
    prompt->transform()->SetPosition({200, 0, 0});
    Frames(5);
    prompt->transform()->SetPosition({0, 0, 0});
    Frames(5);
    // TakeCalls empties the record, so this one entry is the second playing and not the first seen
    // again.
    EXPECT_EQ(TakeCalls(), Calls{"PlaySound truck a"});
}

TEST_F(FleetScene, DepartureZoneNeedsItsFirstColliderToBeATrigger) {
    Build(testing_support::TestCatalogue(),
          [] { GameObject::Create("depot")->AddComponent<testing_support::FakeDepot>(); });
    MainVehicleScript* mvs = SpawnForDrive(1, 0, vec3::zero);
    Frames(1);
    // The collider handed over is the trigger in both calls. What differs is that this zone also
    // has a solid collider in front of it, and that alone keeps the zone from acting.
    mvs->OnTriggerEnter(Trigger(Zone("GameGoZone", /*solidFirst=*/true)));
    EXPECT_TRUE(TakeCalls().empty());
    // Being in a garage does not block this tag, so the same vehicle must now set off at the
    // properly built zone.
    mvs->inGarage = true;
    mvs->OnTriggerEnter(Trigger(Zone("GameGoZone")));
    EXPECT_EQ(TakeCalls(), Calls{"GoGameZone"});
}
