#pragma once
// MusicManager: the in-game music player. Its panel lists the tracks, one row each; a row's button
// plays or pauses its track, and switching rows stops the other track. Nothing moves on to another
// track when one ends. Stores nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

class MusicManager;

struct MusicInfo {
    std::string musicName;
    std::shared_ptr<const engine::AudioClip> musicClip;
};

class MusicUIObject : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::Text> musicText;
    std::shared_ptr<engine::Sprite> playIcon;
    std::shared_ptr<engine::Sprite> pauseIcon;
    engine::Ref<engine::Image> functionButtonImage;
    engine::Ref<MusicManager> musicM;

    void ClickButton();
    void ShowIcon(bool playing);
};

class MusicManager : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> soundSource;
    std::vector<MusicInfo> musics;
    engine::Prefab musicUIObject;  // builds one row (a MusicUIObject on its root)
    engine::Ref<engine::Transform> musicSpawnTransform;
    std::vector<engine::Ref<MusicUIObject>> musicsUI;
    engine::Ref<engine::GameObject> musicPanel;
    int activeMusic = -1;

    void Start() override;
    void OpenMusicPanel();
    void CloseMusicPanel();
    void FunctionMusicButton(int id);

private:
    MusicUIObject* Row(int id) const;
};

}  // namespace game
