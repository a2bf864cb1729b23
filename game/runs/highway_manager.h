#pragma once
// HighwayManager: the highway scene's arrival and exit prompt. At creation it reads the destination's
// name ("ActiveMapName", as stored when the job started) for the exit sign; in the first frame it
// moves the game clock 3 hours on and puts the job vehicle ("MissionTruckState",
// "MissionEquipTruck") on the on-ramp, ready to drive. The vehicle's zone dispatch calls
// ExitCollisionFunction on the "HighwayExitNear" trigger (which it removes first, so the prompt
// comes once): the prompt shows and the announcement plays in the current language.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MainVehicleScript;

class HighwayManager : public engine::Behaviour, public HighwayExitTarget {
public:
    static inline engine::Ref<HighwayManager> instance;
    static constexpr double kHoursOnTheRoad = 3.0;

    engine::Ref<engine::GameObject> exitUI;
    std::string mapName;
    engine::Ref<engine::Transform> spawnVehicleTransform;
    std::vector<std::shared_ptr<const engine::AudioClip>> navigationExitClips;  // by language index
    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<MainVehicleScript> vehicle;  // the job vehicle placed at start

    void Awake() override;
    void Start() override;
    void ExitCollisionFunction() override;
};

}  // namespace game
