#pragma once
// VehicleControls: the vehicle package's own choice of on-screen driving controller, which a settings
// dropdown reads and switches: 0 touch screen (pedals and buttons), 1 tilt, 2 steering wheel,
// 3 joystick. `behaviorIndex` picks one of the package's handling behaviours (only the default one,
// 0, exists). Process-wide: one choice for the whole run, read by whichever vehicle is driven.
#include <string_view>

namespace engine {

enum class MobileControllerType : int { TouchScreen = 0, Tilt = 1, SteeringWheel = 2, Joystick = 3 };

struct VehicleControls {
    static MobileControllerType mobileController();
    // Types outside 0..3 are refused (false).
    static bool SetMobileController(int type);
    static int behaviorIndex();
};

}  // namespace engine
