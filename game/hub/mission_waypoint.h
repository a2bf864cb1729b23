#pragma once
// MissionWaypoint: the screen marker of a world target. After every frame its image sits over the
// target's projected point (target + `offset`) on the main camera, pinned to the screen edge when the
// point is off screen, and pinned to the far side when the target is behind the reference
// (`carTransform`: the walking body or the vehicle the marker measures from); its label shows the
// straight distance from the reference in whole metres ("12m").
//
// Nothing it needs is guaranteed: a frame without a main camera, a target, a reference, an image or a
// label stops there, keeping whatever was already placed, and says so once per marker. The hub's
// marker sets (ZoneWaypointManager), a destination's finish and the mission drive's markers are all
// MissionWaypoints; those owners write `carTransform` and switch markers on and off.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MissionWaypoint : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Text> meter;
    engine::Vector3 offset{0.0f};  // metres, added to the target's position before projecting
    engine::Ref<engine::Transform> carTransform;

    void LateUpdate() override;

private:
    void Missing(int what, const char* text);
    unsigned warned_ = 0;  // one bit per missing piece already reported
};

}  // namespace game
