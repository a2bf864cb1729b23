#pragma once
// CarScript: a company car the player drives inside a walking zone, after arriving in it from another
// zone (the zone arrival spawns one of its hub cars at the zone-change point and puts the player in
// with EnterCar). The hub car templates carry it switched off and stand kinematic; the arriving copy
// has it on. Driving is the vehicle package's car controller.
//
// While the player is in the car, F (or the on-screen leave button's flag) puts the walking player
// back at `carenterexitTransform` and leaves the car standing, kinematic.
//
// The hub cars are the prefabs HubCar0 .. HubCar9 (MakeHubCar): box cars numbered by their vehicle id
// `carID`, 9 being the private car.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CarScript : public engine::Behaviour {
public:
    static constexpr int kHubCarCount = 10;

    engine::Ref<engine::Transform> carenterexitTransform;  // where the player steps out
    engine::Ref<engine::GameObject> cameraObj;             // the car's camera
    engine::Ref<engine::GameObject> playerObj;             // the walking player
    engine::Ref<engine::GameObject> canvasObj;             // the HUD canvas
    bool entered = false;
    bool moveGarage = false;
    engine::Vector3 garageTransform{0.0f};
    engine::Event<> enterGarageEvent;
    engine::Event<> enterPlayAreaEvent;
    engine::Event<> exitPlayEvent;
    int carID = 0;
    bool inGarage = false;
    bool inPlayArea = false;

    // Puts the player into the car: its camera on, the walker off, the engine sound, the body free.
    void EnterCar();
    void Update() override;

private:
    void ExitCar();
};

// Builds hub car `carId` onto `root`: a box car of the vehicle package (+Z forward), tagged "Car", its
// exit point 1.5 m to the left, its body kinematic and its CarScript off.
void MakeHubCar(engine::GameObject& root, int carId);

}  // namespace game
