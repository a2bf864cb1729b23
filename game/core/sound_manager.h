#pragma once
// Scene audio services. SoundManager plays the game's one-shot effects by id:
//   0 upgrade level bought, 1 owned item equipped or wheels reset, 2 purchase paid with money,
//   3 owned paint applied or paint reset, 4 owned sticker applied or sticker reset, 5 food or drink
//   bought, 6 bus ride, 7 door, furniture, or passage into or out of the house or restaurant.
// StartMusic plays the menu music only in the start, set-up and loading scenes (0, 6 and 8).
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum SoundId : int {
    kSoundUpgrade = 0,
    kSoundEquip = 1,
    kSoundPurchase = 2,
    kSoundPaint = 3,
    kSoundSticker = 4,
    kSoundFood = 5,
    kSoundBus = 6,
    kSoundDoor = 7,
};

class SoundManager : public engine::Behaviour {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> soundSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> soundClips;

    void Awake() override;
    // Plays effect `id` over whatever the source plays; an id without a clip does nothing (logged once).
    void PlaySound(int id);
};

class StartMusic : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> soundSource;
    void Update() override;
};

}  // namespace game
