// The prefabs of the screen markers, the minimap and the job countdown: ZoneWaypoints (a zone's marker
// canvas with its two sets), MissionWaypointMarker (one marker, which joins its ZoneWaypoints parent's
// set), Minimap (the top-down camera rig, its round picture on the HUD and the player's arrow),
// MinimapIcon (a place's icon on the minimap, a child of what it marks) and Countdown (the job's
// time on the driving HUD with the time-out panel).
#include <algorithm>
#include <memory>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_layers.h"
#include "game/core/text_ids.h"
#include "game/hub/minimap.h"
#include "game/hub/mission_waypoint.h"
#include "game/hub/zone_waypoint_manager.h"
#include "game/runs/mission_time_manager.h"
#include "game/scenes/game_sprites.h"
#include "game/scenes/marker_prefabs.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;

namespace {

constexpr int kMinimapPixels = 256;      // the render texture's side
constexpr float kMinimapOnScreen = 220;  // the round picture's diameter, canvas units
constexpr float kMarkerOnScreen = 56;    // a marker icon's side, canvas units
constexpr int kMarkerSortOrder = -10;    // under the HUDs
constexpr int kMinimapSortOrder = 5;     // over the on-foot HUD, under the driving HUD's buttons
constexpr int kCountdownSortOrder = 20;  // over the driving HUD
const Color kMinimapGround{0.16f, 0.2f, 0.16f, 1.0f};

// A flat icon that only the minimap camera sees. See-through (alpha just under 1), so the sprite's
// transparent corners blend instead of showing as a square.
MeshRenderer* MinimapQuad(GameObject& go, const std::shared_ptr<Sprite>& sprite, Color color) {
    go.layer = kMinimapLayer;
    auto* r = go.AddComponent<MeshRenderer>();
    r->mesh = Mesh::Primitive(PrimitiveType::Quad);
    Material* m = r->material();
    m->shader = "Unlit";
    color.a = std::min(color.a, 0.99f);
    m->SetColor(color);
    if (sprite) m->SetMainTexture(sprite->texture);
    return r;
}

GameObject* UnderObject(GameObject* uiRoot, GameObject& owner) {
    uiRoot->transform()->SetParent(owner.transform(), false);
    return uiRoot;
}

WaypointSet SetNamed(const std::string& name) {
    return name == "car" ? WaypointSet::Car : name == "both" ? WaypointSet::Both : WaypointSet::Foot;
}

}  // namespace

MissionTimeManager* AddCountdown(GameObject& object) {
    auto* timer = object.AddComponent<MissionTimeManager>();
    GameObject* canvas = UnderObject(ui::Canvas("CountdownCanvas", kCountdownSortOrder), object);
    Transform* c = canvas->transform();
    const ui::Place clock{{0.0f, 1.0f}, {130, -105}, {200, 56}};
    ui::Panel(c, "MissionTimePanel", clock)->GetComponent<Image>()->raycastTarget = false;
    // Until its first running frame, and after a time-out, the clock reads zero rather than blank.
    timer->missionTimeText = ui::Label(c, "MissionTimeText", clock, -1, 36, "00:00");
    // Not a modal layer: the vehicle can still be driven (and the job delivered) under it.
    GameObject* panel = ui::Panel(c, "TimeOutPanel", {{0.5f, 0.5f}, {0, 90}, {760, 230}});
    Transform* p = panel->transform();
    ui::Label(p, "TimeOutTitle", {{0.5f, 1.0f}, {0, -50}, {700, 60}}, kTextTimeOut, 38);
    ui::Button(p, "WatchAdButton", {{0.5f, 0.0f}, {-150, 65}, {420, 70}}, kTextWatchAdMoreTime, timer,
               [timer] { timer->WatchAdAndContinue(); });
    ui::Button(p, "GoHomeButton", {{0.5f, 0.0f}, {230, 65}, {240, 70}}, kTextGoHome, timer,
               [timer] { timer->GoHome(); });
    panel->SetActive(false);
    timer->timeOutPanel = panel;
    return timer;
}

void RegisterMarkerPrefabs(PrefabRegistry& r) {
    // A zone's marker canvas: the on-foot set (shown) and the in-car set (hidden) under it; markers
    // placed as its children join the set they name.
    r.Add("ZoneWaypoints", [](PrefabContext& ctx) {
         auto* manager = ctx.object().AddComponent<ZoneWaypointManager>();
         GameObject* canvas = UnderObject(ui::Canvas("WaypointsUI", kMarkerSortOrder), ctx.object());
         auto* group = canvas->AddComponent<CanvasGroup>();
         group->interactable = false;
         group->blocksRaycasts = false;
         GameObject* foot = GameObject::Create("PlayerWaypoints", canvas->transform());
         RequireRectTransform(foot)->Stretch();
         GameObject* car = GameObject::Create("CarWaypoints", canvas->transform());
         RequireRectTransform(car)->Stretch();
         car->SetActive(false);
         manager->waypointsUI = canvas;
         manager->waypointCanvas = group;
         manager->playerWaypoints = foot;
         manager->carWaypoints = car;
     }).Dynamic();

    // One screen marker over `target` (+ `offset`), in the on-foot, in-car or both sets of the
    // ZoneWaypoints it is a child of.
    r.Add("MissionWaypointMarker",
          [](PrefabContext& ctx) {
              GameObject& go = ctx.object();
              RequireRectTransform(&go)->sizeDelta = {kMarkerOnScreen, kMarkerOnScreen};
              auto* icon = go.AddComponent<Image>();
              icon->sprite = MarkerIcon(ctx.String("icon"));
              icon->raycastTarget = false;
              Text* meter = ui::Label(go.transform(), "Meter", {{0.5f, 0.0f}, {0, -14}, {120, 28}}, -1, 20);
              auto* marker = go.AddComponent<MissionWaypoint>();
              marker->img = icon;
              marker->meter = meter;
              marker->offset = ctx.Vector("offset");
              const WaypointSet set = SetNamed(ctx.String("set"));
              ctx.Link("target", [marker, set](GameObject& target) {
                  marker->target = target.transform();
                  Transform* parent = marker->transform()->parent();
                  auto* zone =
                      parent != nullptr ? parent->gameObject()->GetComponent<ZoneWaypointManager>() : nullptr;
                  if (zone == nullptr) {
                      Debug::LogWarning("MissionWaypointMarker '" + marker->gameObject()->name +
                                        "' is not a child of a ZoneWaypoints; it belongs to no set");
                      return;
                  }
                  zone->AddMarker(marker, set);
              });
          })
        .Ref("target")
        .Required()
        .Vector("offset", Vector3(0.0f, 2.5f, 0.0f))
        .String("icon")
        .Required()
        .OneOf(kMarkerIcons)
        .String("set", "foot")
        .OneOf({"foot", "car", "both"})
        .Dynamic();

    // The minimap: this object is the top-down camera (put it at the height it looks down from), it
    // follows `player` and shows the player's arrow at its centre; its picture goes in a round frame
    // in the HUD's top-right corner.
    r.Add("Minimap",
          [](PrefabContext& ctx) {
              GameObject& rig = ctx.object();
              auto* cam = rig.AddComponent<Camera>();
              cam->orthographic = true;
              cam->orthographicSize = ctx.Number("size");
              cam->nearClipPlane = ctx.Number("near");
              cam->farClipPlane = std::max(ctx.Number("far"), cam->nearClipPlane + 0.01f);
              cam->cullingMask = (1 << Layers::kDefault) | (1 << kMinimapLayer);
              cam->clearFlags = CameraClearFlags::SolidColor;
              cam->backgroundColor = kMinimapGround;
              cam->depth = -10.0f;
              cam->targetTexture = std::make_shared<RenderTexture>(kMinimapPixels, kMinimapPixels);
              rig.transform()->SetRotation(quat::Euler(90.0f, 0.0f, 0.0f));
              auto* follow = rig.AddComponent<SmoothFollowMiniMap>();
              auto* manager = rig.AddComponent<MinimapManager>();
              manager->follow = follow;
              manager->minimapCamera = cam;
              manager->drawnLayers = cam->cullingMask;

              // The map turns with the player, so the arrow at its centre always points up.
              GameObject* arrow = GameObject::Create("PlayerArrow", rig.transform());
              arrow->transform()->SetLocalPosition({0.0f, 0.0f, StayInsideMiniMap::kBelowCamera});
              arrow->transform()->SetLocalScale({ctx.Number("arrowSize"), ctx.Number("arrowSize"), 1.0f});
              MinimapQuad(*arrow, GameSprite("minimap_arrow"), Color::white());

              GameObject* canvas = ui::Canvas("MinimapUI", kMinimapSortOrder);
              const ui::Place place{{1.0f, 1.0f}, {-135, -280}, {kMinimapOnScreen, kMinimapOnScreen}};
              GameObject* map = GameObject::Create("MinimapImage", canvas->transform());
              RectTransform* rt = RequireRectTransform(map);
              rt->anchorMin = rt->anchorMax = place.anchor;
              rt->anchoredPosition = place.position;
              rt->sizeDelta = place.size;
              auto* picture = map->AddComponent<RawImage>();
              picture->texture = cam->targetTexture;
              picture->round = true;
              picture->raycastTarget = false;
              GameObject* frame = ui::Panel(canvas->transform(), "MinimapFrame", place, Color::white());
              auto* ring = frame->GetComponent<Image>();
              ring->sprite = GameSprite("minimap_frame");
              ring->raycastTarget = false;
              manager->minimapUI = canvas;
              ctx.Link("player", [follow](GameObject& player) { follow->player = player.transform(); });
          })
        .Ref("player")
        .Required()
        .Number("size", 40.0f)
        .Range(1.0f, 1000.0f)
        .Number("near", 0.1f)
        .Range(0.01f, 10.0f)
        .Number("far", 120.0f)
        .Range(1.0f, 10000.0f)
        .Number("arrowSize", 6.0f)
        .Range(0.1f, 100.0f)
        .Dynamic();

    // A place's icon on the minimap: a child of what it marks, lying flat 0.5 m under the minimap
    // camera, held within `MinimapSize` metres of the map's centre.
    r.Add("MinimapIcon",
          [](PrefabContext& ctx) {
              GameObject& go = ctx.object();
              MinimapQuad(go, MarkerIcon(ctx.String("icon")), ctx.Color("color"));
              go.transform()->SetRotation(quat::Euler(90.0f, 0.0f, 0.0f));
              go.transform()->SetLocalScale({ctx.Number("size"), ctx.Number("size"), 1.0f});
              auto* stay = go.AddComponent<StayInsideMiniMap>();
              stay->MinimapSize = ctx.Number("MinimapSize");
              ctx.Link("minimapCam", [stay](GameObject& cam) {
                  stay->MinimapCam = cam.transform();
                  Vector3 at = stay->transform()->position();
                  at.y = cam.transform()->position().y - StayInsideMiniMap::kBelowCamera;
                  stay->transform()->SetPosition(at);
              });
          })
        .String("icon")
        .Required()
        .OneOf(kMarkerIcons)
        .Color("color")
        .Number("size", 7.0f)
        .Range(0.1f, 100.0f)
        .Number("MinimapSize", 36.0f)
        .Range(0.0f, 1000.0f)
        .Ref("minimapCam")
        .Required()
        .Dynamic();

    // The job's countdown on the driving HUD and the time-out panel. Built inactive where it must
    // only run once a drive has started (the depot's departure).
    r.Add("Countdown", [](PrefabContext& ctx) { AddCountdown(ctx.object()); }).Dynamic();
}

}  // namespace game
