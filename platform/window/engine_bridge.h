#pragma once
// EngineBridge: the thin adapter between the engine's model and the window backend. Once a frame
// (after the engine's tick, when the frame's objects and UI layout are settled) it reads every enabled
// camera, mesh renderer and light, the render settings (fog, sky, ambient), the world text labels
// (each string shaped once into a texture and drawn as a quad in the scene), the UI draw list of the
// canvases and the immediate-mode labels, and the physics shapes into the backend's draw lists; it
// uploads engine textures and meshes when their version changes and lets them go when the engine
// drops them. It is also the engine's RenderDevice (a camera rendered into a render texture or a cube
// map on demand, pixels read back) and keeps Screen's size in step with the window.
//
// The runner draws the demo scene instead for a frame with no camera and no UI at all.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"
#include "platform/window/game_window.h"

namespace engine {
class Camera;
class Mesh;
class Texture;
}  // namespace engine

namespace platform {

class EngineBridge final : public engine::RenderDevice {
public:
    explicit EngineBridge(GameWindow& window);
    ~EngineBridge() override;
    EngineBridge(const EngineBridge&) = delete;
    EngineBridge& operator=(const EngineBridge&) = delete;

    // Fills the lists from the current engine's model. False when the model has nothing to show (no
    // camera, no UI), so the caller can show something else.
    bool Collect(float seconds, SceneDrawList& scene, UiDrawList& ui);

    bool RenderToCubemap(const engine::Camera& camera, engine::Cubemap& target, int faceMask) override;
    bool RenderToTexture(const engine::Camera& camera, engine::RenderTexture& target) override;

    // Textures and meshes held for the engine right now (tests watch them come and go).
    size_t cachedTextures() const { return textures_.size(); }
    size_t cachedMeshes() const { return meshes_.size(); }

private:
    struct CachedTexture {
        std::weak_ptr<const engine::Texture> owner;
        uint64_t version = 0;
        TextureId id = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    // A world text label's picture: the shaped line in white, its glyphs' coverage as alpha.
    struct CachedWorldText {
        TextureId id = 0;
        int width = 0, height = 0;  // pixels, padding included
        bool used = false;
    };
    struct CachedMesh {
        std::weak_ptr<const engine::Mesh> owner;
        uint64_t version = 0;
        MeshHandle handle = 0;
        bool used = false;
    };

    TextureId TextureOf(const std::shared_ptr<const engine::Texture>& texture);
    bool MeshOf(const std::shared_ptr<const engine::Mesh>& mesh, MeshDraw& draw);
    // `withTarget`: resolve the camera's target texture to a render texture of ours.
    CameraView ViewOf(const engine::Camera& camera, bool withTarget = true);
    void CollectScene(SceneDrawList& scene);
    void CollectUi(float seconds, UiDrawList& ui);
    void CollectPhysicsShapes(SceneDrawList& scene);
    // Every world text label as a quad in the scene, its texture shaped once per string.
    void CollectWorldTexts(SceneDrawList& scene);
    const CachedWorldText& WorldTextPicture(const std::string& text, FontWeight weight);
    // Releases what the engine no longer holds or did not use this frame.
    void Sweep();

    GameWindow& window_;
    std::unordered_map<const engine::Texture*, CachedTexture> textures_;
    std::unordered_map<const engine::Mesh*, CachedMesh> meshes_;
    std::unordered_map<std::string, CachedWorldText> worldTexts_;  // by weight and string
    std::vector<std::shared_ptr<const engine::Mesh>> primitives_;  // the engine's shapes, by PrimitiveMesh
};

}  // namespace platform
