#pragma once
// NavigationSoundPlayCube: a voice prompt on a destination map's road (a junction's "turn left"),
// on a trigger tagged "NavigationSound". Every entry plays the prompt in the current language on the
// map manager's sound source; a prompt with `isWaypoint` also shows the finish marker for the
// vehicle that passed. The trigger stays, so passing again speaks again.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class AudioClip;
class Transform;
}  // namespace engine

namespace game {

class NavigationSoundPlayCube : public engine::Behaviour, public NavigationSoundTarget {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> soundClips;  // by language index
    bool isWaypoint = false;

    void PlaySound(engine::Transform* carTransform) override;
};

}  // namespace game
