// The demo scene, run headless as the runner would: the truck tows its trailer through the gate, the
// gate logs each body's arrival and departure once, and the chase camera keeps up.
#include "engine/core/debug.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/physics_scenes.h"
#include "vehicle_test_support.h"

namespace engine::test {
namespace {

TEST_F(VehicleTest, DemoTruckTowsItsTrailerThroughTheGate) {
    LogCapture log;
    engine.RegisterScene(0, "PhysicsDemo", BuildPhysicsDemoScene);
    engine.LoadSceneImmediate(0);
    for (int i = 0; i < 60 * 30; ++i) engine.Tick(1.0f / 60.0f);

    std::vector<std::string> demo;
    for (const auto& line : log.lines())
        if (line.text.rfind("[demo]", 0) == 0) demo.push_back(line.text);
    EXPECT_EQ(demo,
              (std::vector<std::string>{"[demo] Truck entered the gate", "[demo] Trailer entered the gate",
                                        "[demo] Truck left the gate", "[demo] Trailer left the gate"}));
    auto* gate = FindObjectOfType<DemoGateLogger>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->bodiesInside(), 0);

    auto* truck = GameObject::Find("Truck");
    ASSERT_NE(truck, nullptr);
    auto* vc = truck->GetComponent<VehicleController>();
    EXPECT_NE(vc->attachedTrailer(), nullptr);
    EXPECT_NEAR(vc->speedKmh(), 0.0f, 1.0f) << "stopped past the line";
    EXPECT_GT(truck->transform()->position().z, 100.0f);

    GameObject* camera = GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    const Vector3 offset = camera->transform()->position() - truck->transform()->position();
    EXPECT_LT(offset.z, -5.0f) << "behind";
    EXPECT_GT(offset.y, 1.5f) << "above";
    EXPECT_GT(glm::dot(camera->transform()->forward(), truck->transform()->forward()), 0.8f)
        << "looking ahead";
}

}  // namespace
}  // namespace engine::test
