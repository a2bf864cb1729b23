#pragma once
// What the zone arrival asks of the zone's waypoint markers and its minimap. The managers behind them
// implement these and sit in the zone's scene; the arrival finds them when it runs, and a zone without
// one gets a log line and goes on without markers.
namespace engine {
class GameObject;
}

namespace game {

// The screen markers of the zone's places (ZoneWaypointManager).
class ZoneMarkers {
public:
    virtual ~ZoneMarkers() = default;
    virtual void CloseAllWaypoints() = 0;
    virtual void OpenAllWaypoints() = 0;
    // The in-car set of markers, for the player driving `car`.
    virtual void ChangeWaypoints(engine::GameObject* car) = 0;
};

// The zone's minimap (MinimapManager).
class ZoneMinimap {
public:
    virtual ~ZoneMinimap() = default;
    virtual void CloseMiniMap() = 0;
    virtual void OpenMiniMap() = 0;
};

}  // namespace game
