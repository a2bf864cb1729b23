// The catalogue vehicle's own components: parts shown by ownership, the vehicle information flags,
// the body tint and the material slot copy, the garage slide and the trailer suspension retune.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "fleet_fixture.h"
#include "game/fleet/car_copy_material_script.h"
#include "game/fleet/config_on_attach_detach.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/truck_color.h"
#include "game/fleet/vehicle_info_script.h"

using namespace engine;
using namespace game;
using testing_support::FleetScene;

namespace {

// Reads each part's own switch and not the whole hierarchy, so the answer does not depend on the
// vehicle being shown. Slots without an object are skipped.
std::set<int> VisibleParts(const MainVehicleScript& mvs) {
    std::set<int> shown;
    for (size_t p = 0; p < mvs.vehicleParts.size(); ++p)
        if (GameObject* go = mvs.vehicleParts[p].get(); go != nullptr && go->activeSelf())
            shown.insert(static_cast<int>(p));
    return shown;
}

// Clears all ten possible part keys of pickup 1 before setting the given ones, so nothing carries
// over from the case before. It writes keys only; the vehicle shows them after DefaultPart.
void Own(const std::set<int>& parts) {
    for (int p = 0; p < 10; ++p) SaveStore::DeleteKey(keys::VehiclePartSave(0, 1, p));
    for (int p : parts) SaveStore::SetInt(keys::VehiclePartSave(0, 1, p), 1);
}

}  // namespace

// Pickup 1 of the test catalogue fits parts 0, 1 and 3; part 2 is not fitted to it.
TEST_F(FleetScene, PartsFollowOwnershipAndThePreviewAddsOnePart) {
    // The fake dealer records the offers a vehicle makes, and TakeCalls hands them over.
    Build(testing_support::TestCatalogue(),
          [] { GameObject::Create("dealer")->AddComponent<testing_support::FakeDealer>(); });
    MainVehicleScript* mvs = SpawnForDrive(0, 1, vec3::zero);
    ASSERT_NE(mvs, nullptr);
    Frames(1);
    struct Case {
        std::set<int> owned;
        int preview;
        std::set<int> shownAfterPreview;
        bool offered;
    };
    // Owning 0 and 2 shows only 0, since slot 2 is not fitted, and a preview of 1 then gives 0 and
    // 1. Previewing a part that is already owned still makes an offer at this level. Numbers 9 and
    // -1 lie outside the slots, so they change nothing and offer nothing.
    const Case cases[] = {
        {{}, 0, {0}, true},        {{}, 1, {1}, true},        {{}, 9, {}, false},
        {{0}, 0, {0}, true},       {{0}, 1, {0, 1}, true},    {{0}, 9, {0}, false},
        {{0, 2}, 0, {0}, true},    {{0, 2}, 1, {0, 1}, true}, {{0, 2}, -1, {0}, false},
        {{0, 7}, 3, {0, 3}, true},  // a key beyond the list does nothing
    };
    for (const Case& c : cases) {
        Own(c.owned);
        // Shows the stored parts and takes away the preview left by the case before, so it has to
        // come after Own and before OpenPart.
        mvs->DefaultPart();
        // The expected set keeps only the slots this pickup fits: owning 0 and 7 comes down to 0.
        std::set<int> owned;
        for (int p : c.owned)
            if (p == 0 || p == 1 || p == 3) owned.insert(p);
        EXPECT_EQ(VisibleParts(*mvs), owned) << "owned " << c.owned.size() << " parts";
        // Empties the record, so the calls counted below come from OpenPart alone.
        TakeCalls();
        mvs->OpenPart(c.preview);
        EXPECT_EQ(VisibleParts(*mvs), c.shownAfterPreview) << "preview " << c.preview;
        std::vector<std::string> calls = TakeCalls();
        if (c.offered) {
            ASSERT_EQ(calls.size(), 1u) << "preview " << c.preview;
            EXPECT_EQ(calls[0], "SelectBuyPart " + std::to_string(c.preview) + " " +
                                    std::to_string(mvs->partsPrices[static_cast<size_t>(c.preview)]));
        } else {
            EXPECT_TRUE(calls.empty()) << "preview " << c.preview;
        }
    }
    // Part 2 is not fitted: there is nothing to preview or sell (it would go for 0).
    Own({});
    mvs->DefaultPart();
    mvs->OpenPart(2);
    EXPECT_TRUE(VisibleParts(*mvs).empty());
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(FleetScene, InformationFlagsAreReadAtTheFirstFrameAndAtEveryEnable) {
    Build();
    MainVehicleScript* mvs = SpawnForDrive(0, 1, vec3::zero);
    auto* info = mvs->GetComponent<VehicleInfoScript>();
    Frames(1);
    EXPECT_FALSE(info->isCoolBuyed);
    EXPECT_FALSE(info->isUsedWorker);
    EXPECT_EQ(info->missionMoneyBonus, 7);
    EXPECT_EQ(info->dontAllowedLoads, std::vector<int>{3});

    // Bought and sent out while the copy was hidden: both show once it is shown again.
    mvs->gameObject()->SetActive(false);
    // Both keys change while the vehicle is inactive, so nothing has read them yet. The checks
    // after showing it run without a frame in between, which means the flags are read by the
    // enabling itself.
    SaveStore::SetInt(keys::VehiclePartSave(0, 1, 0), 1);
    SaveStore::SetInt(keys::CarWorkerUsed(0, 1), 1);
    mvs->gameObject()->SetActive(true);
    EXPECT_TRUE(info->isCoolBuyed);
    EXPECT_TRUE(info->isUsedWorker);
    // Back from the worker's job; only 1 counts as set.
    SaveStore::SetInt(keys::CarWorkerUsed(0, 1), 2);
    // Switching only the component off and on, with the vehicle left active, is enough to read the
    // key again; the stored 2 then gives false.
    info->SetEnabled(false);
    info->SetEnabled(true);
    EXPECT_FALSE(info->isUsedWorker);
}

TEST_F(FleetScene, BodyTintMatchesTheFirstSlotByNamePrefix) {
    // Makes a new material for each name, so tinting one slot cannot colour another slot or a
    // later case.
    auto slots = [](std::vector<std::string> names) {
        std::vector<std::shared_ptr<Material>> out;
        for (const std::string& n : names) out.push_back(std::make_shared<Material>(n));
        return out;
    };
    const std::string a59(59, 'A');
    struct Case {
        std::string key;
        std::vector<std::string> slots;
        int expected;
    };
    // "PaintJob" matches because it begins with the key, "Pain" is too short, and "Paint
    // (Instance)" wins over the exact name after it because it comes first. "Red" is already
    // enough for the key "Red Paint". In the last case the key is 61 letters A: slot 0 differs at
    // the 60th character, slot 1 only at the 61st, so slot 1 matches. No match gives -1.
    const Case cases[] = {
        {"Paint", {"Body", "Paint (Instance)", "Paint"}, 1},
        {"Paint", {"PaintJob"}, 0},
        {"Paint", {"Pain", "Glass"}, -1},
        {"Red Paint", {"Blue Paint", "Red", "Red Paint"}, 1},
        {"Paint", {}, -1},
        {a59 + "AA", {a59 + "B", a59 + "AB"}, 1},  // 60 equal characters are a match
    };
    for (const Case& c : cases) {
        GameObject* body = GameObject::Create("body");
        auto* r = body->AddComponent<MeshRenderer>();
        r->SetMaterials(slots(c.slots));
        auto* tint = body->AddComponent<TruckColor>();
        // The key and the colour are set before the frame in which the tint is applied.
        tint->car_main_color = std::make_shared<Material>(c.key);
        tint->car_color = Color(0.1f, 0.2f, 0.3f, 1.0f);
        Frames(1);
        EXPECT_EQ(tint->mat_index, c.expected) << c.key;
        // Looks at each slot, so a colour that spilled onto a second one is caught; with -1
        // expected, none may be tinted.
        for (int i = 0; i < r->materialCount(); ++i) {
            const bool tinted = r->sharedMaterials()[static_cast<size_t>(i)]->color() == tint->car_color;
            EXPECT_EQ(tinted, i == c.expected) << c.key << " slot " << i;
        }
        Destroy(body);
    }
}

TEST_F(FleetScene, SlotCopyKeepsTheTargetSlotOnTheSourceMaterial) {
    GameObject* door = GameObject::Create("door");
    auto* r = door->AddComponent<MeshRenderer>();
    auto panel = std::make_shared<Material>("Panel");
    auto paint = std::make_shared<Material>("Paint");
    r->SetMaterials({panel, paint});
    auto* copy = door->AddComponent<CarCopyMaterialScript>();
    copy->rendererComponent = r;
    // Slot 1 is the source and slot 0 the target, so "Panel" gives way to "Paint".
    copy->fromCount = 1;
    copy->toCount = 0;
    Frames(1);
    // Compares pointers: the slot holds the very same material, not an equal copy.
    EXPECT_EQ(r->sharedMaterials()[0], paint);
    // A repaint of the source shows on the copied slot, which is the same material now.
    paint->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(r->sharedMaterials()[0]->color(), Color(0, 1, 0, 1));
    // Slots outside the renderer change nothing and are reported once.
    LogCapture log;
    copy->fromCount = 5;
    // The component looks at its slots again on later frames. Three frames with slot 5 of a
    // two-slot renderer must leave a single message.
    Frames(3);
    EXPECT_EQ(r->materialCount(), 2);
    EXPECT_EQ(log.Count("outside the renderer"), 1);
}

TEST_F(FleetScene, GarageSlideMovesAtMostFiveUnitsASecondAndStopsOnThePoint) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    auto* mvs = car->AddComponent<MainVehicleScript>();
    GameObject* door = GameObject::Create("garage door");
    // The distance on the ground is the root of 3 squared plus 4 squared, 5 units. The 7 units of
    // height between car and door must not count, or the car would rise towards the door.
    door->transform()->SetPosition({3.0f, 9.0f, 4.0f});  // 5 m away on the ground plane
    mvs->garageTransform = door->transform();
    mvs->moveGarage = true;
    Vector3 last = car->transform()->position();
    // Five units at five units a second take one second, and the frames after that check that the
    // car stays put.
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        Vector3 now = car->transform()->position();
        // The small allowance covers rounding in the positions.
        EXPECT_LE(vec3::Distance(now, last), 5.0f * frame + 1e-4f);
        EXPECT_FLOAT_EQ(now.y, 2.0f);  // the vehicle keeps its own height
        last = now;
    }
    // Compared exactly: the last step is cut short to land on the point, with x and z from the
    // door and y from the car.
    EXPECT_EQ(car->transform()->position(), Vector3(3.0f, 2.0f, 4.0f));
}

namespace {
// The second object may be null, for a tractor on its own or one whose trailer is gone. A wheel
// found under both objects is merely checked twice.
std::vector<WheelCollider*> AllWheels(GameObject* a, GameObject* b) {
    std::vector<WheelCollider*> out = a->GetComponentsInChildren<WheelCollider>();
    if (b != nullptr)
        for (WheelCollider* w : b->GetComponentsInChildren<WheelCollider>()) out.push_back(w);
    return out;
}
// An empty list would pass the loop without checking anything, hence the first line. A failed
// ASSERT leaves only this helper, not the test that called it.
void ExpectSprings(const std::vector<WheelCollider*>& wheels, float spring, float damper, const char* when) {
    ASSERT_FALSE(wheels.empty());
    for (WheelCollider* w : wheels) {
        EXPECT_FLOAT_EQ(w->suspensionSpring.spring, spring) << when;
        EXPECT_FLOAT_EQ(w->suspensionSpring.damper, damper) << when;
    }
}
}  // namespace

TEST_F(FleetScene, TrailerCouplingRetunesBothWheelSets) {
    Build();
    // A tractor that never couples keeps its own suspension.
    GameObject* alone = Instantiate(VehiclePrefabs::instance->Find(2, 0)->truckObject, {30, 0.05f, 0});
    // Taken from the new tractor before any frame runs, so a retune during the following 30 frames
    // would show up as a difference.
    const float ownSpring = alone->GetComponentInChildren<WheelCollider>()->suspensionSpring.spring;
    const float ownDamper = alone->GetComponentInChildren<WheelCollider>()->suspensionSpring.damper;
    Frames(30);
    ExpectSprings(AllWheels(alone, nullptr), ownSpring, ownDamper, "never coupled");

    MainVehicleScript* mvs = SpawnForDrive(2, 0, {0, 0.05f, 0});
    auto* tractor = mvs->GetComponent<VehicleController>();
    GameObject* trailer = mvs->trailerObject.get();
    // The big truck couples with its own trailer within these frames; the test does not attach it
    // by hand.
    Frames(5);
    ASSERT_NE(tractor->attachedTrailer(), nullptr);
    ExpectSprings(AllWheels(mvs->gameObject(), trailer), 300000.0f, 20000.0f, "coupled");
    // The trailer is still passed to the check below, because its wheels must go to the detached
    // values together with the tractor's.
    tractor->DetachTrailer();
    Frames(1);
    ExpectSprings(AllWheels(mvs->gameObject(), trailer), 200000.0f, 12000.0f, "uncoupled");
    ASSERT_TRUE(tractor->AttachTrailer(trailer->GetComponent<Trailer>(), true));
    Frames(1);
    ExpectSprings(AllWheels(mvs->gameObject(), trailer), 300000.0f, 20000.0f, "coupled again");
    // A trailer that is destroyed while coupled leaves the tractor on the detached values.
    Destroy(trailer);
    // The tractor gets a few frames to notice the loss. After that the trailer pointer must not be
    // used, so the last check passes null and covers the tractor's wheels alone.
    Frames(3);
    EXPECT_EQ(tractor->attachedTrailer(), nullptr);
    ExpectSprings(AllWheels(mvs->gameObject(), nullptr), 200000.0f, 12000.0f, "trailer destroyed");
}
