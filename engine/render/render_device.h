#pragma once
// RenderDevice: what the rendering model asks of the GPU backend outside the normal frame: draw a
// camera into a render texture or a cube map right now, with the pixels read back into the target's
// CPU copy. The window backend installs one; without it (headless) the model clears the targets to
// the camera's background colour instead, so tools that export what a camera sees still run.
namespace engine {

class Camera;
class Cubemap;
class RenderTexture;

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Fills each face of `target` whose bit (1 << face) is set in faceMask, seen from the camera's
    // position. False when the device could not render.
    virtual bool RenderToCubemap(const Camera& camera, Cubemap& target, int faceMask) = 0;
    virtual bool RenderToTexture(const Camera& camera, RenderTexture& target) = 0;

    // The installed device, or null. The backend removes itself (SetCurrent(nullptr)) before it goes.
    static RenderDevice* current();
    static void SetCurrent(RenderDevice* device);
};

}  // namespace engine
