#pragma once
// The driving screen every scene with a drivable catalogue vehicle uses: the HUD canvas (speed,
// Leave, and the touch pedals, steering buttons and wheel) and the driving camera with the vehicle
// package's chase camera. Both start hidden; GeneralCarManager shows them with a vehicle.
#include "engine/core/game_object.h"

namespace game {

class GeneralCarManager;

engine::GameObject* BuildDrivingHud(GeneralCarManager* manager);
engine::GameObject* BuildDrivingCamera();

}  // namespace game
