#pragma once
// Camera: a view of the scene and the conversions between world, viewport and screen points. The
// window backend draws every enabled camera each frame, lowest depth first, into its target texture
// or its viewport rectangle of the screen.
//
// Spaces: camera space has the camera at the origin looking along +Z with +Y up and +X right (the
// engine is left-handed). Viewport points run 0..1 from the bottom-left corner of the camera's rect;
// screen points are pixels from the bottom-left corner of the screen (or of the target texture). The
// z of a viewport or screen point is the distance in metres along the camera's forward axis, so a
// point behind the camera has a negative z.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in metres
    float nearClipPlane = 0.3f;     // metres
    float farClipPlane = 1000.0f;   // metres
    Rect rect{0, 0, 1, 1};          // viewport on the target, normalised
    float depth = 0.0f;             // draw order: lower first, so higher draws on top
    int cullingMask = -1;           // layers drawn (bit n = layer n)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The camera's rectangle in pixels of its target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height of pixelRect

    // World to camera space (no scale: a camera's scale never distorts the view).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Camera space (+Z forward) to OpenGL clip space (-1..1 depth): clip = P * V * world.
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // A ray from the near plane through the point (z ignored), pointing away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Renders into `target` now: the faces whose bit (1 << face) is set. Through the render device
    // when one is installed; headless, the faces are cleared to the background colour.
    bool RenderToCubemap(Cubemap& target, int faceMask = 63) const;
    // Renders into targetTexture now (nothing without one).
    bool Render() const;

    // The enabled camera on an active object tagged "MainCamera" (the first created), or null.
    static Camera* main();
    // Every enabled camera on an active object, by depth (ties in creation order).
    static std::vector<Camera*> allCameras();
};

}  // namespace engine
