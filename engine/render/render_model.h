#pragma once
// What the window backend draws this frame, gathered in one pass over the scene. Call it from the
// renderer's OnRender (after the UI layout is settled; see engine/ui/ui_draw_list.h for the canvases).
//
//   RenderFrame f = CollectRenderFrame();
//   for (Camera* cam : f.cameras)            // lowest depth first; target textures are drawn too
//       for (MeshRenderer* r : f.renderers)  // skip when !(cam->cullingMask & (1 << layer))
//           draw r->mesh with r->sharedMaterials() at r->transform()->localToWorldMatrix()
//   lights: f.lights; sky and fog: RenderSettings; far plane: EffectiveFarClipPlane(*cam).
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;

struct RenderFrame {
    std::vector<Camera*> cameras;          // enabled, on active objects, by depth
    std::vector<MeshRenderer*> renderers;  // enabled, on active objects, with a mesh
    std::vector<Light*> lights;            // enabled, on active objects, intensity above 0
};

RenderFrame CollectRenderFrame();

// The engine module of the rendering model: scene-wide render settings go back to their defaults
// when a scene is unloaded, so each scene starts from the same sky, fog and ambient light.
class RenderModel final : public EngineModule {
public:
    RenderModel();
    void OnSceneUnloading(int oldIndex) override;
};

}  // namespace engine
