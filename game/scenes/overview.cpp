/*
 * Measures the loaded scene, then swaps its view for one camera looking straight down.
 * ShowOverview feeds points from meshes, box colliders, way points and spawn points through Grow
 * into one box, adding the debug lines as it goes. It then switches off the cameras and canvases
 * it finds and hands the box to an OverviewCamera, which refits the view from then on. Objects
 * made after the call are not measured.
 */
#include "game/scenes/overview.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/hub/way_point_script.h"
#include "game/scenes/spawn_point.h"

namespace game {
using namespace engine;

namespace {

// Keeps the camera's view fitted to the bounds as the window's shape is known only once it draws.
class OverviewCamera : public Behaviour {
public:
    Bounds bounds;
    void LateUpdate() override {
        auto* cam = GetComponent<Camera>();
        if (cam == nullptr) return;
        // The floor keeps the division below finite when the aspect comes out as zero.
        const float aspect = std::max(cam->aspect(), 0.1f);
        const Vector3 e = bounds.extents;
        // Extents of 100 in x and 40 in z at aspect 2 give max(40, 50, 1) * 1.05 = 52.5, so the
        // wider side decides here. The 1 keeps a single-point box from giving a zero size.
        cam->orthographicSize = std::max({e.z, e.x / aspect, 1.0f}) * 1.05f;
    }
};

// The first point replaces the box, so whatever a default Bounds covers never counts as part of
// the scene.
void Grow(Bounds& b, bool& any, const Vector3& p) {
    if (any) {
        b.Encapsulate(p);
    } else {
        b = Bounds(p, Vector3(0.0f));
        any = true;
    }
}

}  // namespace

bool ShowOverview() {
    Bounds b;
    bool any = false;
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>()) {
        if (!r->enabled() || !r->mesh) continue;
        Bounds rb = r->bounds();
        Grow(b, any, rb.min());
        Grow(b, any, rb.max());
    }
    for (BoxCollider* c : FindObjectsOfType<BoxCollider>()) {
        const Vector3 h = c->size() * 0.5f;
        // The low three bits of i pick the sign on each axis: i = 5 gives +x, -y, +z. All eight
        // corners are needed, as a rotated box can reach furthest at any of them.
        for (int i = 0; i < 8; ++i)
            Grow(b, any,
                 c->transform()->TransformPoint(
                     c->center() + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z)));
    }
    const Color link(0.1f, 0.9f, 1.0f, 1.0f), spawn(1.0f, 0.2f, 0.9f, 1.0f);
    for (WayPointScript* w : FindObjectsOfType<WayPointScript>(true)) {
        const Vector3 from = w->transform()->position();
        Grow(b, any, from);
        std::vector<WayPointScript*> links;
        if (w->nextPoint) links.push_back(w->nextPoint.get());
        for (const Ref<WayPointScript>& branch : w->randomPoints)
            if (branch) links.push_back(branch.get());
        for (WayPointScript* next : links) {
            const Vector3 to = next->transform()->position();
            DebugLines::Add(from, to, link);
            // A short tick across the far end shows which way the link runs.
            Vector3 dir = to - from;
            const float len = glm::length(dir);
            if (len < 0.01f) continue;
            dir /= len;
            const Vector3 side(dir.z, 0.0f, -dir.x);
            // The tick starts 30% of the link back from its end, at most 2 m: 1.5 m on a 5 m link,
            // 2 m on a 20 m one.
            const Vector3 back = to - dir * std::min(2.0f, len * 0.3f);
            DebugLines::Add(to, back + side, link);
            DebugLines::Add(to, back - side, link);
        }
    }
    for (SpawnPoint* s : FindObjectsOfType<SpawnPoint>(true)) {
        const Vector3 p = s->transform()->position();
        Grow(b, any, p);
        DebugLines::Add(p + Vector3(-1, 0, -1), p + Vector3(1, 0, 1), spawn);
        DebugLines::Add(p + Vector3(-1, 0, 1), p + Vector3(1, 0, -1), spawn);
    }
    if (!any) {
        Debug::LogError("Overview: the scene holds nothing to frame");
        return false;
    }
    // This has to come before the new camera is made, or the loop would switch that one off too.
    for (Camera* c : FindObjectsOfType<Camera>()) c->SetEnabled(false);
    for (Canvas* c : FindObjectsOfType<Canvas>()) c->SetEnabled(false);

    GameObject* go = GameObject::Create("Overview Camera");
    go->SetTag("MainCamera");
    // Distance from the camera to the bottom of the box: a scene 30 m tall gives 80, which puts
    // the far plane at 180.
    const float height = b.extents.y * 2.0f + 50.0f;
    go->transform()->SetPosition(Vector3(b.center.x, b.max().y + 50.0f, b.center.z));
    go->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down, +Z up the picture
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->nearClipPlane = 1.0f;
    cam->farClipPlane = height + 100.0f;
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.12f, 0.12f, 0.14f, 1.0f);
    go->AddComponent<OverviewCamera>()->bounds = b;
    Debug::Log("Overview: " + std::to_string(static_cast<int>(b.size().x)) + " x " +
               std::to_string(static_cast<int>(b.size().z)) + " m from above");
    return true;
}

}  // namespace game
