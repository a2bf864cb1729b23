/*
 * Swings a barrier arm between closed and open, and builds the barrier's objects. The trigger
 * callbacks only choose the wanted end in isOpen and restart rotationTimer; Update does the
 * turning, one step a frame, until the timer reaches rotationTime. MakeBarrier hangs the bar under
 * a pivot object, so turning the pivot swings the bar about its end rather than its middle.
 */
#include "game/hub/car_barricade.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

namespace {
constexpr float kArmLength = 6.0f;     // metres
constexpr float kPivotHeight = 1.0f;   // metres
constexpr float kTriggerReach = 4.0f;  // metres either side of the arm along the lane
constexpr float kTriggerHeight = 4.0f;

void AddBox(GameObject& go, const Vector3& position, const Vector3& scale, const Color& color) {
    go.transform()->SetLocalPosition(position);
    go.transform()->SetLocalScale(scale);
    auto* r = go.AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(PrimitiveType::Cube);
    r->material()->SetColor(color);
}
}  // namespace

// A locked arm returns before it looks at the instance, so it neither claims the slot nor is
// destroyed for finding it taken.
void CarBarricade::Awake() {
    if (isLocked) return;
    if (!instance || instance.get() == this) {
        instance = this;
        return;
    }
    Destroy(gameObject());
}

void CarBarricade::Start() {
    Application::SetTargetFrameRate(60);
    Invoke(&CarBarricade::ActiveTrigger, 2.0f);
}

// Entering an arm that is already open is ignored, so a second collider does not restart the timer
// in mid-swing.
void CarBarricade::OnTriggerEnter(Collider*) {
    if (!triggerStart || isOpen || isLocked) return;
    isOpen = true;
    isRotating = true;
    rotationTimer = 0.0f;
}

// isLocked is not tested here: an arm locked while it stands open still closes.
void CarBarricade::OnTriggerExit(Collider*) {
    if (!triggerStart || !isOpen) return;
    isOpen = false;
    isRotating = true;
    rotationTimer = 0.0f;
}

void CarBarricade::Update() {
    if (!isRotating) return;
    rotationTimer += Time::deltaTime();
    // A swing time of zero or less would divide by nothing: the arm is simply there.
    const float t = rotationTime > 0.0f ? std::clamp(rotationTimer / rotationTime, 0.0f, 1.0f) : 1.0f;
    if (Transform* door = doorTransform.get()) {
        // Closed is the identity rotation; initialRotation is not read here, so the pivot has to
        // rest unrotated under its parent.
        const Quaternion target = isOpen ? quat::AngleAxis(targetRotation, vec3::forward) : quat::Identity();
        // From where the arm is now, not from where the swing began: a close during an opening turns
        // back at once, and each frame's step eases toward the end.
        door->SetLocalRotation(quat::Lerp(door->localRotation(), target, t));
    }
    // On the last frame t is exactly 1, so the Lerp above has already put the arm on its target
    // when the swing stops.
    if (t >= 1.0f) isRotating = false;
}

CarBarricade* MakeBarrier(GameObject& root) {
    root.layer = Layers::kIgnoreRaycast;
    GameObject* post = GameObject::Create("Post", root.transform());
    // The post is 1.2 m tall and centred at 0.6 m, so it stands on the root's origin and ends 0.2
    // m above the pivot.
    AddBox(*post, {0.0f, kPivotHeight * 0.5f + 0.1f, 0.0f}, {0.3f, kPivotHeight + 0.2f, 0.3f},
           Color(0.3f, 0.3f, 0.32f, 1.0f));
    GameObject* pivot = GameObject::Create("Arm", root.transform());
    pivot->transform()->SetLocalPosition({0.0f, kPivotHeight, 0.0f});
    GameObject* bar = GameObject::Create("Bar", pivot->transform());
    // Centred half its length out, the bar runs from x = 0 at the pivot to x = 6.
    AddBox(*bar, {kArmLength * 0.5f, 0.0f, 0.0f}, {kArmLength, 0.15f, 0.15f}, Color(0.9f, 0.2f, 0.15f, 1.0f));

    auto* box = root.AddComponent<BoxCollider>();
    box->SetSize({kArmLength, kTriggerHeight, kTriggerReach * 2.0f});
    box->SetCenter({kArmLength * 0.5f, kTriggerHeight * 0.5f, 0.0f});
    box->SetIsTrigger(true);

    auto* barricade = root.AddComponent<CarBarricade>();
    barricade->doorTransform = pivot->transform();
    barricade->initialRotation = pivot->transform()->localRotation();
    return barricade;
}

}  // namespace game
