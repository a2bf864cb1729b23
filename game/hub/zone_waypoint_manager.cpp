/*
 * Switches a zone's markers between walking and driving by showing one set's parent, hiding the
 * other's and changing what the markers measure from. `isPlayer` holds the mode: Awake sets it,
 * ChangeWaypoints changes it and Start respects it. The lists serve the measuring and the parent
 * objects the visibility, so AddMarker has to fill both.
 */
#include "game/hub/zone_waypoint_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/core/scene_singleton.h"
#include "game/hub/minimap.h"
#include "game/hub/mission_waypoint.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

namespace {
// `carTransform` takes the walking body as well as a vehicle. Dead references are skipped.
void Measure(const std::vector<Ref<MissionWaypoint>>& markers, Transform* from) {
    for (const Ref<MissionWaypoint>& m : markers)
        if (MissionWaypoint* w = m.get()) w->carTransform = from;
}

void Show(const Ref<GameObject>& go, bool on) {
    // Compares the object's own flag, not its state in the hierarchy, so a set can be switched
    // while a parent is hidden.
    if (GameObject* g = go.get(); g != nullptr && g->activeSelf() != on) g->SetActive(on);
}
}  // namespace

void ZoneWaypointManager::Awake() {
    TakeInstance(instance, this);
    isPlayer = true;
}

Transform* ZoneWaypointManager::WalkingBody() {
    PlayerCode* player = PlayerCode::instance.get();
    if (player != nullptr) return player->transform();
    Debug::LogOnce("hub.ZoneWaypointManager.noPlayer", LogLevel::Warning,
                   "ZoneWaypointManager: no walking player in this scene; the markers keep their reference");
    return nullptr;
}

void ZoneWaypointManager::Start() {
    if (!isPlayer) return;  // an arrival by vehicle switched to the in-car set first
    Transform* body = WalkingBody();
    // Without a body the markers keep the reference they had; a null is not written over it.
    if (body == nullptr) return;
    Measure(playerWaypointsScript, body);
    Measure(bothWaypoints, body);
}

void ZoneWaypointManager::AddMarker(MissionWaypoint* marker, WaypointSet set) {
    if (marker == nullptr) return;
    GameObject* parent = set == WaypointSet::Foot  ? playerWaypoints.get()
                         : set == WaypointSet::Car ? carWaypoints.get()
                                                   : waypointsUI.get();
    // Checked before the list is touched, so a marker without a parent does not end up in a list
    // either.
    if (parent == nullptr) {
        Debug::LogWarning("ZoneWaypointManager: marker '" + marker->gameObject()->name +
                          "' has no set to join; it is left out");
        return;
    }
    marker->transform()->SetParent(parent->transform(), false);
    auto& list = set == WaypointSet::Foot  ? playerWaypointsScript
                 : set == WaypointSet::Car ? carWaypointsScript
                                           : bothWaypoints;
    // The marker's reference is not set here; that happens in Start or in a later ChangeWaypoints
    // that measures this set.
    list.emplace_back(marker);
}

void ZoneWaypointManager::ChangeWaypoints(GameObject* vehicle) {
    MinimapManager* map = MinimapManager::instance.get();
    // The minimap is optional: without one, the markers still switch.
    SmoothFollowMiniMap* follow = map != nullptr ? map->follow.get() : nullptr;
    if (vehicle != nullptr) {
        isPlayer = false;
        if (follow != nullptr) follow->player = vehicle->transform();
        Measure(carWaypointsScript, vehicle->transform());
        Measure(bothWaypoints, vehicle->transform());
        Show(carWaypoints, true);
        Show(playerWaypoints, false);
        return;
    }
    isPlayer = true;
    Show(carWaypoints, false);
    Show(playerWaypoints, true);
    // The sets have already been switched by now, so a missing walking player affects only the
    // references.
    if (Transform* body = WalkingBody()) {
        Measure(bothWaypoints, body);
        if (follow != nullptr) follow->player = body;
    }
}

void ZoneWaypointManager::OpenAllWaypoints() {
    // Only the `waypointsUI` object changes; the mode and the two sets' own flags stay as they
    // are.
    Show(waypointsUI, true);
}

void ZoneWaypointManager::CloseAllWaypoints() {
    Show(waypointsUI, false);
}

}  // namespace game
