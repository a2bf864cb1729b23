/*
 * Registers the scene's layouts as the instance HighwayCreator::ActiveLevel looks up.
 */
#include "game/runs/highway_levels.h"

#include "game/core/scene_singleton.h"

namespace game {

void HighwayLevels::Awake() {
    TakeInstance(instance, this);
}

}  // namespace game
