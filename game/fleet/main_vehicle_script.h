#pragma once
// MainVehicleScript: the identity of a catalogue vehicle (category `carType`, index `carID`) and what
// it carries: the optional parts it shows when owned, its cargo object, a big truck's trailer, the
// point the player steps out at, and its reaction to the trigger zones of the delivery road.
//
// Built onto every catalogue vehicle by CatalogueVehicle. The dealer calls DefaultPart/OpenPart, the
// drive scenes OpenLoadObject on the vehicle they place, GeneralCarManager sets `enteredCar`.
//
// Zones, tested by the zone object's tag when the vehicle's first collider enters it (a vehicle of
// several body boxes acts once per entry; a zone already being destroyed is ignored):
//   "Garage"            nothing
//   "HighwayExit"       "LoadedLevel" = 17, then the loading scene 16 (which loads the job's map)
//   "MissionFinishZone" the map's FinishedLoad with this vehicle's controller
//   "HighwayExitNear"   the zone is destroyed (the prompt comes once), then the highway's exit prompt
//   "NavigationSound"   the zone's voice prompt, told where this vehicle is
//   "LoseCollision"     engine off, body frozen, then the map's LosedGame with the zone's reappear point
//   "GameGoZone"        when the zone object's first collider is a trigger: the depot's GoGameZone
// All but "Garage" and "GameGoZone" are skipped while `inGarage`. A zone whose manager (or, for
// "NavigationSound" and "LoseCollision", whose own component) is missing does nothing and is logged
// once, so a freeze with no fail screen to follow can never happen.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MainVehicleScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> enterExitTransform;
    bool enteredCar = false;
    // While true the vehicle slides toward garageTransform (at most kGarageSlideSpeed).
    bool moveGarage = false;
    engine::Ref<engine::Transform> garageTransform;
    engine::Event<> enterGarageEvent;
    // Declared for scenes to bind; this component neither raises nor listens to them.
    engine::Event<> enterPlayAreaEvent;
    engine::Event<> exitPlayEvent;
    int carID = 0;
    int carType = 0;
    bool inGarage = false;
    // Index = part number; an empty handle is a part this vehicle does not fit.
    std::vector<engine::Ref<engine::GameObject>> vehicleParts;
    std::vector<int> partsPrices;
    bool isPartAvailable = false;
    bool isTruck = false;
    bool isPickup = false;
    engine::Ref<engine::GameObject> trailerObject;
    engine::Ref<engine::GameObject> loadObject;

    static constexpr float kGarageSlideSpeed = 5.0f;  // metres per second

    // Shows exactly the owned parts.
    void DefaultPart();
    // The owned parts plus `openedPart` as a preview, then the dealer's SelectBuyPart with its price.
    // A part outside this vehicle's lists, or not fitted to it, does nothing (logged once).
    void OpenPart(int openedPart);
    void OpenLoadObject();
    // Ends the garage slide and fades out toward the own-vehicle garage.
    void StopMove();
    // Behind the faded screen: remembers this vehicle for the garage and loads it.
    void CompleteFade();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void ShowOwnedParts();
    void Dispatch(engine::GameObject* zone);
    // Colliders of this vehicle inside each zone object, so only the first one in acts.
    std::map<uint64_t, int> inside_;
};

}  // namespace game
