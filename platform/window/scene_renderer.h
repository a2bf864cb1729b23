#pragma once
// SceneRenderer: draws a SceneDrawList with OpenGL 3.3: every camera in depth order into its
// viewport (of the screen or of its render texture), the sky first, then the meshes instanced by
// (mesh, texture), lit by one directional light, the ambient colour and the few point and spot
// lights nearest the camera, with linear or exponential fog. Also renders six cube faces around a
// point and reads them back (reflection probes, tests).
//
// Called by the window runner once a frame with a current GL context; stats are per frame.
#include <epoxy/gl.h>

#include <array>
#include <vector>

#include "platform/window/draw_list.h"
#include "platform/window/png_io.h"
#include "platform/window/primitive_meshes.h"
#include "platform/window/texture_store.h"

namespace platform {

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int camerasDrawn = 0;
    void Reset() { *this = RenderStats{}; }
};

class SceneRenderer {
public:
    static constexpr int kMaxPointLights = 8;

    explicit SceneRenderer(TextureStore& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool ok() const { return meshProgram_ != 0 && skyProgram_ != 0; }

    // Draws every camera of `scene`; the screen is `screenWidth` x `screenHeight` pixels.
    // Screen cameras draw into `screenTarget` (0: the window), `screenWidth` x `screenHeight` pixels.
    void Render(const SceneDrawList& scene, int screenWidth, int screenHeight, RenderStats& stats,
                GLuint screenTarget = 0);
    // One camera into the currently bound framebuffer's pixel rect.
    void RenderCamera(const SceneDrawList& scene, const CameraView& camera, int x, int y, int width,
                      int height, RenderStats& stats);
    // Six square faces seen from `position` (+X, -X, +Y, -Y, +Z, -Z), rows top first, each as a
    // viewer turned to face it sees it: the side faces with +Y up, the +Y face with -Z up (pitched up
    // from facing +Z), the -Y face with +Z up.
    std::array<RgbaImage, 6> RenderCubeFaces(const SceneDrawList& scene, const engine::Vector3& position,
                                             int faceSize, float nearClip, float farClip);
    // Uploads a mesh of the game's own (a handle for MeshDraw::customMesh), or replaces the one
    // `replace` names.
    MeshHandle UploadMesh(const MeshData& data, MeshHandle replace = 0);
    void ReleaseMesh(MeshHandle handle);
    void DrawDebugLines(const std::vector<DebugLine>& lines, const CameraView& camera, float aspect,
                        RenderStats& stats);

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        float radius = 0;
    };
    struct Instance {
        float model[16];
        float normal[12];  // inverse-transpose 3x3, as three vec4 columns
        float color[4];
        float params[4];  // texture scale x, y; unlit flag; mask of the lamps that reach it
    };

    void DrawSky(const SceneDrawList& scene, const CameraView& camera, const engine::Matrix4x4& viewProj,
                 RenderStats& stats);

    GLuint meshProgram_ = 0, skyProgram_ = 0, lineProgram_ = 0;
    GLuint instanceVbo_ = 0;
    GLuint skyVao_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    static constexpr size_t kBuiltinMeshes =
        static_cast<size_t>(PrimitiveMesh::Count) * kPrimitiveDetailLevels;
    void Upload(GpuMesh& m, const MeshData& data);
    // The slot of a draw's mesh (full detail), or SIZE_MAX when it names nothing.
    size_t SlotOf(const MeshDraw& d) const;
    // Built-in shapes first ([shape * kPrimitiveDetailLevels + detail]), then uploaded meshes.
    std::vector<GpuMesh> meshes_;
    struct Visible {
        uint32_t index;
        uint32_t slot;  // with the level of detail chosen
        float distance;
        float radius;  // of the bounding sphere, metres
    };
    std::vector<Visible> visible_;
    TextureStore& textures_;
    // Scratch kept across frames to avoid reallocating.
    std::vector<Instance> instances_;
    struct Uniforms {
        GLint viewProj, cameraPos, sunDir, sunColor, ambient, lightCount, lightPos, lightColor, lightSpot,
            fogMode, fogColor, fogParams, tex, lightEdge;
    } u_{};
    struct SkyUniforms {
        GLint cornerDir, zenith, horizon;
    } sky_{};
    GLint lineViewProj_ = -1;
};

engine::Matrix4x4 ViewMatrix(const CameraView& camera);
engine::Matrix4x4 ProjectionMatrix(const CameraView& camera, float aspect);

}  // namespace platform
