// The cameras move their own object: the chase camera settles behind and above the controlled vehicle
// (found by itself) and pulls back for a trailer; the orbit camera circles its target under drags.
#include "engine/core/input.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/orbit_camera.h"
#include "vehicle_test_support.h"

namespace engine::test {
namespace {

TEST_F(VehicleTest, ChaseCameraFindsTheControlledVehicleAndFollowsFromBehind) {
    SpawnGround(3000);
    Spawned parked = Spawn(Rig::Pickup, Vector3(30, 0.05f, 0));
    parked.controller->canControl = false;
    Spawned driven = Spawn(Rig::Truck, Vector3(0, 0.05f, 0), 90.0f);  // facing +X
    auto* cam = GameObject::Create("Main Camera")->AddComponent<ChaseCamera>();
    Step();
    EXPECT_EQ(cam->target.get(), driven.vehicle->transform());
    const Vector3 behind = driven.vehicle->transform()->position() - Vector3(cam->distance, 0, 0);
    EXPECT_NEAR(cam->transform()->position().x, behind.x, 0.1f) << "placed at once, not swept in";
    EXPECT_NEAR(cam->transform()->position().y, cam->height + driven.vehicle->transform()->position().y,
                0.1f);

    // It swings round as the truck turns, and keeps its distance.
    driven.controller->throttlePedal = 0.6f;
    driven.controller->steeringControl = SteeringControl::SteeringWheel;
    driven.controller->steerInput = 0.5f;
    for (int i = 0; i < 240; ++i) engine.Tick(1.0f / 60.0f);
    const Vector3 toCam = cam->transform()->position() - driven.vehicle->transform()->position();
    const Vector3 flat(toCam.x, 0, toCam.z);
    EXPECT_LT(glm::dot(vec3::Normalized(flat), driven.vehicle->transform()->forward()), -0.8f);
    EXPECT_NEAR(glm::length(flat), cam->distance, 2.0f);
}

TEST_F(VehicleTest, ChaseCameraPullsBackForATrailer) {
    SpawnGround(3000);
    Spawned s = Spawn(Rig::TruckAndTrailer);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<ChaseCamera>();
    Step();
    EXPECT_NEAR(s.vehicle->transform()->position().z - cam->transform()->position().z,
                cam->distance + cam->trailerDistance, 0.2f);
}

TEST_F(VehicleTest, OrbitCameraCirclesItsTargetUnderDrags) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(Vector3(5, 0, 5));
    auto* orbit = GameObject::Create("Showroom Camera")->AddComponent<OrbitCamera>();
    orbit->target = car->transform();
    orbit->idleSeconds = 100.0f;
    Step();
    const Vector3 focus = car->transform()->position() + orbit->targetOffset;
    EXPECT_NEAR(vec3::Distance(orbit->transform()->position(), focus), orbit->distance, 1e-3f);
    EXPECT_LT(orbit->transform()->position().z, focus.z) << "yaw 0 looks along +Z from behind";

    orbit->Drag(Vector2(360.0f, 0.0f));    // 0.25°/px: a quarter turn
    orbit->Drag(Vector2(0.0f, -1000.0f));  // far down: pitch clamps at the top limit
    orbit->Zoom(100.0f);                   // far in: clamps at the nearest distance
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(orbit->shownYaw(), 90.0f, 0.5f);
    EXPECT_NEAR(orbit->shownPitch(), orbit->maxPitch, 0.5f);
    EXPECT_NEAR(vec3::Distance(orbit->transform()->position(), focus), orbit->minDistance, 0.05f);
    EXPECT_GT(
        glm::dot(orbit->transform()->forward(), vec3::Normalized(focus - orbit->transform()->position())),
        0.999f);

    // Left alone, it turns by itself.
    orbit->idleSeconds = 0.5f;
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60.0f);
    EXPECT_GT(orbit->yaw, 95.0f);
}

TEST_F(VehicleTest, OrbitCameraFollowsTheMouseAndTheWheel) {
    GameObject* car = GameObject::Create("Car");
    auto* orbit = GameObject::Create("Showroom Camera")->AddComponent<OrbitCamera>();
    orbit->target = car->transform();
    orbit->idleSeconds = 100.0f;
    Step();
    InputState& in = Input::state();
    in.SetMousePosition(Vector2(100, 100));
    engine.Tick(1.0f / 60.0f);
    in.AddMouseMotion(Vector2(200, 0));  // moved without the button: no turn
    engine.Tick(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(orbit->yaw, 0.0f);
    in.SetMouseButton(0, true);
    engine.Tick(1.0f / 60.0f);
    in.AddMouseMotion(Vector2(120, 0));
    engine.Tick(1.0f / 60.0f);
    in.AddMouseWheel(Vector2(0, 2));
    engine.Tick(1.0f / 60.0f);
    in.SetMouseButton(0, false);
    engine.Tick(1.0f / 60.0f);
    EXPECT_NEAR(orbit->yaw, 120.0f * orbit->degreesPerPixel, 1e-3f);
    EXPECT_NEAR(orbit->distance, 6.0f - 2.0f * orbit->metresPerZoomStep, 1e-3f);
}

}  // namespace
}  // namespace engine::test
