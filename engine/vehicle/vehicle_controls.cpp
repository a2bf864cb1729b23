/*
 * Keeps the chosen driving controller in one process-wide variable, touch screen until changed; a
 * refused type such as 4 leaves the earlier choice standing.
 */
#include "engine/vehicle/vehicle_controls.h"

namespace engine {
namespace {
MobileControllerType g_controller = MobileControllerType::TouchScreen;
}

MobileControllerType VehicleControls::mobileController() {
    return g_controller;
}

bool VehicleControls::SetMobileController(int type) {
    if (type < 0 || type > 3) return false;
    g_controller = static_cast<MobileControllerType>(type);
    return true;
}

int VehicleControls::behaviorIndex() {
    return 0;
}

}  // namespace engine
