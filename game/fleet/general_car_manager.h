#pragma once
// GeneralCarManager: the scene's switch between walking and driving a catalogue vehicle. EnterCar
// hands the controls, the driving camera and the driving HUD to a vehicle; ExitCarButton (the HUD's
// Leave) puts the walking player back at the vehicle's exit point, keeping the player's rotation.
//
// One per scene that lets the player into a catalogue vehicle; the first takes the static instance
// and a second removes itself. Callers: the depot's job start, a walking zone's arrival by vehicle,
// the walking player entering a vehicle it looks at.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class MainVehicleScript;

class GeneralCarManager : public engine::Behaviour {
public:
    static inline engine::Ref<GeneralCarManager> instance;

    engine::Ref<engine::GameObject> carCanvas;   // the driving HUD
    engine::Ref<engine::GameObject> carCamera;   // carries the package's ChaseCamera
    engine::Ref<engine::GameObject> mainPlayer;  // the walking player
    engine::Ref<MainVehicleScript> activeCar;    // the vehicle last entered
    // After every entry (with the vehicle) and every exit: what follows the player, such as the
    // zone's screen markers and minimap, switches here whoever asked for the entry.
    engine::Event<engine::GameObject*> carEntered;
    engine::Event<> carExited;

    // False (logged) for an object without MainVehicleScript or the package's car controller; the
    // player then stays on foot.
    bool EnterCar(engine::GameObject* carObject);
    // Does nothing unless the player is in a vehicle that still exists.
    void ExitCarButton();
    // Kept for the walking zones, which call it after parking the fleet; the chase camera finds its
    // vehicle by itself.
    void ReTargetCamera() {}

    void Awake() override;
};

}  // namespace game
