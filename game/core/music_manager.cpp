/*
 * Builds a row per track at start and plays the tracks through a single audio source. A row's
 * button passes its id to FunctionMusicButton, which compares it with activeMusic to choose
 * between toggling the current track and switching to another, then updates the icons of the rows
 * involved.
 */
#include "game/core/music_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/ui/graphic.h"

namespace game {
using namespace engine;

void MusicUIObject::ClickButton() {
    if (MusicManager* m = musicM.get()) m->FunctionMusicButton(id);
}

void MusicUIObject::ShowIcon(bool playing) {
    // The icon shows what the next press will do, so a playing track gets the pause icon.
    if (Image* img = functionButtonImage.get()) img->sprite = playing ? pauseIcon : playIcon;
}

void MusicManager::Start() {
    activeMusic = -1;
    musicsUI.clear();
    for (size_t i = 0; i < musics.size(); ++i) {
        GameObject* row = Instantiate(musicUIObject, vec3::zero, quat::Identity(), musicSpawnTransform.get(),
                                      "MusicRow" + std::to_string(i));
        MusicUIObject* ui = row->GetComponent<MusicUIObject>();
        if (ui == nullptr) {
            Debug::LogOnce("MusicManager:row", LogLevel::Error,
                           "music: the track row template has no MusicUIObject");
            continue;
        }
        ui->musicM = this;
        ui->id = static_cast<int>(i);
        if (Text* t = ui->musicText.get()) t->SetText(musics[i].musicName);
        musicsUI.push_back(ui);
    }
}

void MusicManager::OpenMusicPanel() {
    if (GameObject* p = musicPanel.get()) p->SetActive(true);
}

void MusicManager::CloseMusicPanel() {
    if (GameObject* p = musicPanel.get()) p->SetActive(false);
}

// Gives null for -1, the value of activeMusic before a track is chosen, so callers can ask for the
// previous row without a test of their own.
MusicUIObject* MusicManager::Row(int id) const {
    if (id < 0 || id >= static_cast<int>(musicsUI.size())) return nullptr;
    return musicsUI[static_cast<size_t>(id)].get();
}

void MusicManager::FunctionMusicButton(int id) {
    AudioSource* source = soundSource.get();
    if (source == nullptr || id < 0 || id >= static_cast<int>(musics.size())) {
        Debug::LogOnce("MusicManager:track" + std::to_string(id), LogLevel::Error,
                       "music: no track " + std::to_string(id) + " (or no audio source)");
        return;
    }
    if (id == activeMusic) {
        // Taken before the source changes, since the icon below is set from the opposite of this
        // old state.
        bool playing = source->isPlaying();
        if (playing) {
            source->Pause();
        } else if (source->isPaused()) {
            source->UnPause();  // the press after a pause carries on where it stopped
        } else {
            source->Play();  // the track had ended: from the top
        }
        if (MusicUIObject* r = Row(id)) r->ShowIcon(!playing);
        return;
    }
    // Has to run while activeMusic still holds the old track. Pressing row 2 while track 0 plays
    // resets row 0 here, then row 2 gets the pause icon at the end.
    if (MusicUIObject* old = Row(activeMusic)) old->ShowIcon(false);
    source->Stop();
    activeMusic = id;
    source->clip = musics[static_cast<size_t>(id)].musicClip;
    source->Play();
    if (MusicUIObject* r = Row(id)) r->ShowIcon(true);
}

}  // namespace game
