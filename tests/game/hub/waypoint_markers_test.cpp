// The hub's screen markers and minimap: where a marker sits on a fixed 1280x720 view, which set the
// zone shows and what its markers measure from as the player gets in and out of vehicles, and how
// the minimap camera and its icons follow.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/minimap.h"
#include "game/hub/mission_waypoint.h"
#include "game/hub/player_code.h"
#include "game/hub/zone_waypoint_manager.h"
#include "headless_engine.h"

namespace {
using namespace engine;
using game::MissionWaypoint;
using game::WaypointSet;
using game::ZoneWaypointManager;

// The position is set after parenting and is a world position, so a parent away from the origin
// does not shift the object.
GameObject* At(const char* name, Vector3 position, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(position);
    return go;
}

class MarkerTest : public testing_support::HeadlessEngine {
public:
    Camera* cam = nullptr;
    MissionWaypoint* marker = nullptr;
    RectTransform* rect = nullptr;
    Text* meter = nullptr;
    GameObject* reference = nullptr;

    // A camera at the origin looking along +Z, the reference standing there too, and one 64x64
    // marker on a canvas of one pixel per unit.
    MarkerTest() {
        // The expected edges depend on this size. A marker 64 wide has a half width of 32, so its
        // centre can lie between 32 and 1248 across and between 32 and 688 up.
        Screen::SetResolution(1280, 720);
        GameObject* eye = GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        cam = eye->AddComponent<Camera>();
        reference = At("Reference", {0, 0, 0});
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RequireRectTransform(canvas);
        GameObject* go = GameObject::Create("Marker", canvas->transform());
        rect = RequireRectTransform(go);
        rect->sizeDelta = {64, 64};
        marker = go->AddComponent<MissionWaypoint>();
        marker->img = go->AddComponent<Image>();
        meter = GameObject::Create("Meter", go->transform())->AddComponent<Text>();
        marker->meter = meter;
        // The distance text is measured from this transform, while the place on the screen comes
        // from the main camera. The two are separate objects here, so a test can move one without
        // the other.
        marker->carTransform = reference->transform();
    }
    Vector2 Placed() const { return rect->screenPosition(); }
};

TEST_F(MarkerTest, SitsOverItsTargetOrAtTheScreenEdgeThatLeadsToIt) {
    // A point behind the camera projects mirrored: the target at x = 5, z = -10 lands in the left
    // half although it lies to the right. The marker must then go to the right edge, x = 1248, so
    // that it leads the player the correct way round.
    const struct {
        const char* what;
        Vector3 target;
        float x;  // < 0: the projected point
        float y;  // < 0: the projected point
    } cases[] = {
        {"in view", {2, 1, 20}, -1, -1},
        {"off to the right", {100, 0, 10}, 1280 - 32, -1},
        {"high above, clamped to the top", {0, 100, 10}, -1, 720 - 32},
        {"behind, projecting to the left half: the right edge", {5, 0, -10}, 1280 - 32, -1},
        {"behind, projecting to the right half: the left edge", {-5, 0, -10}, 32, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* target = At("Target", c.target);
        marker->target = target->transform();
        Frames(1);
        // The marker's own offset is added before projecting, so the expected point is the one
        // above the target and not the target's origin.
        const Vector3 p = cam->WorldToScreenPoint(c.target + marker->offset);
        // A negative table value stands for the projected coordinate. Each axis is chosen
        // separately, since a marker held at a side edge still follows its target's height.
        EXPECT_NEAR(Placed().x, c.x < 0 ? p.x : c.x, 0.01f);
        EXPECT_NEAR(Placed().y, c.y < 0 ? p.y : c.y, 0.01f);
        Destroy(target);
    }
}

TEST_F(MarkerTest, ShowsWholeMetresFromTheReference) {
    reference->transform()->SetPosition({1, 0, 1});
    // The reference stands at z = 1, so the distance is 12.9 m. The expected 12 shows that the
    // fraction is cut off and not rounded.
    marker->target = At("Target", {1, 0, 13.9f})->transform();
    Frames(1);
    EXPECT_EQ(meter->text(), "12m");
}

TEST_F(MarkerTest, AMissingPieceKeepsTheMarkerWhereItWasAndIsReportedOnce) {
    marker->target = At("Target", {2, 1, 20})->transform();
    // The marker is first placed with everything present, which gives the position that each of
    // the cases below must leave untouched.
    Frames(1);
    const Vector2 placed = Placed();
    // The object is kept separately because one case clears the marker's target, and the next pass
    // needs it to restore the link.
    GameObject* target = marker->target->gameObject();
    const struct {
        const char* what;
        void (*remove)(MarkerTest&);
        const char* logged;
    } cases[] = {
        {"no main camera", [](MarkerTest& t) { t.cam->SetEnabled(false); }, "no main camera"},
        {"no target", [](MarkerTest& t) { t.marker->target = nullptr; }, "no target"},
        {"no reference", [](MarkerTest& t) { t.marker->carTransform = nullptr; }, "no reference"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three pieces are restored before one is removed, so each case lacks exactly one of
        // them and its message cannot come from an earlier removal.
        marker->target = target->transform();
        marker->carTransform = reference->transform();
        cam->SetEnabled(true);
        c.remove(*this);
        target->transform()->SetPosition({-3, 0, 30});  // where it would go if it could
        // A text the marker would not write itself shows whether the meter was touched.
        meter->SetText("kept");
        LogCapture log;
        // Three frames with the piece missing must give one message, so a report on every frame
        // would fail the count.
        Frames(3);
        EXPECT_EQ(Placed(), placed);
        EXPECT_EQ(meter->text(), "kept");
        EXPECT_EQ(log.Count(c.logged), 1);
        target->transform()->SetPosition({2, 1, 20});
    }
}

class ZoneSetsTest : public testing_support::HeadlessEngine {
public:
    ZoneWaypointManager* zone = nullptr;
    MissionWaypoint* foot = nullptr;
    MissionWaypoint* car = nullptr;
    MissionWaypoint* both = nullptr;
    Transform* body = nullptr;

    // Builds the zone on foot, with the car set hidden, and one marker of each kind. Without a
    // walker, body stays null and the both-mode marker has no player to return to.
    void Build(bool withWalker) {
        if (withWalker) body = GameObject::Create("Walker")->AddComponent<game::PlayerCode>()->transform();
        GameObject* go = GameObject::Create("ZoneWaypoints");
        zone = go->AddComponent<ZoneWaypointManager>();
        zone->waypointsUI = GameObject::Create("WaypointsUI", go->transform());
        zone->playerWaypoints = GameObject::Create("PlayerWaypoints", zone->waypointsUI->transform());
        zone->carWaypoints = GameObject::Create("CarWaypoints", zone->waypointsUI->transform());
        zone->carWaypoints->SetActive(false);
        foot = Marker("Foot", WaypointSet::Foot);
        car = Marker("Car", WaypointSet::Car);
        both = Marker("Both", WaypointSet::Both);
        // One frame runs after the markers are added, so the tests start from a zone that has
        // already woken and been updated.
        Frames(1);
    }
    MissionWaypoint* Marker(const char* name, WaypointSet set) {
        auto* m = GameObject::Create(name)->AddComponent<MissionWaypoint>();
        // The marker is created at the scene root; adding it to the zone moves it under the parent
        // of its set, which the first test checks for all three kinds.
        zone->AddMarker(m, set);
        return m;
    }
};

TEST_F(ZoneSetsTest, TheSetFollowsTheArgumentAndARepeatedCallChangesNothing) {
    Build(true);
    // These hold before any change of vehicle: the foot and both-mode markers measure from the
    // walker from the start. The test stops here if they don't, as the steps build on it.
    ASSERT_EQ(foot->carTransform.get(), body);
    ASSERT_EQ(both->carTransform.get(), body);
    EXPECT_EQ(foot->transform()->parent(), zone->playerWaypoints->transform());
    EXPECT_EQ(car->transform()->parent(), zone->carWaypoints->transform());
    EXPECT_EQ(both->transform()->parent(), zone->waypointsUI->transform());

    GameObject* truck = GameObject::Create("Truck");
    GameObject* pickup = GameObject::Create("Pickup");
    // The steps run in order on one zone, each starting from the state the last one left. After
    // getting out of the pickup the both-mode marker returns to the walker, while the in-car
    // marker keeps the pickup until another vehicle is entered.
    const struct {
        const char* what;
        GameObject* vehicle;
        Transform* measuredFrom;  // by the both-mode marker
        Transform* carFrom;       // by the in-car marker
    } steps[] = {
        {"on foot into the truck", truck, truck->transform(), truck->transform()},
        {"truck to pickup", pickup, pickup->transform(), pickup->transform()},
        {"out of the pickup", nullptr, body, pickup->transform()},
        {"out again", nullptr, body, pickup->transform()},
        {"into the truck", truck, truck->transform(), truck->transform()},
        {"into the truck again", truck, truck->transform(), truck->transform()},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        zone->ChangeWaypoints(s.vehicle);
        const bool driving = s.vehicle != nullptr;
        EXPECT_EQ(zone->isPlayer, !driving);
        EXPECT_EQ(zone->carWaypoints->activeSelf(), driving);
        EXPECT_EQ(zone->playerWaypoints->activeSelf(), !driving);
        EXPECT_EQ(both->carTransform.get(), s.measuredFrom);
        EXPECT_EQ(car->carTransform.get(), s.carFrom);
        // Foot markers measure from the walker in every step, even while their set is hidden
        // during driving.
        EXPECT_EQ(foot->carTransform.get(), body);
    }
}

TEST_F(ZoneSetsTest, WithoutAWalkingPlayerTheBothModeMarkersKeepTheVehicle) {
    Build(false);
    GameObject* truck = GameObject::Create("Truck");
    zone->ChangeWaypoints(truck);
    LogCapture log;
    // Getting out still shows the foot set, but with no walker to measure from, the both-mode
    // marker stays on the truck instead of losing its reference. The second call checks that the
    // state holds and that the message is not repeated.
    zone->ChangeWaypoints(nullptr);
    zone->ChangeWaypoints(nullptr);
    EXPECT_TRUE(zone->playerWaypoints->activeSelf());
    EXPECT_EQ(both->carTransform.get(), truck->transform());
    EXPECT_LE(log.Count("no walking player"), 1);
}

class MinimapTest : public testing_support::HeadlessEngine {};

// The camera stands over x = 10 and the size is 2, so icons may reach from x = 8 to x = 12. An
// icon at 13 is pulled back to 12, one at 7 to 8, and those at 11 and 9.5 stay where they are.
TEST_F(MinimapTest, IconsStayInsideTheCircleAboutThePointUnderTheCamera) {
    const struct {
        const char* what;
        bool rig;         // the camera hangs under a rig far from the origin
        float thingX;     // the marked thing, 0 m up; the camera stands over x = 10
        float expectedX;  // where the icon ends up
    } cases[] = {
        {"3 m out, held at 2", false, 13.0f, 12.0f},
        {"inside, not moved", false, 11.0f, 11.0f},
        {"3 m out under a rig", true, 7.0f, 8.0f},
        {"inside under a rig", true, 9.5f, 9.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Under this rig the camera's local x is -90 while its world x is still 10, so a clamp
        // that used local coordinates would miss the expected values.
        Transform* rig = c.rig ? At("Rig", {100, 5, 0})->transform() : nullptr;
        GameObject* cam = At("MinimapCamera", {10, 60, 10}, rig);  // world position either way
        GameObject* thing = At("Thing", {c.thingX, 0, 10});
        // The icon is a child of the marked thing but starts near the camera's height, and only
        // its horizontal place may be corrected: y has to remain 59.5.
        GameObject* icon = At("Icon", {c.thingX, 59.5f, 10}, thing->transform());
        auto* stay = icon->AddComponent<game::StayInsideMiniMap>();
        stay->MinimapCam = cam->transform();
        stay->MinimapSize = 2.0f;
        // The second frame checks that an icon already pulled to the edge stays there.
        Frames(2);
        const Vector3 at = icon->transform()->position();
        EXPECT_NEAR(at.x, c.expectedX, 1e-4f);
        EXPECT_NEAR(at.y, 59.5f, 1e-4f);
        EXPECT_NEAR(at.z, 10.0f, 1e-4f);
        // The icon goes with its parent, so it needs no destroy of its own.
        Destroy(thing);
        Destroy(cam);
        if (rig != nullptr) Destroy(rig->gameObject());
        Frames(1);
    }
}

TEST_F(MinimapTest, TheCameraKeepsItsHeightLooksStraightDownAndTurnsWithThePlayer) {
    GameObject* player = At("Player", {3, 7, -4});
    // A vehicle on a slope: pitched and rolled, but only its heading turns the map.
    player->transform()->SetRotation(quat::Euler(12.0f, 30.0f, 5.0f));
    // The rig starts away from the player on both horizontal axes. Its x and z must be replaced by
    // the player's, while its height of 60 is its own and stays.
    GameObject* rig = At("Minimap", {50, 60, 50});
    auto* follow = rig->AddComponent<game::SmoothFollowMiniMap>();
    follow->player = player->transform();
    Frames(1);
    const Transform* t = rig->transform();
    EXPECT_NEAR(vec3::Distance(t->position(), {3, 60, -4}), 0.0f, 1e-4f);
    EXPECT_NEAR(vec3::Distance(t->forward(), vec3::down), 0.0f, 1e-4f);
    // With the camera looking straight down, its up vector is the direction at the top of the map.
    // It must equal the 30 degree heading alone, without the player's pitch of 12 or roll of 5.
    const Vector3 heading = quat::Euler(0.0f, 30.0f, 0.0f) * vec3::forward;
    EXPECT_NEAR(vec3::Distance(t->up(), heading), 0.0f, 1e-4f);
    // The player also drops from a height of 7 to 0.5, which must not change the camera's 60.
    player->transform()->SetPosition({-8, 0.5f, 2});
    Frames(1);
    EXPECT_NEAR(vec3::Distance(t->position(), {-8, 60, 2}), 0.0f, 1e-4f);
}

TEST_F(MinimapTest, ThePictureIsDrawnOnOneFrameInThreeAndKeptInBetween) {
    GameObject* rig = At("Minimap", {0, 60, 0});
    auto* cam = rig->AddComponent<Camera>();
    auto* map = rig->AddComponent<game::MinimapManager>();
    map->minimapCamera = cam;
    map->drawnLayers = 0x101;
    int drawn = 0;
    // Thirty frames hold ten whole groups of three, so the total is ten whichever frame of a group
    // does the drawing.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const bool draws = cam->cullingMask == 0x101 && cam->clearFlags == CameraClearFlags::SolidColor;
        // On the frames in between, the camera draws no layers and clears nothing, which leaves
        // the last picture standing. Both settings matter: a clear with an empty mask would wipe
        // the map.
        const bool keeps = cam->cullingMask == 0 && cam->clearFlags == CameraClearFlags::Nothing;
        // Each frame must be in exactly one of the two states, so a mask from one combined with
        // the clear flags of the other fails here.
        EXPECT_TRUE(draws || keeps);
        drawn += draws ? 1 : 0;
    }
    EXPECT_EQ(drawn, 10);
}

}  // namespace
