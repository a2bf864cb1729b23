#pragma once
// MissionManager: the business zone's job start. StartMission puts the player in the chosen vehicle
// at the depot's start point, stores the countdown, the vehicle and the job keys that the highway,
// the destination map and the hub's return read, shows the departure sign and opens the departure
// zone, which then leads to the highway (GoGameZone, called by the vehicle's zone dispatch).
// It also starts and skips the loading cut-scene's truck (ResetLoadAnimation, NextLoadAnimation).
//
// One per depot scene (static `instance`); the depot's chooser calls StartMission.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/company/work_item.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MainVehicleScript;

class MissionManager : public engine::Behaviour, public MissionStartTarget {
public:
    static inline engine::Ref<MissionManager> instance;

    engine::Ref<engine::Transform> missionStartTransform;
    // Entry 0 is the departure sign (the job countdown is its child), entry 1 the floor arrows.
    std::vector<engine::Ref<engine::GameObject>> missionObjects;
    engine::Ref<engine::BoxCollider> missionGoTrigger;  // solid until a drive starts
    engine::Ref<engine::AudioSource> soundSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> startSounds;  // one per language
    int activeMissionMapID = 0;
    bool missionActive = false;
    engine::Ref<engine::Transform> loadTruckTransform;
    engine::Ref<engine::GameObject> loadTruckObject;
    std::vector<engine::Ref<engine::GameObject>> loadCameras;

    // The vehicle of this visit's last own drive, with its trailer (a big truck's stands apart).
    engine::Ref<MainVehicleScript> startedVehicle;
    engine::Ref<engine::GameObject> startedTrailer;
    // Raised with the vehicle once the player sits in it; the walking player brings its HUD back.
    engine::Event<engine::GameObject*> ownDriveStarted;

    // A vehicle of an earlier drive closer than this to the start point stands in the new one's way.
    static constexpr float kStartPointClearance = 8.0f;  // metres

    void Awake() override;

    // False (logged) when no vehicle could be placed: nothing is stored and the player stays at the
    // chooser.
    bool StartMission(int startCarID, int truckState, const WorkItemRef& startedMission);
    void SaveMissionDatas(const WorkItem& saveItem);
    void GoGameZone() override;
    void ResetLoadAnimation();
    void NextLoadAnimation();

private:
    void ClearStartPoint();
    bool leaving_ = false;
};

}  // namespace game
