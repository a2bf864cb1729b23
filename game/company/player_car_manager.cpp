/*
 * Keeps the private car's ownership and position in the save and applies them to the scene object.
 * The buyedCar flag mirrors the stored ownership and gates ResetPos, Save and LoadSave; Start,
 * BuyCarFunction and LoadSave set it. Positions are written and read in the car's local space, so
 * the bay's anchor is zero. Showing goes through Show, which a visit in the same car can block.
 */
#include "game/company/player_car_manager.h"

#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "game/company/save_keys.h"
#include "game/core/object_shown.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

namespace {
void MissingCar() {
    Debug::LogOnce("PlayerCarManager:car", LogLevel::Warning,
                   "PlayerCarManager: no private car object (parentCar) in this scene");
}

void StorePosition(const Vector3& p) {
    SaveStore::SetFloat(keys::kPlayerCarTransformX.name, p.x);
    SaveStore::SetFloat(keys::kPlayerCarTransformY.name, p.y);
    SaveStore::SetFloat(keys::kPlayerCarTransformZ.name, p.z);
}
}  // namespace

void PlayerCarManager::Awake() {
    TakeInstance(instance, this);
}

bool PlayerCarManager::Owned() {
    // Reads the save, not buyedCar, so callers can ask without an instance in the scene. Only the
    // value 1 counts as owned.
    return SaveStore::GetInt(keys::kBuyedCar(kCarId)) == 1;
}

void PlayerCarManager::Start() {
    if (Owned()) {
        buyedCar = true;
        Show();
    }
}

void PlayerCarManager::Show() {
    // Checking the flag here makes the order of HideForVisit and Start irrelevant: a later Show
    // does nothing, and an earlier one is undone by HideForVisit itself.
    if (hiddenForVisit_) return;
    if (!parentCar) {
        MissingCar();
        return;
    }
    SetShown(parentCar, true);
}

void PlayerCarManager::HideForVisit() {
    hiddenForVisit_ = true;
    SetShown(parentCar, false);
}

void PlayerCarManager::BuyCarFunction() {
    buyedCar = true;
    // Stored before Show, so the ownership is kept even when the scene has no car object to show.
    SaveStore::SetInt(keys::kBuyedCar(kCarId), 1);
    Show();
}

void PlayerCarManager::ResetPos() {
    if (!buyedCar) return;
    GameObject* car = parentCar.get();
    if (car == nullptr) {
        MissingCar();
        return;
    }
    // The body is optional; without one only the transform is moved.
    Rigidbody* body = car->GetComponent<Rigidbody>();
    // Kinematic for the move, so the teleport carries no speed and wakes nothing on the way.
    if (body != nullptr) body->SetIsKinematic(true);
    car->transform()->SetLocalPosition(Vector3(0.0f));
    car->transform()->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (body != nullptr) {
        body->SetIsKinematic(false);
        // Cleared once the body is dynamic again, so it does not go on with speed from before the
        // move.
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
    }
    // Stored at once, so a later LoadSave does not bring back the place the car was reset from.
    StorePosition(car->transform()->localPosition());
}

void PlayerCarManager::Save() {
    if (!buyedCar) return;
    if (GameObject* car = parentCar.get()) StorePosition(car->transform()->localPosition());
}

Vector3 PlayerCarManager::StoredPosition(bool& ok) {
    const Vector3 p(SaveStore::GetFloat(keys::kPlayerCarTransformX.name),
                    SaveStore::GetFloat(keys::kPlayerCarTransformY.name),
                    SaveStore::GetFloat(keys::kPlayerCarTransformZ.name));
    // The limit applies to the distance, not to each axis: (80000, 0, 80000) is about 113137 from
    // the anchor and is rejected.
    ok = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && glm::length(p) <= kFarthest;
    // A rejected position and a car truly on its anchor both return zero; only `ok` tells them
    // apart.
    return ok ? p : Vector3(0.0f);
}

void PlayerCarManager::LoadSave() {
    // The arrival may run before this manager's first frame: ownership is read here, not from Start.
    if (Owned()) buyedCar = true;
    if (!buyedCar) return;
    GameObject* car = parentCar.get();
    if (car == nullptr) {
        MissingCar();
        return;
    }
    bool ok = true;
    const Vector3 p = StoredPosition(ok);
    if (!ok)
        Debug::LogOnce("PlayerCarManager:position", LogLevel::Warning,
                       "PlayerCarManager: the stored car position is no place on the map; the car stands on "
                       "its bay");
    // Moves the car without showing it. After a rejected position the bad values stay in the save
    // until Save or ResetPos writes new ones.
    car->transform()->SetLocalPosition(p);
}

}  // namespace game
