#pragma once
// FPZoneFunctions: how the player arrives in a walking zone (one per zone, prefab ZoneArrival). The
// scene the player comes from leaves one-shot flags in the save; the zone's first frame reads them in
// a fixed order, clears each one it uses, and
//   - with none of "CarGoScene", "PlayerGoScene", "ZoneState" set, parks the company's trucks (a lake
//     zone parks nothing and closes the markers and the minimap instead);
//   - with "ZoneState" 1 (a job was paid), plays the return: the job's truck ("MissionTruckState",
//     "MissionEquipTruck") rolls in from `carSpawnTransform` at 2 m/s under `finishCam` while the
//     gate's arm swings open slowly, and the delivered job ("ActiveSpecialName") leaves the accepted
//     jobs; 5 s later (DefaultState) the truck goes and the player stands at `playerSpawnTransform`;
//   - with "BusStop", "PlayerGoScene", "GarageSell" or "GarageHome" 1, moves the player to the bus
//     stop, the zone-change point, the dealer's exit or the garage door;
//   - with "CarGoScene" 1, spawns hub car `trucks`["CarGo"] at the zone-change point with the player
//     in it and parks the rest of the fleet.
// Each step runs whatever the earlier ones did, so flags that come together combine. Everything the
// arrival calls on other managers is looked up as it runs; what is missing is logged once and the
// arrival goes on without it. A stored index that names nothing ("CarGo", the job vehicle) is logged
// and spawns nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class FPZoneFunctions : public engine::Behaviour {
public:
    static constexpr float kReturnSeconds = 5.0f;
    static constexpr float kReturnSpeed = 2.0f;         // metres per second the truck rolls
    static constexpr float kReturnGateSeconds = 20.0f;  // the gate's swing while the truck rolls in
    static constexpr float kAfterReturnGateSeconds = 100.0f;

    int state = 0;
    engine::Ref<engine::GameObject> fPlayer;
    engine::Ref<engine::GameObject> finishCam;
    engine::Ref<engine::Transform> carSpawnTransform;
    engine::Ref<engine::Transform> playerSpawnTransform;
    engine::Ref<engine::Transform> busStopTransform;
    engine::Ref<engine::Transform> goSceneTransform;
    engine::Ref<engine::Transform> garageTransform;
    engine::Ref<engine::Transform> sellAreaTransform;
    engine::Ref<engine::GameObject> activeCar;
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<engine::GameObject> cameraObject;
    std::vector<engine::Prefab> trucks;  // the zone's hub cars, by vehicle id
    bool lakeZone = false;
    bool moveCar = false;

    void Start() override;
    void Update() override;
    // The end of the return, 5 s after it began.
    void DefaultState();

private:
    void StartReturn();
    void ArriveByCar();
    void PlacePlayer(const engine::Ref<engine::Transform>& at, const char* what);
};

// PlayGameZone: marks where a hub car leaves the play area (one per zone, static instance).
class PlayGameZone : public engine::Behaviour {
public:
    static inline engine::Ref<PlayGameZone> instance;
    engine::Ref<engine::Transform> exitZoneTransform;
    void Awake() override;
};

// CityZoneScript: a trigger that loads the city zone (scene 1) for anything that enters it; placed
// where only the walking player goes.
class CityZoneScript : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
