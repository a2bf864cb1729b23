/*
 * Moves the player between walking and driving a hub car, and builds those cars. EnterCar and
 * ExitCar mirror each other: each swaps which of the car's camera and the walker is active and
 * flips the body between free and kinematic. The entered flag ties them together, since Update
 * listens for the exit only while it is set. The camera and player references have to be filled in
 * before EnterCar is called.
 */
#include "game/hub/car_script.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/vehicle_factory.h"
#include "game/hub/fp_zone.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/player_code.h"
#include "game/hub/zone_waypoint_manager.h"

namespace game {
using namespace engine;

namespace {
// An object without a Rigidbody is skipped silently.
void SetBodyKinematic(const Component& c, bool on) {
    if (auto* body = c.GetComponent<Rigidbody>()) body->SetIsKinematic(on);
}

// A colour per car, so the ten cars tell apart.
Color HubCarColour(int carId) {
    static const Color kColours[CarScript::kHubCarCount] = {
        {0.85f, 0.2f, 0.15f, 1}, {0.2f, 0.45f, 0.85f, 1},  {0.95f, 0.8f, 0.2f, 1}, {0.25f, 0.7f, 0.35f, 1},
        {0.9f, 0.9f, 0.92f, 1},  {0.15f, 0.15f, 0.18f, 1}, {0.9f, 0.5f, 0.15f, 1}, {0.55f, 0.3f, 0.7f, 1},
        {0.5f, 0.75f, 0.8f, 1},  {0.55f, 0.1f, 0.15f, 1},
    };
    // The unsigned cast keeps the index in range for a negative id, where a signed remainder could
    // be negative: 12 gives 2, and -1 gives 5 with a 32-bit int.
    return kColours[static_cast<unsigned>(carId) % CarScript::kHubCarCount];
}
}  // namespace

// Each reference is optional. Without a camera the walker is still switched off and the car still
// freed, so the exit works as usual afterwards.
void CarScript::EnterCar() {
    if (GameObject* cam = cameraObj.get()) {
        cam->SetActive(true);
    } else {
        Debug::LogOnce("hub.CarScript.noCamera", LogLevel::Warning,
                       "hub car: no camera object handed over; the view stays where it was");
    }
    if (GameObject* player = playerObj.get()) player->SetActive(false);
    if (FPZone* zone = FPZone::instance.get()) zone->PlayEngineSound();
    SetBodyKinematic(*this, false);
    entered = true;
}

void CarScript::Update() {
    if (!entered) return;
    const bool exitFlag = HandButtonFunction::exitEvent;
    if (!Input::GetKeyDown(KeyCode::F) && !exitFlag) return;
    // Cleared for an exit by key as well, so a button flag raised in the same frame can't throw
    // the player out of the next car.
    HandButtonFunction::exitEvent = false;
    ExitCar();
}

void CarScript::ExitCar() {
    GameObject* player = playerObj.get();
    if (player != nullptr) {
        // The walker is moved while still inactive, so it comes back already at the exit point.
        // Without an exit point it appears at the car's own position.
        const Transform* exit = carenterexitTransform ? carenterexitTransform.get() : transform();
        player->transform()->SetPosition(exit->position());
    }
    if (GameObject* cam = cameraObj.get()) cam->SetActive(false);
    if (player != nullptr) {
        player->SetActive(true);
        // The walker's record of the car is reset, or it would go on acting as if it were still at
        // this one.
        if (auto* code = player->GetComponent<PlayerCode>()) {
            code->triggeredCar = false;
            code->mvs = nullptr;
        }
    }
    // Kinematic again, so the parked car is not pushed by forces or gravity.
    SetBodyKinematic(*this, true);
    entered = false;
    // Back on foot: the zone's markers and minimap go back to the walking body.
    if (ZoneWaypointManager* markers = ZoneWaypointManager::instance.get()) markers->ChangeWaypoints(nullptr);
}

namespace {
// A shape drawn at `center`, `size` metres, under `parent`.
void Look(Transform* parent, const std::string& name, const Vector3& center, const Vector3& size,
          PrimitiveType shape, const Color& color, const Quaternion& rotation = Quaternion(1, 0, 0, 0)) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(center);
    go->transform()->SetLocalRotation(rotation);
    go->transform()->SetLocalScale(size);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(shape);
    r->material()->SetColor(color);
}
}  // namespace

void MakeHubCar(GameObject& root, int carId) {
    VehicleBlueprint bp = VehicleBlueprint::Pickup();
    bp.name = "HubCar" + std::to_string(carId);
    // Name and paint go into the blueprint before BuildVehicle takes it; the paint is used again
    // for the drawn boxes below.
    bp.paint = HubCarColour(carId);
    BuildVehicle(root, bp, "hub." + std::to_string(carId));
    // The package's vehicle is its physics only: the car is drawn as its body boxes and four wheels.
    Transform* t = root.transform();
    for (size_t i = 0; i < bp.body.size(); ++i)
        Look(t, "Body" + std::to_string(i), bp.body[i].center, bp.body[i].size, PrimitiveType::Cube,
             bp.paint);
    const float d = bp.wheelRadius * 2.0f;
    for (const AxleLayout& axle : bp.axles) {
        // The sides are half a track width either way: a track of 1.6 m puts the wheel centres at
        // x = -0.8 and 0.8. Their height is one radius, so the wheels touch the root's ground
        // plane.
        for (float side : {-0.5f, 0.5f}) {
            // A cylinder stands along y: turned onto its side, it rolls along z.
            Look(t, "Wheel", {side * bp.track, bp.wheelRadius, axle.z}, {d, 0.15f, d},
                 PrimitiveType::Cylinder, Color(0.08f, 0.08f, 0.09f, 1.0f), quat::Euler(0.0f, 0.0f, 90.0f));
        }
    }
    root.SetTag("Car");
    GameObject* exit = GameObject::Create("ExitPoint", root.transform());
    // Measured from the left wheels rather than the car's centre: with a track of 1.6 m the exit
    // lies at x = -2.3.
    exit->transform()->SetLocalPosition({-1.5f - bp.track * 0.5f, 0.0f, 0.0f});
    SetBodyKinematic(*root.transform(), true);
    auto* script = root.AddComponent<CarScript>();
    script->carID = carId;
    script->carenterexitTransform = exit->transform();
    script->SetEnabled(false);
}

}  // namespace game
