/*
 * Plays the clip for the saved language through the map manager's sound source, then opens the
 * finish marker if the prompt is a waypoint; a missing manager ends the call early, since both the
 * source and the marker come from it.
 */
#include "game/runs/navigation_sound_play_cube.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "game/core/save_keys.h"
#include "game/runs/mission_game_manager.h"

namespace game {
using namespace engine;

void NavigationSoundPlayCube::PlaySound(Transform* carTransform) {
    MissionGameManager* map = MissionGameManager::instance.get();
    if (map == nullptr) {
        Debug::LogOnce(
            "map.prompt.noManager", LogLevel::Warning,
            "voice prompt: this scene has no destination map (MissionGameManager); it stays silent");
        return;
    }
    const int language = SaveStore::GetInt(keys::kLanguage);
    AudioSource* source = map->soundSource.get();
    // The saved language is an index into the list, so it is checked first; a negative one cast to
    // size_t would become huge.
    const bool haveClip = language >= 0 && language < static_cast<int>(soundClips.size()) &&
                          soundClips[static_cast<size_t>(language)] != nullptr;
    if (source != nullptr && haveClip) {
        source->clip = soundClips[static_cast<size_t>(language)];
        source->Play();
    } else {
        Debug::LogOnce("map.prompt.silent." + gameObject()->name, LogLevel::Warning,
                       "voice prompt '" + gameObject()->name + "': " +
                           (source == nullptr ? std::string("no sound source")
                                              : "no clip for language " + std::to_string(language)) +
                           "; it stays silent");
    }
    // Stands outside the sound branch, so a prompt that stays silent still brings up the marker.
    if (isWaypoint) map->OpenWaypointEvent(carTransform);
}

}  // namespace game
