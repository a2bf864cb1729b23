#pragma once
// SdlInput: translates SDL keyboard, mouse, wheel, text and touch events into the engine's input
// state (engine::Input::state()), and applies the cursor lock the game asks for. The window runner
// hands it every event it polls; F3 and F11 are seen by the runner too (overlay, fullscreen).
#include <SDL.h>

#include <optional>

#include "engine/input/input.h"

namespace platform {

// The engine key for an SDL scancode, or none for keys the game never reads.
std::optional<engine::KeyCode> KeyFromScancode(SDL_Scancode code);

class SdlInput {
public:
    // `windowHeight` in pixels, to turn SDL's top-left mouse coordinates into the engine's
    // bottom-left ones.
    void Handle(const SDL_Event& event, int windowWidth, int windowHeight);
    // A touch event was seen: the desktop has a touch screen in use.
    bool sawTouch() const { return sawTouch_; }

private:
    bool sawTouch_ = false;
};

}  // namespace platform
