#pragma once
// MissionGameManager: the end of a depot job's road, one per destination map. At creation it rebuilds
// the job being driven from the keys the job start wrote ("ActiveCompanyName", "ActiveProfit",
// "ActiveTime", "ActiveLoadMain"); in the first frame it moves the clock 3 hours on, places the job
// vehicle ("MissionTruckState", "MissionEquipTruck") at the start and opens the finish whose cargo
// type is the job's (its barrier unlocked, its zone shown); the others stay locked and hidden.
//
// The vehicle's zone dispatch calls FinishedLoad (the finish zone) and LosedGame (a fail trigger);
// the map's panels call the buttons. The pay-out adds the pay and the vehicle's bonus to the wallet,
// writes "ZoneState" 1 for the hub's truck return and takes the job off the accepted rows, so a game
// quit on the pay-out panel can't leave it to be paid again. Once the finish is reached nothing
// else of the visit can change the outcome: a second entry, a fail and a retry are ignored.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
class Transform;
class VehicleController;
}  // namespace engine

namespace game {

class CarBarricade;
class MainVehicleScript;

// One finish of a map: the cargo type it serves, whether the pay-out waits 2 s (a pump, a cold
// store), and its scene objects.
struct MissionCompletes {
    int activeLoad = 0;  // main cargo value
    bool isWait = false;
    engine::Ref<engine::GameObject>
        finishZone;  // its trigger tagged "MissionFinishZone"; hidden until chosen
    engine::Ref<engine::GameObject> finishcamera;
    engine::Ref<CarBarricade> finishBarricade;       // locked until chosen
    engine::Ref<engine::GameObject> waypointObject;  // the finish marker, a MissionWaypoint at or under it
};

class MissionGameManager : public engine::Behaviour, public MissionGameTarget {
public:
    static inline engine::Ref<MissionGameManager> instance;
    static constexpr double kHoursOnTheRoad = 3.0;
    static constexpr float kWaitSeconds = 2.0f;  // a finish with isWait pays this long after arrival

    engine::Ref<engine::GameObject> finishCamera;
    engine::Ref<engine::GameObject> drivingCamera;
    engine::Ref<engine::GameObject> drivingCanvas;
    engine::Ref<engine::GameObject> finishUI;
    engine::Ref<engine::GameObject> loseUI;
    engine::Ref<engine::GameObject> myCarObject;  // the vehicle that failed
    engine::Ref<engine::GameObject> myCar;        // the vehicle that reached the finish
    WorkItem activeMission;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> companyNameText;
    engine::Ref<engine::Text> customerText;
    engine::Ref<engine::Transform> activeRewaredSpawn;
    engine::Ref<engine::Transform> spawnTransform;
    std::vector<MissionCompletes> missionCompletes;
    int activeComplete = 0;
    engine::Ref<engine::AudioSource> soundSource;
    std::shared_ptr<const engine::AudioClip> winClipSound;
    engine::Ref<engine::GameObject> activeWaypoint;
    bool isWaitGo = false;
    bool isFinished = false;

    // The job vehicle on the road now (placed at the start or after a continue), and the vehicle the
    // finish marker measures from.
    engine::Ref<MainVehicleScript> vehicle;
    engine::Ref<engine::Transform> waypointCar;
    // Told of every vehicle this manager places, so the scene can hand it the controls and the HUD.
    std::function<void(MainVehicleScript&)> vehiclePlaced;

    void Awake() override;
    void Start() override;

    void FinishedLoad(engine::VehicleController* missionCar) override;
    void LosedGame(engine::Transform* loseTransform, engine::GameObject* myCarObj) override;
    // The ad service's grant of a continue.
    void RewardedComplete();

    // Buttons.
    void RewardedContinue();
    void RetryGame();
    void GoMainZone();
    void GoHomeButton();

    void LoadMissionDatas(WorkItem& loadItem);
    void MissionCompleteSetup();
    void OpenWaypointEvent(engine::Transform* car);
    void SpawnReCar(engine::Transform* spawnTP);
    void CompleteEffect();

private:
    MainVehicleScript* PlaceVehicle(engine::Transform* at);
    // The finish marker (its MissionWaypoint, when it has one) measures from `car`.
    void PointMarkerAt(engine::Transform* car);
};

}  // namespace game
