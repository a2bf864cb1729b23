/*
 * Opens an SDL window with an OpenGL context, draws a frame's draw lists into its back buffer and
 * reads that picture back. Open builds the object in steps, and the renderers borrow the texture
 * store and the shaper, so construction order and teardown order mirror each other. A frame runs
 * Draw, then optionally ReadScreen, then Present, all with the window's context current. The
 * cached drawable size sets the viewport, the scaled scene buffer and the screenshot size, so
 * RefreshSize has to follow a change of window size. Draw resets the statistics, the renderers are
 * handed them in turn, and the overlay prints a copy.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/debug.h"
#include "platform/window/gl_util.h"

namespace platform {

namespace {

// A variable that is set but empty counts as absent, so DISPLAY="" alone gives false.
bool DisplayPresent() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// SDL's video subsystem is reference-counted: each window adds one and removes one. The first start
// also keeps one reference until the process ends, so the display connection and the GL driver are
// opened once per process, not once per window (and the driver's own allocations are still
// attributed to it when the leak checker looks at exit).
bool StartVideo() {
    // Checked before SDL is touched, so a machine with neither variable set fails here without SDL
    // recording an error. On success the caller owes one SDL_QuitSubSystem.
    if (!DisplayPresent()) return false;
    // Hints go in before the start because SDL reads this one while it initialises.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the runner handles SIGINT/SIGTERM itself
    // "0" keeps SDL from asking an X11 window manager to switch compositing off for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // A static initialiser runs on the first pass only. After the first start the count is 2, so
    // closing that window leaves 1 and SDL keeps video running; a second window goes from 1 to 2
    // and back.
    static bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)kept;
    return true;
}

// Takes doubles only, so counts are printed with %.0f, never %d. Arguments the format does not use
// are ignored, and text beyond 127 characters is cut off.
std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
    char buf[128];
    std::snprintf(buf, sizeof(buf), fmt, a, b, c);
    return buf;
}

}  // namespace

// Starts video and gives the reference straight back. No window or context is created, so Open can
// still fail after this returns true.
bool WindowAvailable() {
    if (!StartVideo()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options) {
    if (!StartVideo()) {
        // With a display variable set, the failure came from SDL and its error text explains it.
        // Without one SDL was never started, so the message names the variable instead.
        engine::Debug::Log(std::string("No display for a window: ") +
                           (DisplayPresent() ? SDL_GetError() : "DISPLAY not set"));
        return nullptr;
    }
    // SDL chooses the window's pixel format from these attributes when the window is created, so
    // they must be set before SDL_CreateWindow; later changes would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    std::unique_ptr<GameWindow> w(new GameWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Each side is at least 64, so a request for 0 x 720 opens as 64 x 720. On high-DPI screens
    // the drawable can have more pixels than this, which is why RefreshSize asks for it
    // separately.
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(64, options.width), std::max(64, options.height), flags);
    if (!w->window_) {
        engine::Debug::Log(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        engine::Debug::Log(std::string("No OpenGL 3.3 core context: ") + SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync first (a late frame tears instead of waiting a whole refresh), then plain.
    if (options.vsync) {
        // SDL returns non-zero when the driver has no adaptive vsync (-1), and interval 1 is then
        // requested.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    // epoxy packs the version as major * 10 + minor, so 33 means 3.3 and 4.6 would give 46. It
    // asks the current context, so this has to come after SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        engine::Debug::Log("OpenGL 3.3 is not available; no window");
        return nullptr;
    }
    w->RefreshSize();
    // From here on GL objects are created, which needs the current context. The store and the
    // shaper come first because the renderers' constructors take references to them.
    w->shaper_ = std::make_unique<TextShaper>(HAULIER_FONT_DIR);
    w->textures_ = std::make_unique<TextureStore>();
    w->scene_ = std::make_unique<SceneRenderer>(*w->textures_);
    w->ui_ = std::make_unique<UiRenderer>(*w->textures_, *w->shaper_);
    if (!w->scene_->ok() || !w->ui_->ok()) {
        engine::Debug::Log("The renderer's shaders did not build; no window");
        return nullptr;
    }
    // The driver's name is matched by substring, since it usually carries more detail, such as the
    // LLVM version after "llvmpipe".
    const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(name) != std::string::npos) w->software_ = true;
    engine::Debug::Log("Window open: " + renderer + ", OpenGL " +
                       reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

// Also runs for a window that Open gave up on halfway, so the context, window and framebuffer are
// each tested before use.
GameWindow::~GameWindow() {
    // GL deletes act on the current context; with another window's context current, they would hit
    // that window's objects.
    if (context_) SDL_GL_MakeCurrent(window_, context_);
    // GL objects go before their context.
    if (sceneFbo_ != 0) {
        glDeleteFramebuffers(1, &sceneFbo_);
        glDeleteRenderbuffers(1, &sceneColor_);
        glDeleteRenderbuffers(1, &sceneDepth_);
    }
    // The renderers go before the texture store and the shaper they were built with.
    ui_.reset();
    scene_.reset();
    textures_.reset();
    shaper_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL reports a rate of 0 when the display does not specify one, so that case falls back to 60 as
// a failed query does.
int GameWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void GameWindow::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

void GameWindow::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    // Desktop fullscreen keeps the display's current mode and fits the window to it, so the
    // drawable size is read again afterwards.
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RefreshSize();
}

void GameWindow::Draw(const SceneDrawList& scene, const UiDrawList& ui) {
    stats_.Reset();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // glClear obeys the scissor box and the depth mask. State left by the previous frame's drawing
    // could otherwise leave part of the picture or the old depth in place.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // NaN or infinity becomes 1 before the clamp, because std::clamp would pass NaN through. A
    // scale of 0.1 becomes 0.25, and 2 becomes 1.
    const float scale = std::clamp(std::isfinite(scene.renderScale) ? scene.renderScale : 1.0f, 0.25f, 1.0f);
    if (scale < 0.999f)
        DrawScaledScene(scene, scale);
    else
        scene_->Render(scene, width_, height_, stats_);
    // The UI is drawn after any stretching and at the full drawable size, so text stays sharp at a
    // low scene scale.
    ui_->Render(ui, width_, height_, stats_);
    if (overlayVisible) DrawOverlay(scene);
}

void GameWindow::DrawScaledScene(const SceneDrawList& scene, float scale) {
    // A 1280 x 720 window at scale 0.5 renders at 640 x 360. The minimum of 1 keeps a tiny or
    // zero-sized window from asking for empty storage.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    if (sceneFbo_ == 0) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenRenderbuffers(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    // Storage is reallocated only when the rounded size changes, through a window resize or a new
    // scale; other frames reuse it.
    if (w != sceneWidth_ || h != sceneHeight_) {
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        sceneWidth_ = w;
        sceneHeight_ = h;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    // The fallback draws straight to the window, whose colour and depth Draw has already cleared.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Debug::LogOnce("window.renderScale", engine::LogLevel::Warning,
                               "The scaled 3D view has no usable framebuffer; drawing at full size");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        scene_->Render(scene, width_, height_, stats_);
        return;
    }
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_->Render(scene, w, h, stats_, sceneFbo_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Linear filtering is allowed here because only colour is copied; GL rejects it for a blit
    // that includes depth or stencil.
    glBlitFramebuffer(0, 0, w, h, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    CheckGl("GameWindow::DrawScaledScene");
}

void GameWindow::DrawOverlay(const SceneDrawList& scene) {
    // The physics shapes, seen by the first camera drawing to the screen.
    for (const CameraView& c : scene.cameras) {
        // A non-zero target means the camera draws into a texture, not the window.
        if (c.target != 0) continue;
        // The camera's viewport is in fractions of the window. With x 0.5, width 0.5 and height 1
        // at 1280 x 720, it starts at pixel 640 and is 640 x 720, an aspect of about 0.89.
        glViewport(static_cast<int>(c.viewport.x * static_cast<float>(width_)),
                   static_cast<int>(c.viewport.y * static_cast<float>(height_)),
                   static_cast<int>(c.viewport.width * static_cast<float>(width_)),
                   static_cast<int>(c.viewport.height * static_cast<float>(height_)));
        float aspect = (c.viewport.width * static_cast<float>(width_)) /
                       std::max(1.0f, c.viewport.height * static_cast<float>(height_));
        scene_->DrawDebugLines(scene.debugLines, c, aspect, stats_);
        glViewport(0, 0, width_, height_);
        break;
    }
    // Copied before the panel is rendered, so the printed figures leave out the panel's own UI
    // pass.
    RenderStats before = stats_;
    UiDrawList overlay;
    UiCanvas& canvas = overlay.canvases.emplace_back();
    canvas.sortOrder = 1 << 30;
    UiImage panel;
    panel.rect = {8, 8, 330, 112};
    panel.color = {0, 0, 0, 0.6f};
    canvas.Image(panel);
    auto line = [&](float y, std::string s) {
        UiText t;
        t.rect = {16, y, 320, 22};
        t.text = std::move(s);
        t.size = 15;
        t.wrap = false;
        t.color = {0.85f, 1.0f, 0.85f, 1};
        canvas.Text(std::move(t));
    };
    // 16.67 ms gives about 60 fps; a frame time of 0, as before the first measurement, shows 0
    // instead of dividing by zero.
    float fps = timings.frameMs > 0 ? 1000.0f / timings.frameMs : 0;
    line(14, Format("frame %.2f ms  (%.0f fps)", timings.frameMs, fps));
    line(36, Format("tick %.2f ms   render cpu %.2f ms", timings.tickMs, timings.renderMs));
    line(58, Format("draw calls %.0f   cameras %.0f", before.drawCalls, before.camerasDrawn));
    line(80, Format("meshes %.0f drawn, %.0f culled   lines %.0f", before.meshesDrawn, before.meshesCulled,
                    static_cast<double>(scene.debugLines.size())));
    ui_->Render(overlay, width_, height_, stats_);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

// Has to run before Present, since the back buffer's contents are undefined after a swap.
RgbaImage GameWindow::ReadScreen() const {
    RgbaImage img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    CheckGl("ReadScreen");
    size_t row = static_cast<size_t>(width_) * 4;
    // GL returns the bottom row first, so rows are swapped in pairs from the outside in. With
    // height 5, rows 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(img.pixels.begin() + static_cast<long>(static_cast<size_t>(y) * row),
                         img.pixels.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
                         img.pixels.begin() + static_cast<long>(static_cast<size_t>(height_ - 1 - y) * row));
    // The window has no use for alpha; a PNG viewer should not show the picture see-through.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

}  // namespace platform
