// The vehicle dealer as the game builds it (scene 18): every catalogue vehicle on the stage and in
// the hall under a camera that stays inside, the view turned by a drag on the hall but never by a
// click on a panel, and the scene played through its buttons and out to the business zone.
#include <gtest/gtest.h>

#include "booted_game.h"
#include "engine/core/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/vehicle/orbit_camera.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/save_keys.h"
#include "game/hub/fp_zone.h"

using namespace engine;
using namespace game;
using testing_support::BootedGame;

namespace {

// The hall of dealer.json: 48 x 32 m inside, 10 m high, the stage 20 m across at its middle.
constexpr float kHallHalfWidth = 24.0f;
constexpr float kHallHalfDepth = 16.0f;
constexpr float kHallHeight = 10.0f;
constexpr float kStageRadius = 10.0f;

class DealerScene : public BootedGame {
public:
    GarageSellManager* Dealer() { return GarageSellManager::instance.get(); }
    // Joins the boxes of the vehicle's renderers into one. The first box replaces the default one,
    // since growing a default box would also take in wherever that lies. Without renderers the
    // default box comes back.
    static Bounds VehicleBounds(const MainVehicleScript& mvs) {
        Bounds box;
        bool any = false;
        for (MeshRenderer* r : mvs.GetComponentsInChildren<MeshRenderer>(false)) {
            if (any) {
                box.Encapsulate(r->bounds());
            } else {
                box = r->bounds();
                any = true;
            }
        }
        return box;
    }
};

TEST_F(DealerScene, EveryCatalogueVehicleFitsTheStageAndTheHallUnderACameraThatStaysInside) {
    BootInto(kDealerScene);
    GarageSellManager* dealer = Dealer();
    ASSERT_NE(dealer, nullptr);
    OrbitCamera* orbit = dealer->sellAreaCam.get();
    ASSERT_NE(orbit, nullptr);
    int shown = 0;
    for (int category = 0; category < 3; ++category) {
        if (category == 0) dealer->OpenPickups();
        if (category == 1) dealer->OpenTrucks();
        if (category == 2) dealer->OpenBigTrucks();
        const size_t count = dealer->CurrentList()->size();
        // The count is read after the category opens, and NextButton runs in the loop's step, so
        // the vehicle on the stage keeps pace with i.
        for (size_t i = 0; i < count; ++i, dealer->NextButton()) {
            Frames(1);
            MainVehicleScript* mvs = dealer->activeCar.get();
            ASSERT_NE(mvs, nullptr);
            SCOPED_TRACE(std::to_string(category) + "/" + std::to_string(i));
            const Bounds box = VehicleBounds(*mvs);
            // The stage is round and centred on the origin, so the four corners seen from above
            // are measured by their distance from it. A long vehicle can fit along its axis and
            // still have a corner over the edge.
            for (float x : {box.min().x, box.max().x})
                for (float z : {box.min().z, box.max().z})
                    EXPECT_LE(std::hypot(x, z), kStageRadius) << "a corner off the stage";
            EXPECT_GE(box.min().y, 0.3f) << "below the stage's top";
            EXPECT_LT(box.max().y, kHallHeight);
            if (category == 2) {
                EXPECT_GT(box.size().z, 14.0f) << "a big truck stands with its trailer";
            }
            // Every angle the orbit can take at its farthest stays inside the walls and below the roof.
            const Vector3 focus = mvs->transform()->position() + orbit->targetOffset;
            // The pitch limit is in degrees and std::sin takes radians.
            const float pitch = orbit->maxPitch * 3.14159265f / 180.0f;
            // An upper bound for how far the camera gets from the hall's centre: its full distance
            // taken as level, plus the offset of the focus. With a focus at (3, 4), 5 m are added
            // to the distance.
            const float reach = orbit->maxDistance + std::hypot(focus.x, focus.z);
            // The hall is shallower than it is wide, so this is the tighter of the two wall
            // limits.
            EXPECT_LT(reach, kHallHalfDepth) << "the orbit leaves the hall";
            EXPECT_LT(reach, kHallHalfWidth);
            // The camera is highest at its steepest pitch and greatest distance, so this one point
            // stands for the rest of the orbit.
            EXPECT_LT(focus.y + orbit->maxDistance * std::sin(pitch), kHallHeight);
            EXPECT_GE(orbit->distance, orbit->minDistance);
            if (category == 0 && i == 0) {
                EXPECT_NEAR(orbit->distance, 8.0f, 1.0f) << "a pickup is seen from about 8 m";
            }
            ++shown;
        }
    }
    // The total guards against an empty or shortened catalogue, for which the loops above would
    // pass without checking much.
    EXPECT_EQ(shown, 18);
}

TEST_F(DealerScene, ADragOnTheHallTurnsTheViewAndAClickOnAPanelNeverDoes) {
    BootInto(kDealerScene);
    OrbitCamera* orbit = Dealer()->sellAreaCam.get();
    ASSERT_NE(orbit, nullptr);
    // Set far beyond the length of the test, so that nothing tied to idling changes the yaw while
    // it is being compared.
    orbit->idleSeconds = 1000.0f;
    InputState& in = Input::state();
    // Places the pointer, presses, moves 120 pixels to the right in ten steps and releases, with a
    // frame after each change so the movement arrives as a drag and not as one jump.
    auto drag = [&](Vector2 from) {
        in.SetMousePosition(from);
        Frames(1);
        in.SetMouseButton(0, true);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            in.SetMousePosition(from + Vector2(12.0f * static_cast<float>(i), 0.0f));
            Frames(1);
        }
        in.SetMouseButton(0, false);
        Frames(1);
    };
    GameObject* tab = GameObject::Find("TrucksTab");
    ASSERT_NE(tab, nullptr);
    const float before = orbit->yaw;
    // The place of the press decides: the pointer moves on 120 pixels from the tab, and the view
    // must still hold.
    drag(tab->GetComponent<RectTransform>()->screenRect().center());
    EXPECT_FLOAT_EQ(orbit->yaw, before) << "pressed on a tab";
    drag(Vector2(640.0f, 420.0f));  // the hall above the buy panel
    EXPECT_GT(orbit->yaw, before + 10.0f);

    // Two fingers on the hall moving apart zoom in, without turning the view.
    const float yaw = orbit->yaw;
    const float distance = orbit->distance;
    // The fingers start 160 pixels apart and end 360 apart. They move by equal amounts, so their
    // midpoint stays at x = 640 and the pinch has no sideways drag in it.
    in.TouchDown(0, Vector2(560.0f, 420.0f));
    in.TouchDown(1, Vector2(720.0f, 420.0f));
    Frames(2);
    for (int i = 1; i <= 5; ++i) {
        in.TouchMove(0, Vector2(560.0f - 20.0f * static_cast<float>(i), 420.0f));
        in.TouchMove(1, Vector2(720.0f + 20.0f * static_cast<float>(i), 420.0f));
        Frames(1);
    }
    in.TouchUp(0, Vector2(460.0f, 420.0f));
    in.TouchUp(1, Vector2(820.0f, 420.0f));
    Frames(2);
    EXPECT_LT(orbit->distance, distance - 1.0f);
    EXPECT_FLOAT_EQ(orbit->yaw, yaw);
}

TEST_F(DealerScene, PlayedThroughItsButtonsAndOutToTheBusinessZone) {
    SaveStore::SetInt(keys::kLanguage, 1);
    SaveStore::SetInt(keys::kMoney, 100);
    BootInto(kDealerScene);
    ASSERT_TRUE(Click("BuyButton"));
    // The first pickup costs 90 of the 100. The 10 left over are what makes the purchase of the
    // 250 part fail further down.
    EXPECT_EQ(MoneyManager::instance->moneyValue, 10);
    EXPECT_EQ(SaveStore::GetInt(keys::kVehiclePickupBuyed(0)), 1);
    EXPECT_FALSE(Shows("BuyButton"));
    ASSERT_TRUE(Click("AddPartsButton"));
    EXPECT_FALSE(Shows("BuyPanel")) << "paging hides while the parts are open";
    ASSERT_TRUE(Click("PartRow0"));
    ASSERT_TRUE(Shows("PartsBuyBox"));
    EXPECT_EQ(GameObject::Find("PartPriceText")->GetComponent<Text>()->text(), ":250");
    ASSERT_TRUE(Click("BuyPartButton"));  // 10 does not cover 250
    EXPECT_EQ(MoneyManager::instance->moneyValue, 10);
    // A refused purchase must leave both sides alone: the money stays at 10 and the part is not
    // marked as bought.
    EXPECT_EQ(SaveStore::GetInt(keys::VehiclePartSave(0, 0, 0)), 0);
    ASSERT_TRUE(Click("ClosePartsButton"));
    ASSERT_TRUE(Click("TrucksTab"));
    // A change of tab starts at the first vehicle of the new list, so the Back press that follows
    // has to wrap to the last one.
    EXPECT_EQ(Dealer()->activeCar.get(), Dealer()->vehicles[0].get());
    ASSERT_TRUE(Click("BackButton"));
    EXPECT_EQ(Dealer()->lookedID, static_cast<int>(Dealer()->vehicles.size()) - 1);
    ASSERT_TRUE(Click("BackToZoneButton"));
    EXPECT_EQ(SaveStore::GetInt(keys::kLoadedLevel), kBusinessZoneScene);
    // The click has let one frame pass, which is enough to reach the loading scene; the business
    // zone follows within the next five frames.
    EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene);
    Frames(5);
    EXPECT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
}

TEST_F(DealerScene, ATruckBoughtHereParksOnTheCompanyLot) {
    SaveStore::SetInt(keys::kMoney, 8000);
    BootInto(kDealerScene);
    ASSERT_TRUE(Click("TrucksTab"));
    ASSERT_TRUE(Click("NextButton"));
    ASSERT_TRUE(Click("BuyButton"));
    EXPECT_EQ(SaveStore::GetInt(keys::kVehicleBuyed(1)), 1);
    // The second truck costs 7800 of the 8000. The purchase has to survive the scene change
    // through the save, from which the lot learns what is owned.
    EXPECT_EQ(MoneyManager::instance->moneyValue, 200);
    ASSERT_TRUE(Click("BackToZoneButton"));
    Frames(5);
    ASSERT_EQ(engine.activeSceneIndex(), kBusinessZoneScene);
    FPZone* lot = FPZone::instance.get();
    ASSERT_NE(lot, nullptr);
    // The matches are counted rather than searched for, so a truck parked twice fails as well.
    // References whose object is gone are skipped, and both type and ID must match, since IDs
    // repeat between categories.
    int parked = 0;
    for (const Ref<GameObject>& car : lot->spawnedCars)
        if (GameObject* go = car.get())
            if (auto* mvs = go->GetComponent<MainVehicleScript>();
                mvs != nullptr && mvs->carType == 1 && mvs->carID == 1)
                ++parked;
    EXPECT_EQ(parked, 1);
}

}  // namespace
