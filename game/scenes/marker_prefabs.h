#pragma once
// Builders behind the marker, minimap and countdown prefabs (marker_prefabs.cpp) that scene code uses
// too: the depot's departure puts the job's countdown under its sign, inactive, so that it runs only
// once a drive has started there.
namespace engine {
class GameObject;
}

namespace game {

class MissionTimeManager;

// The job countdown on `object`: the clock on the driving HUD and the time-out panel with its two
// buttons, on a canvas under `object` (so they show and hide with it).
MissionTimeManager* AddCountdown(engine::GameObject& object);

}  // namespace game
