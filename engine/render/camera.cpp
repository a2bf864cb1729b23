/*
 * Turns a camera's fields and transform into pixel rectangles, matrices, point conversions and
 * rays, and starts renders on demand. Nothing is cached: pixelRect is worked out anew from rect
 * and the target's size, aspect follows from it, and the projection and viewport conversions take
 * their width from aspect. Screen conversions go through viewport space, so the lens maths sits in
 * WorldToViewportPoint and ViewportToWorldPoint, which must stay inverse to each other and agree
 * with projectionMatrix. Both render calls prefer the current RenderDevice and otherwise fill with
 * backgroundColor.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
// Keeps divisions by a depth finite for points on the camera plane.
float SafeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    // Zero counts as just in front; the sign is kept so that a point behind the camera stays
    // behind it.
    return z < 0.0f ? -kMin : kMin;
}
}  // namespace

Rect Camera::pixelRect() const {
    float tw =
        targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float th =
        targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    // Clamping the far edges rather than the size cuts off what lies outside the target: x 0.75
    // with width 0.5 on 800 pixels gives x1 = 1 and a width of 200, not 400.
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return Rect{x0 * tw, y0 * th, std::max(0.0f, x1 - x0) * tw, std::max(0.0f, y1 - y0) * th};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids dividing by a zero height.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return glm::translate(Matrix4x4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Matrix4x4 Camera::projectionMatrix() const {
    // Keeps f - n above zero when far is not beyond near: near 0.3 with far 0.3 gives f = 0.3001.
    const float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
    Matrix4x4 p(0.0f);
    if (orthographic) {
        float h = std::max(orthographicSize, 1e-6f), w = h * aspect();
        p[0][0] = 1.0f / w;
        p[1][1] = 1.0f / h;
        p[2][2] = 2.0f / (f - n);
        p[3][2] = -(f + n) / (f - n);
        p[3][3] = 1.0f;
    } else {
        float t = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        p[0][0] = t / aspect();
        p[1][1] = t;
        // With the next line this maps z = n to -n and z = f to f; dividing by w = z then gives -1
        // and 1.
        p[2][2] = (f + n) / (f - n);
        p[3][2] = -2.0f * f * n / (f - n);
        p[2][3] = 1.0f;  // w = z: depth along +Z
    }
    return p;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 c = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
        halfW = halfH * aspect();
        return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = SafeDepth(c.z);
    halfH = z * tanHalf;
    halfW = halfH * aspect();
    // A 90 degree view of aspect 1 with c = (5, 0, 10) has halfW 10 and gives x = 0.75. The z
    // returned is the unguarded one, so ViewportToWorldPoint gets the real depth back.
    return {0.5f + 0.5f * c.x / halfW, 0.5f + 0.5f * c.y / halfH, c.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float halfH;
    if (orthographic)
        halfH = orthographicSize;
    else
        halfH = v.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 c{(v.x * 2.0f - 1.0f) * halfW, (v.y * 2.0f - 1.0f) * halfH, v.z};
    return Vector3(cameraToWorldMatrix() * Vector4(c, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // A second point one metre deeper at the same viewport position gives the direction, since
    // perspective sight lines spread from the camera; orthographic ones all run along forward.
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

bool Camera::RenderToCubemap(Cubemap& target, int faceMask) const {
    if (RenderDevice* d = RenderDevice::current()) return d->RenderToCubemap(*this, target, faceMask);
    for (int f = 0; f < 6; ++f)
        if (faceMask & (1 << f)) target.FillFace(static_cast<CubemapFace>(f), backgroundColor);
    target.MarkRendered();
    return true;
}

bool Camera::Render() const {
    if (!targetTexture) {
        Debug::LogOnce("Camera.Render.noTarget", LogLevel::Warning,
                       "Camera.Render on '" + gameObject()->name +
                           "': no target texture; the screen is drawn by the frame");
        return false;
    }
    if (RenderDevice* d = RenderDevice::current()) return d->RenderToTexture(*this, *targetTexture);
    targetTexture->Clear(backgroundColor);
    return true;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cams;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) cams.push_back(c);
    // The sort must be stable, or cameras of equal depth could swap their draw order.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
