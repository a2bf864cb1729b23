/*
 * Dresses a built level in two passes. Three named objects get their behaviours first, then the
 * scene's colliders and wheels get visible primitives. A collider's look is a child of the
 * collider's object and moves with it, while a wheel's look has no parent and is posed again each
 * frame from the physics wheel.
 */
#include "game/scenes/driving_demo_scene.h"

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/physics_scenes.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/scene_kit.h"

namespace game {
using namespace engine;

namespace {

// Keeps a wheel's cylinder on the wheel's pose (the collider itself has no transform of its own).
class WheelVisual : public Behaviour {
public:
    Ref<WheelCollider> wheel;
    void LateUpdate() override {
        WheelCollider* w = wheel.get();
        if (w == nullptr) return;
        Vector3 p;
        Quaternion q;
        w->GetWorldPose(p, q);
        // The cylinder stands along Y and is round about it, so only the axle's direction matters.
        Vector3 axle = q * vec3::right;
        transform()->SetPositionAndRotation(p, quat::FromToRotation(vec3::up, axle));
    }
};

// The first matching test wins, so the order matters. "railer" leaves out the first letter to
// match both "Trailer" and "trailer".
Color ColourFor(const GameObject* go) {
    if (go->name.find("railer") != std::string::npos) return {0.82f, 0.82f, 0.85f, 1.0f};
    if (go->name.find("gate") != std::string::npos) return {1.0f, 0.8f, 0.1f, 0.35f};
    if (go->name.find("ground") != std::string::npos || go->name.find("Ground") != std::string::npos)
        return {0.36f, 0.5f, 0.3f, 1.0f};
    return {0.85f, 0.32f, 0.12f, 1.0f};
}

}  // namespace

void BuildDrivingDemoScene(const BuiltLevel& level) {
    if (auto* truck = level.Require("Truck")) truck->AddComponent<DemoDriver>()->stopAtZ = 100.0f;
    if (auto* gate = level.Require("gate")) gate->AddComponent<DemoGateLogger>();
    if (auto* cam = level.Require("Main Camera")) cam->AddComponent<ChaseCamera>();
    for (Collider* c : FindObjectsOfType<Collider>(true)) {
        ColliderGeometry g = c->geometry();
        PrimitiveType type = PrimitiveType::Cube;
        Vector3 scale = g.size;
        if (g.kind == ColliderGeometry::Kind::Sphere) {
            type = PrimitiveType::Sphere;
            scale = Vector3(g.radius * 2.0f);
        } else if (g.kind == ColliderGeometry::Kind::Capsule) {
            type = PrimitiveType::Capsule;
            // The capsule mesh is 2 m tall and 1 m across, so height is halved: radius 0.4 and
            // height 1.8 give a scale of (0.8, 0.9, 0.8).
            scale = Vector3(g.radius * 2.0f, g.height * 0.5f, g.radius * 2.0f);
        }
        GameObject* owner = c->gameObject();
        // A trigger has nothing solid to show; the gate is the exception and gets a see-through
        // colour.
        if (c->isTrigger() && owner->name != "gate") continue;
        kit::Primitive(type, owner->name + " (look)", g.center, scale, ColourFor(owner), owner->transform());
    }
    for (WheelCollider* w : FindObjectsOfType<WheelCollider>(true)) {
        float d = w->radius * 2.0f;
        // The cylinder is 2 m tall at scale 1, so 0.2 makes a wheel 0.4 m wide.
        GameObject* look = kit::Primitive(PrimitiveType::Cylinder, "wheel (look)", vec3::zero,
                                          Vector3(d, 0.2f, d), Color(0.1f, 0.1f, 0.1f, 1.0f));
        look->AddComponent<WheelVisual>()->wheel = w;
    }
}

}  // namespace game
