#pragma once
// What a driven catalogue vehicle's zones call. The managers behind them belong to the scenes that
// have such zones (the depot's departure, the highway's exit prompt, a destination map's finish and
// fail triggers, the dealer's part preview, the tutorial the dealer reports to), which are built on
// top of the fleet; they implement
// these interfaces, and the vehicle finds the scene's one implementation when a zone fires. A scene
// without it gets one log line and the zone does nothing.
namespace engine {
class GameObject;
class Transform;
class VehicleController;
}  // namespace engine

namespace game {

// The depot's job start (MissionManager): the departure zone "GameGoZone" leaves for the highway.
class MissionStartTarget {
public:
    virtual ~MissionStartTarget() = default;
    virtual void GoGameZone() = 0;
};

// The highway (HighwayManager): "HighwayExitNear" shows the exit prompt.
class HighwayExitTarget {
public:
    virtual ~HighwayExitTarget() = default;
    virtual void ExitCollisionFunction() = 0;
};

// A destination map (MissionGameManager): the finish and the fail triggers.
class MissionGameTarget {
public:
    virtual ~MissionGameTarget() = default;
    virtual void FinishedLoad(engine::VehicleController* missionCar) = 0;
    virtual void LosedGame(engine::Transform* loseTransform, engine::GameObject* myCarObj) = 0;
};

// On a "NavigationSound" zone's own object (NavigationSoundPlayCube): a voice prompt.
class NavigationSoundTarget {
public:
    virtual ~NavigationSoundTarget() = default;
    virtual void PlaySound(engine::Transform* carTransform) = 0;
};

// On a "LoseCollision" zone's own object (LoseCollsion): where a continued vehicle reappears.
class LoseZoneTarget {
public:
    virtual ~LoseZoneTarget() = default;
    virtual engine::Transform* LoseTransform() = 0;
};

// The dealer (GarageSellManager): a previewed part offered for sale at its price.
class PartSaleTarget {
public:
    virtual ~PartSaleTarget() = default;
    virtual void SelectBuyPart(int part, int price) = 0;
};

// The tutorial's second part (TrainingManagerTwo): while it runs, a vehicle bought at the dealer is
// its step ThreeTraining, reported before the purchase is stored.
class PurchaseTutorialTarget {
public:
    virtual ~PurchaseTutorialTarget() = default;
    virtual bool IsTraining() const = 0;
    virtual void ThreeTraining() = 0;
};

}  // namespace game
