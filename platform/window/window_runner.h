#pragma once
// The windowed run of the game, called by main when a display is present: opens the window, then
// each frame polls SDL (input into engine::Input::state(), F11 fullscreen, F3 developer overlay),
// ticks the engine, draws what the frame source lists and presents, pacing frames by vsync and the
// engine's targetFrameRate. Quits on the window's close button, Application::Quit, SIGINT or
// SIGTERM, always flushing the save first.
//
// With a screenshot path it steps a fixed 1/60 s per frame (so the picture does not depend on the
// machine's speed), writes frame `screenshotFrame` as PNG and quits.
#include <functional>

#include "engine/core/engine.h"
#include "platform/window/game_window.h"

namespace platform {

// Fills the frame's draw lists; `seconds` is the engine's unscaled time.
using FrameSource =
    std::function<void(GameWindow& window, float seconds, SceneDrawList& scene, UiDrawList& ui)>;

// Exit codes: 0 after a normal quit, 1 when the window could not open, 2 when the screenshot could
// not be written.
int RunWindowed(engine::Engine& engine, const WindowOptions& options);
int RunWindowed(engine::Engine& engine, const WindowOptions& options, const FrameSource& source);

}  // namespace platform

// main speaks the engine's namespace, as it does for the headless runner.
namespace engine {
using platform::RunWindowed;
using platform::WindowAvailable;
using platform::WindowOptions;
}  // namespace engine
