#pragma once
// GameWindow: the SDL window with its OpenGL 3.3 core context and the renderers that draw into it
// (scene, UI, the developer overlay), plus screenshots. The window runner drives one per run; the
// smoke test and the render benchmark open one directly and hand it draw lists.
//
// Open returns null when there is no display or no usable GL 3.3 context (with one log line).
#include <memory>
#include <string>

#include "platform/window/draw_list.h"
#include "platform/window/png_io.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/text_shaper.h"
#include "platform/window/texture_store.h"
#include "platform/window/ui_renderer.h"

struct SDL_Window;
typedef void* SDL_GLContext;

namespace platform {

struct WindowOptions {
    int width = 1280, height = 720;  // pixels
    bool fullscreen = false;
    bool vsync = true;
    bool touch = false;   // touch controls on a desktop (the mouse acts as a finger)
    bool hidden = false;  // no visible window (tests and benchmarks under Xvfb)
    // With a screenshot path: write frame `screenshotFrame` (1 = the first drawn) there and quit.
    std::string screenshotPath;
    int screenshotFrame = 1;
    // Stop after this many frames (0 or less: run until quit).
    int frames = -1;
    bool overlay = false;  // start with the developer overlay (F3) on
    std::string title = "Haulier";
};

// Per-frame numbers the developer overlay shows.
struct FrameTimings {
    float frameMs = 0;   // wall time between frames
    float tickMs = 0;    // engine.Tick
    float renderMs = 0;  // CPU time building and issuing the GL calls
};

class GameWindow {
public:
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    // Drawable size in pixels (differs from the window size on high-DPI screens).
    int width() const { return width_; }
    int height() const { return height_; }
    void RefreshSize();
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The refresh rate of the display the window is on, in frames per second; 60 when SDL cannot tell.
    int refreshRate() const;
    // The GL driver shades on the CPU (Mesa's llvmpipe or softpipe, or another software rasteriser).
    bool softwareRenderer() const { return software_; }

    // Draws one frame: the scene, the UI, then the overlay when it is on. Does not present.
    void Draw(const SceneDrawList& scene, const UiDrawList& ui);
    void Present();
    // The picture drawn so far this frame (before Present), rows top first.
    RgbaImage ReadScreen() const;

    bool overlayVisible = false;
    FrameTimings timings;
    const RenderStats& stats() const { return stats_; }

    TextureStore& textures() { return *textures_; }
    TextShaper& shaper() { return *shaper_; }
    SceneRenderer& sceneRenderer() { return *scene_; }
    UiRenderer& uiRenderer() { return *ui_; }

private:
    GameWindow() = default;
    void DrawOverlay(const SceneDrawList& scene);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool fullscreen_ = false;
    bool software_ = false;
    // The 3D view drawn below the window's size (SceneDrawList::renderScale), then stretched.
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    void DrawScaledScene(const SceneDrawList& scene, float scale);
    std::unique_ptr<TextShaper> shaper_;
    std::unique_ptr<TextureStore> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    RenderStats stats_;
};

// True when a display is present and SDL's video subsystem starts (the window can open).
bool WindowAvailable();

}  // namespace platform
