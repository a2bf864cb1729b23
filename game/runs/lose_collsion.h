#pragma once
// LoseCollsion: a fail trigger of a destination map (the river, the cliff edge), on the trigger
// object tagged "LoseCollision". The vehicle's zone dispatch asks it where a continued vehicle comes
// back (`loseTransform`, a point on the road before the hazard) and hands that to the map's
// MissionGameManager with the failed vehicle.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class Transform;
}

namespace game {

class LoseCollsion : public engine::Behaviour, public LoseZoneTarget {
public:
    engine::Ref<engine::Transform> loseTransform;

    engine::Transform* LoseTransform() override { return loseTransform.get(); }
};

}  // namespace game
