// The world module itself: created on first use (even from inside another module's call), harmless with
// no engine, and able to list its shapes for the debug overlay.
#include "engine/core/debug.h"
#include "engine/physics/wheel_collider.h"
#include "physics_test_support.h"

namespace engine::test {
namespace {

// A module that spawns the first collider of the run from inside its own fixed-step call, while the
// engine is walking its module list.
class SpawningModule final : public EngineModule {
public:
    void OnFixedStep(float) override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("Late")->AddComponent<SphereCollider>();
    }
    bool spawned = false;
};

TEST(PhysicsWorldModule, IsCreatedOnFirstUseEvenInsideAnotherModulesCall) {
    Engine e;
    e.AddModule(std::make_unique<SpawningModule>());
    EXPECT_EQ(e.GetModule<PhysicsWorld>(), nullptr);
    for (int i = 0; i < 3; ++i) e.Tick(e.fixedDeltaTime());
    PhysicsWorld* w = e.GetModule<PhysicsWorld>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Physics::world(), w);
    EXPECT_EQ(w->colliderCount(), 1);
    EXPECT_GE(w->stepCount(), 1) << "the new module takes part from the step it was added in";
}

TEST(PhysicsWorldModule, QueriesWithoutAnEngineReportNothing) {
    ASSERT_EQ(Engine::current(), nullptr);
    Debug::ResetOnceKeys();
    LogCapture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), 1.0f).empty());
    EXPECT_EQ(log.Count("no engine is running"), 1);
}

TEST_F(PhysicsTest, DebugShapesListEveryShapeAndWheelWithItsPose) {
    Box("Zone", Vector3(0, 1, 0), Vector3(2, 4, 6), BodyKind::Static, true);
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition(Vector3(10, 1, 0));
    cart->AddComponent<Rigidbody>();
    cart->AddComponent<SphereCollider>()->SetRadius(0.7f);
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    wheel->AddComponent<WheelCollider>();
    Step();
    int boxes = 0, spheres = 0, rays = 0;
    for (const PhysicsDebugShape& s : Physics::world()->DebugShapes()) {
        switch (s.kind) {
            case PhysicsDebugShape::Kind::Box:
                ++boxes;
                EXPECT_TRUE(s.isTrigger);
                EXPECT_EQ(s.halfExtents, Vector3(1, 2, 3));
                EXPECT_EQ(s.position, Vector3(0, 1, 0));
                break;
            case PhysicsDebugShape::Kind::Sphere:
                ++spheres;
                EXPECT_TRUE(s.onBody);
                EXPECT_FLOAT_EQ(s.radius, 0.7f);
                EXPECT_NEAR(s.position.x, 10.0f, 1e-4f);
                break;
            case PhysicsDebugShape::Kind::WheelRay:
                ++rays;
                EXPECT_LT(s.end.y, s.position.y);
                break;
            case PhysicsDebugShape::Kind::Capsule:
                ADD_FAILURE();
                break;
        }
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(spheres, 1);
    EXPECT_EQ(rays, 1);
}

}  // namespace
}  // namespace engine::test
