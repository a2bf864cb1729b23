/*
 * Builds a small fleet scene and lets a test check which manager calls its zones caused. A test
 * calls Build, which registers scene 1 and loads it at once, then places zones and fakes, steps
 * frames and reads the result with TakeCalls. The recording fakes append each call as text to one
 * shared log, so names, arguments and order can be compared together. That log outlives a single
 * test, which is why the fixture's constructor empties it.
 */
#pragma once
// A scene for the fleet's tests: a ground, a vehicle catalogue filled from a small catalogue the
// tests can reason about (or the shipped one), recording stand-ins for the managers the road's zones
// call, and helpers to spawn and step.
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/physics/collider.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_factory.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/fleet/zone_targets.h"
#include "headless_engine.h"

namespace testing_support {

// A vehicle of the test catalogue: parts 0, 1, 3 fitted (2 is not), on the given blueprint.
inline game::VehicleSpec TestSpec(const std::string& model, const std::string& blueprint) {
    game::VehicleSpec s;
    s.model = model;
    s.blueprint = blueprint;
    s.bodySize = {1.7f, 0.5f, 2.0f};
    // Only the exact name "pickup" is light; a tractor gets 8000 just as a truck does.
    s.mass = blueprint == "pickup" ? 1800.0f : 8000.0f;
    s.color = {0.8f, 0.1f, 0.1f, 1.0f};
    s.price = 100;
    s.speedValue = 100.0f;
    s.loadValue = 1.0f;
    s.dontAllowedLoads = {3};
    s.missionMoneyBonus = 7;
    // The empty entry at index 2 is the part that is not fitted, which differs from a price of 0.
    // The four entries match the four part types in TestCatalogue.
    s.partsPrices = {250, 100, std::nullopt, 300};
    s.cargoSize = {1.0f, 0.5f, 1.0f};
    if (blueprint == "tractor") {
        // The trailer must be given a value before its fields are set through it. Attached and
        // detached figures differ, so a test can tell which pair is in use.
        s.trailer = game::TrailerSpec{};
        s.trailer->springAttached = 300000.0f;
        s.trailer->springDetached = 200000.0f;
        s.trailer->damperAttached = 20000.0f;
        s.trailer->damperDetached = 12000.0f;
    }
    return s;
}

inline game::VehicleCatalogue TestCatalogue() {
    game::VehicleCatalogue c;
    c.partTypes.resize(4);
    // This is the only category with two vehicles: 0/1 exists, while 1/1 and 2/1 do not.
    c.categories[0] = {TestSpec("pickup a", "pickup"), TestSpec("pickup b", "pickup")};
    c.categories[1] = {TestSpec("truck a", "truck")};
    c.categories[2] = {TestSpec("tractor a", "tractor")};
    return c;
}

// Recording stand-ins for the zones' managers.
struct Calls {
    std::vector<std::string> log;
};
// Being inline, this has one static log for the whole program, even when several test files
// include the header.
inline Calls& Recorded() {
    static Calls c;
    return c;
}

class FakeDepot : public engine::Behaviour, public game::MissionStartTarget {
public:
    void GoGameZone() override { Recorded().log.push_back("GoGameZone"); }
};
class FakeHighway : public engine::Behaviour, public game::HighwayExitTarget {
public:
    void ExitCollisionFunction() override { Recorded().log.push_back("ExitCollisionFunction"); }
};
class FakeMap : public engine::Behaviour, public game::MissionGameTarget {
public:
    void FinishedLoad(engine::VehicleController* car) override {
        // A null car gets its own text, so a test can tell it from a real one.
        Recorded().log.push_back(car != nullptr ? "FinishedLoad" : "FinishedLoad(null)");
    }
    void LosedGame(engine::Transform* at, engine::GameObject* car) override {
        // A null argument is written as "-", so a call with neither reads "LosedGame - -".
        Recorded().log.push_back("LosedGame " + (at ? at->gameObject()->name : std::string("-")) + " " +
                                 (car ? car->name : std::string("-")));
    }
};
class FakePrompt : public engine::Behaviour, public game::NavigationSoundTarget {
public:
    void PlaySound(engine::Transform* car) override {
        Recorded().log.push_back("PlaySound " + (car ? car->gameObject()->name : std::string("-")));
    }
};
// Records nothing; it answers with the transform that the test stored in point.
class FakeLoseZone : public engine::Behaviour, public game::LoseZoneTarget {
public:
    engine::Ref<engine::Transform> point;
    engine::Transform* LoseTransform() override { return point.get(); }
};
class FakeDealer : public engine::Behaviour, public game::PartSaleTarget {
public:
    void SelectBuyPart(int part, int price) override {
        Recorded().log.push_back("SelectBuyPart " + std::to_string(part) + " " + std::to_string(price));
    }
};

class FleetScene : public HeadlessEngine {
public:
    FleetScene() {
        // GoogleTest makes a new fixture object for each test, so calls left by an earlier test
        // are dropped here.
        Recorded().log.clear();
        engine::Debug::ResetOnceKeys();
    }

    // A scene with ground and the catalogue; `extra` adds to it inside the same build.
    void Build(const game::VehicleCatalogue& catalogue, std::function<void()> extra = {}) {
        // Both are captured by copy because the engine keeps this builder: Build() passes a
        // temporary catalogue, which is gone if the test loads the scene again later.
        engine.RegisterScene(1, "fleet", [catalogue, extra] {
            engine::SpawnGround(400.0f);
            engine::GameObject::Create("catalogue")->AddComponent<game::VehiclePrefabs>()->Fill(catalogue);
            // Runs last, so it can use the ground and the filled catalogue. Calling an empty
            // std::function would throw, hence the test.
            if (extra) extra();
        });
        engine.LoadSceneImmediate(1);
    }
    void Build() { Build(TestCatalogue()); }

    // A trigger zone with `tag` (its trigger first, unless `solidFirst`).
    static engine::GameObject* Zone(const std::string& tag, bool solidFirst = false) {
        engine::GameObject* z = engine::GameObject::Create(tag + " zone");
        z->SetTag(tag);
        // Puts a solid collider ahead of the trigger, for checking code that must not assume the
        // first collider is the trigger.
        if (solidFirst) z->AddComponent<engine::BoxCollider>();
        z->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return z;
    }
    static engine::Collider* Trigger(engine::GameObject* zone) {
        // Searches by flag and not by position, so it finds the trigger of a solidFirst zone too.
        for (engine::Collider* c : zone->GetComponents<engine::Collider>())
            if (c->isTrigger()) return c;
        return nullptr;
    }
    static std::vector<std::string> TakeCalls() {
        std::vector<std::string> out;
        // The swap empties the shared log as it hands the entries over, so a second call returns
        // only what was recorded since the first.
        out.swap(Recorded().log);
        return out;
    }
};

}  // namespace testing_support
