/*
 * Switches the scene between walking and driving. EnterCar checks the vehicle before touching
 * anything, then swaps the player for the camera and HUD, records the vehicle in activeCar and
 * hands over control; ExitCarButton works from that record and undoes the swap. Both fire their
 * event last, so listeners see the finished state.
 */
#include "game/fleet/general_car_manager.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/scene_singleton.h"
#include "game/fleet/main_vehicle_script.h"

namespace game {
using namespace engine;

namespace {
// A missing object costs one warning, not the switch: the rest of the hand-over still runs.
void SetActiveChecked(const Ref<GameObject>& go, bool on, const char* what) {
    if (GameObject* g = go.get()) {
        g->SetActive(on);
        return;
    }
    Debug::LogOnce(std::string("fleet.GeneralCarManager.") + what, LogLevel::Warning,
                   std::string("GeneralCarManager: no ") + what + " set; the switch goes on without it");
}
}  // namespace

void GeneralCarManager::Awake() {
    TakeInstance(instance, this);
}

bool GeneralCarManager::EnterCar(GameObject* carObject) {
    MainVehicleScript* mvs = carObject != nullptr ? carObject->GetComponent<MainVehicleScript>() : nullptr;
    VehicleController* car = carObject != nullptr ? carObject->GetComponent<VehicleController>() : nullptr;
    if (mvs == nullptr || car == nullptr) {
        Debug::LogWarning(
            "EnterCar: '" + (carObject != nullptr ? carObject->name : std::string("(none)")) +
            "' is not a drivable catalogue vehicle (needs MainVehicleScript and a car controller)");
        return false;
    }
    SetActiveChecked(carCamera, true, "driving camera");
    SetActiveChecked(carCanvas, true, "driving HUD");
    SetActiveChecked(mainPlayer, false, "walking player");
    activeCar = mvs;
    if (GameObject* cam = carCamera.get()) {
        if (auto* chase = cam->GetComponent<ChaseCamera>()) {
            chase->target = car->transform();
            chase->SnapToTarget();
        }
    }
    car->canControl = true;
    mvs->enteredCar = true;
    carEntered.Invoke(carObject);
    return true;
}

void GeneralCarManager::ExitCarButton() {
    MainVehicleScript* mvs = activeCar.get();
    // activeCar stays set after an exit, so enteredCar is what makes a second press stop here.
    if (mvs == nullptr || !mvs->enteredCar || mvs->IsMarkedForDestroy()) return;
    GameObject* player = mainPlayer.get();
    if (player != nullptr) {
        // The player is moved while still inactive, and so appears at the exit point when switched
        // on below.
        if (Transform* exit = mvs->enterExitTransform.get())
            player->transform()->SetPosition(exit->position());
        else
            Debug::LogOnce("fleet.ExitCarButton.noExit", LogLevel::Warning,
                           "ExitCarButton: '" + mvs->gameObject()->name +
                               "' has no exit point; the player steps out where they got in");
    }
    mvs->enteredCar = false;
    if (auto* car = mvs->GetComponent<VehicleController>()) car->canControl = false;
    SetActiveChecked(carCamera, false, "driving camera");
    // Hiding the HUD runs DrivingHud::OnDisable, which reaches the vehicle through activeCar to
    // release its pedals; clearing activeCar before this would leave the last inputs on it.
    SetActiveChecked(carCanvas, false, "driving HUD");
    SetActiveChecked(mainPlayer, true, "walking player");
    carExited.Invoke();
}

}  // namespace game
