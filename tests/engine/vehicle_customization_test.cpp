// Paint: the scene's single manager paints its target, the colour is stored under the vehicle's own key
// and worn again when that vehicle is spawned; bad data and missing pieces are logged and harmless.
#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/customization_manager.h"
#include "engine/vehicle/vehicle_paint.h"
#include "vehicle_test_support.h"

namespace engine::test {
namespace {

class PaintTest : public VehicleTest {
protected:
    PaintTest() { Debug::ResetOnceKeys(); }
    CustomizationManager* Manager() {
        return GameObject::Create("Customization")->AddComponent<CustomizationManager>();
    }
};

TEST_F(PaintTest, PaintIsStoredPerVehicleAndWornAgainOnSpawn) {
    CustomizationManager* manager = Manager();
    EXPECT_EQ(CustomizationManager::instance(), manager);
    GameObject* first = SpawnVehicle(VehicleBlueprint::Pickup(), Vector3(0), quat::Identity(), "7");
    Step();
    ASSERT_TRUE(manager->SetTarget(first));
    const Color green(0.1f, 0.8f, 0.2f, 1.0f);
    Color heard;
    first->GetComponent<VehiclePaint>()->onColorChanged.AddListener([&](const Color& c) { heard = c; });
    ASSERT_TRUE(manager->Paint(green));
    EXPECT_EQ(heard, green);
    EXPECT_EQ(first->GetComponent<VehiclePaint>()->color(), green);
    EXPECT_EQ(SaveStore::GetString("vehicle.paint:7"), "0.1,0.8,0.2,1");

    // The same vehicle spawned again (another scene) wears it; another vehicle keeps its default.
    Destroy(first);
    GameObject* again = SpawnVehicle(VehicleBlueprint::Pickup(), Vector3(10, 0, 0), quat::Identity(), "7");
    GameObject* other = SpawnVehicle(VehicleBlueprint::Pickup(), Vector3(20, 0, 0), quat::Identity(), "8");
    Step();
    EXPECT_EQ(again->GetComponent<VehiclePaint>()->color(), green);
    EXPECT_EQ(other->GetComponent<VehiclePaint>()->color(), VehicleBlueprint::Pickup().paint);

    manager->SetTarget(again);
    manager->ResetPaint();
    EXPECT_FALSE(SaveStore::HasKey("vehicle.paint:7"));
    EXPECT_EQ(again->GetComponent<VehiclePaint>()->color(), VehicleBlueprint::Pickup().paint);
}

TEST_F(PaintTest, PaintKeysCannotMeetTheGamesOwnKeys) {
    // The game's keys join words and numbers ("EquipPaint" + id); ours carry a dot and a colon.
    EXPECT_EQ(VehiclePaint::PaintKey("12"), "vehicle.paint:12");
    SaveStore::SetInt("EquipPaint12", 3);
    CustomizationManager* manager = Manager();
    GameObject* v = SpawnVehicle(VehicleBlueprint::Truck(), Vector3(0), quat::Identity(), "12");
    Step();
    manager->SetTarget(v);
    manager->Paint(Color::red());
    EXPECT_EQ(SaveStore::GetInt("EquipPaint12"), 3);
}

TEST_F(PaintTest, BadStoredPaintAndMissingPiecesAreLoggedNotFatal) {
    LogCapture log;
    SaveStore::SetString("vehicle.paint:9", "red,ish");
    GameObject* v = SpawnVehicle(VehicleBlueprint::Pickup(), Vector3(0), quat::Identity(), "9");
    Step();
    EXPECT_EQ(v->GetComponent<VehiclePaint>()->color(), VehicleBlueprint::Pickup().paint);
    EXPECT_EQ(log.Count("is not four numbers"), 1);

    EXPECT_EQ(CustomizationManager::instance(), nullptr);
    EXPECT_EQ(log.Count("no CustomizationManager"), 1);
    CustomizationManager* manager = Manager();
    EXPECT_FALSE(manager->Paint(Color::blue())) << "no target yet";
    EXPECT_FALSE(manager->SetTarget(GameObject::Create("Crate")));
    CustomizationManager* second = Manager();
    EXPECT_EQ(CustomizationManager::instance(), manager);
    EXPECT_EQ(log.Count("a second CustomizationManager"), 1);
    Destroy(manager->gameObject());
    Step();
    EXPECT_EQ(CustomizationManager::instance(), nullptr)
        << "the first is gone; the ignored second is not promoted";
    (void)second;
}

}  // namespace
}  // namespace engine::test
