/*
 * Builds the walking player in code: collider and body on the given object, camera on a child, and
 * the movement and look scripts tied to the same PlayerCode.
 */
#include "game/hub/walking_player.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/game_layers.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

void MakeWalkingPlayer(GameObject& body) {
    body.SetTag("Player");
    auto* capsule = body.AddComponent<CapsuleCollider>();
    capsule->SetRadius(kPlayerRadius);
    capsule->SetHeight(kPlayerHeight);
    // Half the height as centre makes the capsule run from 0 to 1.8 m above the origin, which
    // keeps the origin at the feet.
    capsule->SetCenter({0.0f, kPlayerHeight * 0.5f, 0.0f});
    auto* rb = body.AddComponent<Rigidbody>();
    rb->SetMass(70.0f);
    // Without this, contacts could tip the capsule over.
    rb->SetConstraints(kFreezeRotation);

    GameObject* eye = GameObject::Create("PlayerCamera", body.transform());
    eye->SetTag("MainCamera");
    eye->transform()->SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    auto* cam = eye->AddComponent<Camera>();
    cam->nearClipPlane = 0.05f;
    cam->cullingMask = kMainCameraMask;
    // Added before the two scripts below because both are handed this pointer.
    auto* player = body.AddComponent<PlayerCode>();
    auto* walk = body.AddComponent<FirstPersonMovement>();
    walk->pCode = player;
    auto* look = eye->AddComponent<FirstPersonLook>();
    // The look script sits on the camera child, so it needs to be told which body it belongs to.
    look->character = body.transform();
    look->pCode = player;
    // The level's rotation of the body is where the player looks first.
    look->velocity.x = body.transform()->localEulerAngles().y;
}

}  // namespace game
