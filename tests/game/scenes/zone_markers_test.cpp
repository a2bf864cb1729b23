// The walking zones' markers and minimap as the real scenes build them: each zone's sets, what they
// measure from, the minimap that only its own camera draws, the switch into a vehicle and back
// whoever asks for it, and the markers fading under the depot board.
#include "booted_game.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/game_layers.h"
#include "game/core/scene_indices.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/minimap.h"
#include "game/hub/mission_waypoint.h"
#include "game/hub/player_code.h"
#include "game/hub/zone_waypoint_manager.h"

using namespace engine;
using namespace game;
using testing_support::BootedGame;

namespace {

// Loads the real walking scenes and checks that the zone's markers, the minimap and the player or
// vehicle agree on who is being followed. Each test boots a scene, lets a few frames run, then
// reads the managers through their static instances, so those pointers are fetched only once a
// scene is up. Actions go through the car manager or the player, never through the zone manager,
// so the markers and map have to pick up the change themselves.
class ZoneMarkers : public BootedGame {};

TEST_F(ZoneMarkers, EachZoneShowsItsOnFootSetMeasuredFromTheBodyAndAMinimapOnlyItsCameraDraws) {
    BootInto(kStartScene);
    // The instances are fetched again inside the loop because each load brings in another zone;
    // pointers kept from the previous pass could refer to objects of the scene just left.
    for (int scene : {kCityZoneScene, kBusinessZoneScene, kCityCentreScene}) {
        SCOPED_TRACE(scene);
        engine.LoadSceneImmediate(scene);
        Frames(3);
        ZoneWaypointManager* zone = ZoneWaypointManager::instance.get();
        PlayerCode* player = PlayerCode::instance.get();
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(zone->isPlayer);
        EXPECT_FALSE(zone->playerWaypointsScript.empty());
        EXPECT_FALSE(zone->bothWaypoints.empty());
        EXPECT_TRUE(zone->playerWaypoints->activeInHierarchy());
        EXPECT_FALSE(zone->carWaypoints->activeInHierarchy());
        // The on-foot set and the shared set must both measure from the walking body; one marker
        // tied to another transform fails here, and the message names it.
        for (const auto* list : {&zone->playerWaypointsScript, &zone->bothWaypoints})
            for (const Ref<MissionWaypoint>& m : *list) {
                ASSERT_TRUE(m);
                EXPECT_EQ(m->carTransform.get(), player->transform()) << m->gameObject()->name;
                EXPECT_TRUE(m->target) << m->gameObject()->name;
            }

        MinimapManager* map = MinimapManager::instance.get();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->follow);
        EXPECT_EQ(map->follow->player.get(), player->transform());
        Camera* top = map->follow->GetComponent<Camera>();
        ASSERT_NE(top, nullptr);
        // Masks hold one bit per layer, so the minimap layer's bit must be set in what the map
        // draws and clear in the main camera's mask.
        EXPECT_NE(map->drawnLayers & (1 << kMinimapLayer), 0);
        ASSERT_NE(Camera::main(), nullptr);
        EXPECT_EQ(Camera::main()->cullingMask & (1 << kMinimapLayer), 0);
        EXPECT_TRUE(top->targetTexture && top->targetTexture->width() == 256);
        EXPECT_TRUE(map->minimapUI->activeInHierarchy());
    }
}

TEST_F(ZoneMarkers, GettingIntoAVehicleShowsTheInCarSetAndTheMapFollowsItUntilThePlayerGetsOut) {
    BootInto(kBusinessZoneScene);
    Frames(2);
    MainVehicleScript* car = SpawnForDrive(0, 0, {-20, 0.05f, 2}, quat::Euler(0, 90, 0));
    ASSERT_NE(car, nullptr);
    Frames(2);
    ZoneWaypointManager* zone = ZoneWaypointManager::instance.get();
    GeneralCarManager* cars = GeneralCarManager::instance.get();
    SmoothFollowMiniMap* follow = MinimapManager::instance->follow.get();
    ASSERT_TRUE(zone && cars && follow);
    // Without this check an empty in-car set would let the loop over it further down pass without
    // comparing anything.
    ASSERT_FALSE(zone->carWaypointsScript.empty());

    ASSERT_TRUE(cars->EnterCar(car->gameObject()));
    Frames(2);
    EXPECT_FALSE(zone->isPlayer);
    EXPECT_TRUE(zone->carWaypoints->activeInHierarchy());
    EXPECT_FALSE(zone->playerWaypoints->activeInHierarchy());
    for (const Ref<MissionWaypoint>& m : zone->bothWaypoints)
        EXPECT_EQ(m->carTransform.get(), car->transform());
    for (const Ref<MissionWaypoint>& m : zone->carWaypointsScript)
        EXPECT_EQ(m->carTransform.get(), car->transform());
    EXPECT_EQ(follow->player.get(), car->transform());
    // The pointer above shows who is followed; this shows the map camera has really moved over the
    // car, to within 0.001 on x.
    EXPECT_NEAR(follow->transform()->position().x, car->transform()->position().x, 1e-3f);

    cars->ExitCarButton();
    Frames(2);
    Transform* body = PlayerCode::instance->transform();
    EXPECT_TRUE(zone->isPlayer);
    EXPECT_TRUE(zone->playerWaypoints->activeInHierarchy());
    EXPECT_FALSE(zone->carWaypoints->activeInHierarchy());
    // The shared markers stay in use in both modes, so they must be handed back to the body rather
    // than keep measuring from the parked car.
    for (const Ref<MissionWaypoint>& m : zone->bothWaypoints) EXPECT_EQ(m->carTransform.get(), body);
    EXPECT_EQ(follow->player.get(), body);
}

TEST_F(ZoneMarkers, TheMarkersFadeWhileTheDepotBoardIsOpen) {
    BootInto(kBusinessZoneScene);
    Frames(2);
    PlayerCode* player = PlayerCode::instance.get();
    CanvasGroup* markers = ZoneWaypointManager::instance->waypointCanvas.get();
    ASSERT_TRUE(player && markers);
    // Set directly instead of walking the body to the depot, and before Act(), so that the call
    // finds the depot as the current panel.
    player->infoPaneltype = kActDepo;
    player->Act();
    Frames(1);
    // Exact comparison after a single frame: a fade still at 0.5 here would fail, and closing the
    // board must restore full alpha just as quickly.
    EXPECT_EQ(markers->alpha, 0.0f);
    player->DepoClose();
    Frames(1);
    EXPECT_EQ(markers->alpha, 1.0f);
}

}  // namespace
