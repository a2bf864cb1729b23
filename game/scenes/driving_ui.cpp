/*
 * Builds the driving screen in two independent halves, a HUD canvas and a camera, and returns each
 * one inactive. Touch input reaches the game through the DrivingHud component: the pads set and
 * clear its held flags, and the steering wheel is a joystick it holds a pointer to. The Leave
 * button bypasses the HUD and calls the manager directly.
 */
#include "game/scenes/driving_ui.h"

#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/chase_camera.h"
#include "game/core/game_layers.h"
#include "game/core/text_ids.h"
#include "game/fleet/driving_hud.h"
#include "game/fleet/general_car_manager.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {
// A pad held down while a finger is on it.
void HoldPad(Transform* parent, const std::string& name, const Place& place, int textId, DrivingHud* hud,
             bool DrivingHud::*flag) {
    GameObject* pad = ui::Panel(parent, name, place, Color(0.2f, 0.2f, 0.24f, 0.8f));
    ui::Label(pad->transform(), name + "Label", {{0.5f, 0.5f}, {0, 0}, place.size}, textId, 22);
    auto* trigger = pad->AddComponent<EventTrigger>();
    // The member pointer picks which flag this pad drives, so one function serves gas, brake, left
    // and right. The flag stays true from pointer down until pointer up.
    trigger->onPointerDown.AddListener(hud, [hud, flag](PointerEventData&) { hud->*flag = true; });
    trigger->onPointerUp.AddListener(hud, [hud, flag](PointerEventData&) { hud->*flag = false; });
}
}  // namespace

GameObject* BuildDrivingHud(GeneralCarManager* manager) {
    GameObject* canvas = ui::Canvas("DrivingHud", 10);
    Transform* c = canvas->transform();
    auto* hud = canvas->AddComponent<DrivingHud>();
    ui::Panel(c, "SpeedPanel", {{0.5f, 0.0f}, {0, 60}, {200, 90}}, ui::kPanelColor);
    hud->speedText = ui::Label(c, "SpeedText", {{0.5f, 0.0f}, {0, 72}, {200, 60}}, -1, 44, "0");
    ui::Label(c, "SpeedUnit", {{0.5f, 0.0f}, {0, 32}, {200, 30}}, kTextKmh, 20);
    ui::Button(c, "ExitCarButton", {{1.0f, 1.0f}, {-110, -50}, {180, 60}}, kTextLeave, manager,
               [manager] { manager->ExitCarButton(); });

    GameObject* touch = GameObject::Create("TouchControls", c);
    // Stretched over the canvas so that the pads' corner anchors mean the screen's corners; the
    // steer buttons' group below is stretched for the same reason.
    RequireRectTransform(touch)->Stretch();
    HoldPad(touch->transform(), "GasPedal", {{1.0f, 0.0f}, {-90, 120}, {130, 180}}, kTextGas, hud,
            &DrivingHud::gasHeld);
    // Centred 150 units from the gas pedal; with both pads 130 wide, that leaves a gap of 20.
    HoldPad(touch->transform(), "BrakePedal", {{1.0f, 0.0f}, {-240, 100}, {130, 140}}, kTextBrake, hud,
            &DrivingHud::brakeHeld);
    // The two steer pads share a parent so they can be shown or hidden as one, apart from the
    // pedals.
    GameObject* buttons = GameObject::Create("SteerButtons", touch->transform());
    RequireRectTransform(buttons)->Stretch();
    HoldPad(buttons->transform(), "SteerLeft", {{0.0f, 0.0f}, {90, 100}, {130, 130}}, kTextLeft, hud,
            &DrivingHud::leftHeld);
    HoldPad(buttons->transform(), "SteerRight", {{0.0f, 0.0f}, {240, 100}, {130, 130}}, kTextRight, hud,
            &DrivingHud::rightHeld);
    // Sits in the same corner as the steer buttons and overlaps them, so the HUD gets each as a
    // separate reference.
    GameObject* wheel = ui::Panel(touch->transform(), "SteeringWheel", {{0.0f, 0.0f}, {170, 130}, {220, 220}},
                                  Color(0.2f, 0.2f, 0.24f, 0.8f));
    GameObject* knob = ui::Panel(wheel->transform(), "WheelKnob", {{0.5f, 0.5f}, {0, 0}, {70, 70}},
                                 Color(0.9f, 0.9f, 0.9f, 0.9f));
    auto* stick = wheel->AddComponent<Joystick>();
    // Steering needs left and right only, so vertical drag is ignored.
    stick->axisOptions = Joystick::Axes::HorizontalOnly;
    stick->handle = knob->GetComponent<RectTransform>();
    hud->touchControls = touch;
    hud->steerButtons = buttons;
    hud->steeringWheel = stick;
    // Hidden separately from the canvas: activating the canvas alone shows the speed and Leave
    // button but not the touch controls.
    touch->SetActive(false);
    canvas->SetActive(false);
    return canvas;
}

GameObject* BuildDrivingCamera() {
    GameObject* go = GameObject::Create("DrivingCamera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(0.45f, 0.62f, 0.85f, 1.0f);
    cam->cullingMask = kMainCameraMask;
    auto* chase = go->AddComponent<ChaseCamera>();
    // The chase camera does not look for a target itself here, so whoever shows it has to supply
    // the vehicle.
    chase->findTarget = false;
    // Far enough back and up to see over a 13-14 m trailer, the longest the catalogue has.
    chase->height = 3.6f;
    chase->lookHeight = 1.6f;
    chase->trailerDistance = 13.0f;
    go->SetActive(false);
    return go;
}

}  // namespace game
