/*
 * Polls the driven vehicle each frame: its speed goes to the text, and in touch mode the held
 * flags and wheel position become its pedal and steering inputs. Disabling the HUD clears both the
 * flags and the inputs already written, because Update no longer runs to reset them.
 */
#include "game/fleet/driving_hud.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/save_keys.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"

namespace game {
using namespace engine;

namespace {
// Null when there is no manager, active car or controller. The manager keeps activeCar after an
// exit, so OnDisable still finds the vehicle being left.
VehicleController* DrivenCar() {
    GeneralCarManager* manager = GeneralCarManager::instance.get();
    MainVehicleScript* mvs = manager != nullptr ? manager->activeCar.get() : nullptr;
    return mvs != nullptr ? mvs->GetComponent<VehicleController>() : nullptr;
}
}  // namespace

void DrivingHud::Update() {
    VehicleController* car = DrivenCar();
    if (car == nullptr) return;
    // Reversing shows a positive speed: -12.6 km/h is displayed as 13.
    if (Text* t = speedText.get())
        t->SetText(std::to_string(static_cast<int>(std::lround(std::fabs(car->speedKmh())))));
    const bool touch = Input::touchMode();
    if (GameObject* controls = touchControls.get()) controls->SetActive(touch);
    // Without touch the controller's inputs are left as they are, not zeroed.
    if (!touch) return;
    const bool wheel = SaveStore::GetInt(keys::kControlId) == 1;
    if (GameObject* buttons = steerButtons.get()) buttons->SetActive(!wheel);
    if (Joystick* j = steeringWheel.get()) j->gameObject()->SetActive(wheel);
    car->steeringControl = wheel ? SteeringControl::SteeringWheel : SteeringControl::Buttons;
    car->throttlePedal = gasHeld ? 1.0f : 0.0f;
    car->brakePedal = brakeHeld ? 1.0f : 0.0f;
    // Masked in wheel mode, so a button hidden while still held cannot steer.
    car->steerLeftButton = !wheel && leftHeld;
    car->steerRightButton = !wheel && rightHeld;
    Joystick* j = steeringWheel.get();
    car->steerInput = wheel && j != nullptr ? j->Horizontal() : 0.0f;
}

void DrivingHud::OnDisable() {
    // A finger still on a pedal when the player leaves must not keep the vehicle driving.
    gasHeld = brakeHeld = leftHeld = rightHeld = false;
    if (VehicleController* car = DrivenCar()) {
        car->throttlePedal = car->brakePedal = 0.0f;
        car->steerLeftButton = car->steerRightButton = false;
        car->steerInput = 0.0f;
    }
}

}  // namespace game
