/*
 * Charges the road time, places the job vehicle and answers the exit trigger with a prompt and a
 * spoken announcement. The saved job values are the only input. Missing scene objects are logged
 * and cost only their own step.
 */
#include "game/runs/highway_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

void HighwayManager::Awake() {
    TakeInstance(instance, this);
    // Read here rather than in Start, because HighwayRoadPart::ModifyRoad copies it onto the exit
    // sign during HighwayCreator's Start.
    mapName = SaveStore::GetString(keys::kActiveMapName);
}

void HighwayManager::Start() {
    // A duplicate must not add the hours or place a vehicle a second time.
    if (instance.get() != this) return;
    if (TimeController* clock = TimeController::instance.get())
        clock->currentTime = clock->currentTime.AddHours(kHoursOnTheRoad);
    else
        Debug::LogWarning("Highway: the scene has no game clock; the 3 hours on the road are not added");

    // The category is checked after the clock has moved, so the hours count even when no vehicle
    // can be placed.
    const int state = SaveStore::GetInt(keys::kMissionTruckState);
    if (state < 0 || state > 2) {
        Debug::LogWarning("Highway: \"MissionTruckState\" is " + std::to_string(state) +
                          ", not a vehicle category (0-2); no job vehicle is placed");
        return;
    }
    Transform* at = spawnVehicleTransform.get();
    if (at == nullptr) {
        Debug::LogWarning("Highway: no spawnVehicleTransform; no job vehicle is placed");
        return;
    }
    // SpawnForDrive logs an index outside the category's list and places nothing then.
    vehicle =
        SpawnForDrive(state, SaveStore::GetInt(keys::kMissionEquipTruck), at->position(), at->rotation());
}

void HighwayManager::ExitCollisionFunction() {
    if (GameObject* ui = exitUI.get()) ui->SetActive(true);
    const int language = SaveStore::GetInt(keys::kLanguage);
    AudioSource* source = soundSource.get();
    // The range test must come before the index: with three clips, language 3 or -1 stops there
    // and the list is not read. An empty clip slot counts as no clip.
    const bool haveClip = language >= 0 && language < static_cast<int>(navigationExitClips.size()) &&
                          navigationExitClips[static_cast<size_t>(language)] != nullptr;
    if (source == nullptr || !haveClip) {
        Debug::LogOnce(
            "highway.exitClip", LogLevel::Warning,
            std::string("Highway: ") +
                (source == nullptr ? "no sound source"
                                   : "no exit announcement for language " + std::to_string(language)) +
                "; the exit prompt shows silently");
        return;
    }
    source->clip = navigationExitClips[static_cast<size_t>(language)];
    source->Play();
}

}  // namespace game
