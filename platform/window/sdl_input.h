#pragma once
// SdlInput: translates SDL keyboard, mouse, wheel, text and touch events into the engine's input
// state (engine::Input::state()), and applies the cursor lock and visibility the game asks for
// (relative mouse mode while locked). The window runner hands it every event it polls; F3 and F11
// are seen by the runner too (overlay, fullscreen).
//
// Coordinates go out as the engine wants them: drawable pixels from the bottom-left corner.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/input.h"

namespace platform {

// The engine key for an SDL scancode, or none for keys the game never reads.
std::optional<engine::KeyCode> KeyFromScancode(SDL_Scancode code);

class SdlInput {
public:
    // `touchOverlay`: touch controls on a desktop, the mouse standing in for a finger.
    SdlInput(SDL_Window* window, bool touchOverlay);

    void Handle(const SDL_Event& event);
    // Once a frame, before polling: follows the game's cursor lock and visibility.
    void ApplyCursor();
    // A real touch screen was used (touch mode then stays on).
    bool sawTouch() const { return sawTouch_; }

private:
    // Window points to drawable pixels, bottom-left origin.
    float ScaleX() const;
    float ScaleY() const;
    int FingerSlot(SDL_FingerID id, bool create);

    SDL_Window* window_;
    bool touchOverlay_;
    bool sawTouch_ = false;
    bool relative_ = false;
    bool cursorShown_ = true;
    std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids to small stable ones
};

}  // namespace platform
