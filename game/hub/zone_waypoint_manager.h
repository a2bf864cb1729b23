#pragma once
// ZoneWaypointManager: a walking zone's screen markers. They come in an on-foot set (under
// `playerWaypoints`), an in-car set (under `carWaypoints`) and markers shown in both modes (directly
// on the marker canvas); the manager shows the set of the current mode and points the markers'
// reference at the walking body or the driven vehicle. The whole marker UI is shown or hidden for
// interiors and panels (OpenAllWaypoints, CloseAllWaypoints); the walking player fades
// `waypointCanvas` while the depot board is open.
//
// One per walking zone (static `instance`). The mode starts on foot; ChangeWaypoints is its only
// setter, called for every entry into a hub vehicle (the look ray, the job start, an arrival by
// vehicle) with that vehicle and for every exit with none.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/hub/zone_markers.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MissionWaypoint;

// Which mode shows a marker.
enum class WaypointSet { Foot, Car, Both };

class ZoneWaypointManager : public engine::Behaviour, public ZoneMarkers {
public:
    static inline engine::Ref<ZoneWaypointManager> instance;

    engine::Ref<engine::GameObject> carWaypoints;
    engine::Ref<engine::GameObject> playerWaypoints;
    engine::Ref<engine::GameObject> waypointsUI;
    std::vector<engine::Ref<MissionWaypoint>> carWaypointsScript;
    std::vector<engine::Ref<MissionWaypoint>> bothWaypoints;
    std::vector<engine::Ref<MissionWaypoint>> playerWaypointsScript;  // measured from the walking body
    engine::Ref<engine::CanvasGroup> waypointCanvas;
    bool isPlayer = true;

    void Awake() override;
    // The on-foot and both-mode markers measure from the walking body until the player drives.
    void Start() override;

    // Puts a marker into `set`: under the set's parent (a both-mode marker under the canvas) and in
    // the set's list.
    void AddMarker(MissionWaypoint* marker, WaypointSet set);

    // With a vehicle: the in-car set, the in-car and both-mode markers measuring from it. Without one:
    // the on-foot set, the both-mode markers measuring from the walking body (kept as they were when
    // the scene has no walking player). The zone's minimap follows the same way. Calling it again
    // with the same argument changes nothing.
    void ChangeWaypoints(engine::GameObject* vehicle) override;
    void OpenAllWaypoints() override;
    void CloseAllWaypoints() override;

private:
    engine::Transform* WalkingBody();
};

}  // namespace game
