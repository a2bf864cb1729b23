#pragma once
// ControllerTypeDropdown: a settings dropdown that shows, and for the mobile-controller mode switches,
// one of the vehicle package's settings. Its mode, `useless`: 0 main
// controller (shows 0), 1 mobile controllers (the four on-screen controller types, labelled from text
// rows 185-188), 2 the package's behaviour, 3 the graphics quality level.
#include "engine/core/component.h"

namespace engine {
class Dropdown;
}

namespace game {

class ControllerTypeDropdown : public engine::Behaviour {
public:
    enum Mode : int { MainController = 0, MobileControllers = 1, Behavior = 2, Graphics = 3 };

    int useless = MainController;
    engine::Ref<engine::Dropdown> mobiledropDown;

    void Awake() override;
    void SetMobileController(int index);
};

}  // namespace game
