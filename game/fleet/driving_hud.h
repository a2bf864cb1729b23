#pragma once
// DrivingHud: the driving screen's behaviour, on the HUD canvas GeneralCarManager switches on with a
// vehicle. It shows the speed and, on touch screens, feeds the on-screen controls into the driven
// vehicle's controller: two pedals, and either two steering buttons or a steering wheel as the
// "ControlID" setting chooses (0 buttons, 1 wheel). The Leave button calls ExitCarButton.
//
// The scene builds the widgets and hands them over; every one is optional.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Joystick;
class Text;
}  // namespace engine

namespace game {

class DrivingHud : public engine::Behaviour {
public:
    engine::Ref<engine::Text> speedText;            // whole km/h
    engine::Ref<engine::GameObject> touchControls;  // shown only in touch mode
    engine::Ref<engine::GameObject> steerButtons;   // the left/right pair
    engine::Ref<engine::Joystick> steeringWheel;    // horizontal drag steers
    // Held while a finger is on them; set by the widgets' pointer events.
    bool gasHeld = false;
    bool brakeHeld = false;
    bool leftHeld = false;
    bool rightHeld = false;

    void Update() override;
    void OnDisable() override;
};

}  // namespace game
