#pragma once
// The hub's minimap: a top-down orthographic camera that follows the player and turns with them
// (SmoothFollowMiniMap, on the camera's object), icons that stay inside the map's circle
// (StayInsideMiniMap, on an icon that is a child of what it marks) and MinimapManager, which shows or
// hides the minimap's UI for interiors and arrivals.
//
// The camera renders the "Minimap" layer (the icons, which no main camera draws) over the ground,
// roads and buildings into a render texture that the UI shows in a round frame. An icon is held just
// below the camera (0.5 m), so that its clamp, a sphere about a point 0.5 m below the camera, cuts the
// icon's plane in a circle.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/hub/zone_markers.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class SmoothFollowMiniMap;

class MinimapManager : public engine::Behaviour, public ZoneMinimap {
public:
    static inline engine::Ref<MinimapManager> instance;
    // After the rig has followed the player.
    static constexpr int executionOrder = 0;

    engine::Ref<engine::GameObject> minimapUI;
    engine::Ref<SmoothFollowMiniMap> follow;  // the camera rig
    engine::Ref<engine::Camera> minimapCamera;
    int drawnLayers = 0;  // the camera's culling mask on the frames it draws
    // The picture is drawn on one frame in this many and kept in between: a software renderer pays
    // for a second view of the zone every frame, and a map at a third of the frame rate reads the same.
    int renderEvery = 3;

    void Awake() override;
    void LateUpdate() override;
    void OpenMiniMap() override;
    void CloseMiniMap() override;

private:
    int frames_ = 0;
};

class SmoothFollowMiniMap : public engine::Behaviour {
public:
    // Before the icons' clamp, which measures from where the camera is this frame.
    static constexpr int executionOrder = -10;

    engine::Ref<engine::Transform> player;  // the followed object: the walking body, a driven vehicle

    // Over the player at the camera's own height, looking straight down, turned with the player.
    void LateUpdate() override;
};

class StayInsideMiniMap : public engine::Behaviour {
public:
    static constexpr float kBelowCamera = 0.5f;  // metres

    engine::Ref<engine::Transform> MinimapCam;
    float MinimapSize = 36.0f;  // metres from the map's centre
    engine::Vector3 TempV3{0.0f};

    // Over its parent, keeping its own height.
    void Update() override;
    // Pulled back onto the circle when farther than MinimapSize from the map's centre.
    void LateUpdate() override;
};

}  // namespace game
