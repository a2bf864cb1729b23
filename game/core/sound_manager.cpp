/*
 * Plays effects by index into a clip list and keeps the music audible in some scenes only, by
 * volume alone, so the music source is never started or stopped here.
 */
#include "game/core/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void SoundManager::Awake() {
    TakeInstance(instance, this);
}

void SoundManager::PlaySound(int id) {
    // The range test comes first, so the index is valid when the clip itself is tested for null.
    if (id < 0 || id >= static_cast<int>(soundClips.size()) || !soundClips[static_cast<size_t>(id)]) {
        Debug::LogOnce("SoundManager:id" + std::to_string(id), LogLevel::Error,
                       "sound: no clip for effect " + std::to_string(id));
        return;
    }
    if (AudioSource* s = soundSource.get()) s->PlayOneShot(soundClips[static_cast<size_t>(id)]);
}

void StartMusic::Update() {
    AudioSource* s = soundSource.get();
    if (s == nullptr) return;
    int scene = SceneManager::activeSceneIndex();
    s->volume = (scene == kStartScene || scene == kCompanySetupScene || scene == kLoadingScene) ? 0.5f : 0.0f;
}

}  // namespace game
