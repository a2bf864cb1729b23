/*
 * Gathers the frame's cameras, renderers and lights as plain pointers, which the frame does not
 * own, and resets scene-wide state between scenes.
 */
#include "engine/render/render_model.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"

namespace engine {

RenderFrame CollectRenderFrame() {
    RenderFrame f;
    f.cameras = Camera::allCameras();
    for (MeshRenderer* r : FindObjectsOfType<MeshRenderer>())
        if (r->enabled() && r->mesh) f.renderers.push_back(r);
    for (Light* l : FindObjectsOfType<Light>())
        if (l->enabled() && l->intensity > 0.0f) f.lights.push_back(l);
    return f;
}

RenderModel::RenderModel() {
    // The static skybox starts out null, so this first Reset() gives the first scene its default
    // sky.
    RenderSettings::Reset();
}
void RenderModel::OnSceneUnloading(int) {
    RenderSettings::Reset();
    DebugLines::Clear();
}

}  // namespace engine
