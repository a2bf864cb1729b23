/*
 * Feeds SDL events into the shared engine::Input::state() and carries the game's cursor wishes
 * back to SDL. Handle picks the state call by event type, after scaling mouse and finger positions
 * to drawable pixels and flipping y to a bottom-left origin. ApplyCursor sets relative_, and
 * Handle reads it to choose between motion deltas and absolute positions, so the two must stay in
 * step with SDL's real mouse mode. Fingers keep a small slot number in fingers_ from touch down
 * until they lift or the window loses focus.
 */
#include "platform/window/sdl_input.h"

#include <string>

#include "platform/window/engine_bridge.h"

namespace platform {

using engine::KeyCode;

// Scancodes name physical key positions, so the result doesn't depend on the keyboard layout. The
// ranges map by offset, which needs both enums to run in the same order without gaps:
// SDL_SCANCODE_C lies 2 after SDL_SCANCODE_A and so gives KeyCode::A + 2.
std::optional<KeyCode> KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    // SDL runs 1..9 then 0; the engine runs 0..9.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code == SDL_SCANCODE_0) return KeyCode::Alpha0;
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        // Both Enter keys give one engine key, so the game can't tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

SdlInput::SdlInput(SDL_Window* window, bool touchOverlay) : window_(window), touchOverlay_(touchOverlay) {
    // With the overlay on a desktop, SDL turns the mouse into a finger as well.
    if (touchOverlay) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    if (touchOverlay) engine::Input::state().SetTouchMode(true);
    // A desktop mouse reports whole pixels: at half an axis unit per pixel the walking look's default
    // sensitivity (0.2) turns the view about a tenth of a degree per pixel.
    engine::Input::state().mouseSensitivity = 0.5f;
}

// On a high-density display the drawable is larger than the window: 800 points shown on 1600
// pixels gives 2. A window with no width gives 1 instead of a division by zero.
float SdlInput::ScaleX() const {
    int w = 1, dw = 1, h = 1, dh = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
}

float SdlInput::ScaleY() const {
    int w = 1, dw = 1, h = 1, dh = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    return h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
}

// Only a touch down passes `create`. A move or lift of an unknown finger gets -1, which Handle
// drops.
int SdlInput::FingerSlot(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest id no finger holds now, the way phones number their touches.
    int slot = 0;
    // Tries 0, 1, 2 and so on until no held finger has the number. With 0 and 1 held, lifting 0
    // makes the next finger 0 again, while the other keeps 1.
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (const auto& [k, v] : fingers_) taken = taken || v == slot;
        if (!taken) break;
    }
    fingers_[id] = slot;
    return slot;
}

// Relative mode and visibility go to SDL only when they differ from the last value applied, which
// relative_ and cursorShown_ remember. Changing either behind this method's back would leave the
// cached value stale and the next change unsent.
void SdlInput::ApplyCursor() {
    const engine::InputState& in = engine::Input::state();
    // Touch mode overrides the lock: fingers need absolute positions, which relative mode would
    // take away.
    bool wantRelative = in.cursorLockState() == engine::CursorLockMode::Locked && !in.touchMode();
    if (wantRelative != relative_) {
        SDL_SetRelativeMouseMode(wantRelative ? SDL_TRUE : SDL_FALSE);
        relative_ = wantRelative;
    }
    // A locked cursor counts as hidden whatever the game asks, and shows again by itself once the
    // lock ends.
    bool wantShown = in.cursorVisible() && !wantRelative;
    if (wantShown != cursorShown_) {
        SDL_ShowCursor(wantShown ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = wantShown;
    }
    SDL_SetWindowGrab(window_,
                      in.cursorLockState() == engine::CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
}

void SdlInput::Handle(const SDL_Event& e) {
    engine::InputState& in = engine::Input::state();
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const float height = static_cast<float>(dh);
    (void)height;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats never reach SetKey, so a held key counts as one press.
            if (e.key.repeat) {
                // Held Backspace and Return repeat as text (their first press adds itself).
                if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)
                    in.AddText("\b");
                if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_RETURN) in.AddText("\n");
                break;
            }
            if (auto k = KeyFromScancode(e.key.keysym.scancode)) in.SetKey(*k, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events carry them instead.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
            if (b < 0) break;
            // In relative mode the event's position has no meaning for the game, so the last known
            // position stays. Otherwise the position is set before the button, so the click is
            // seen where it happened.
            if (!relative_)
                in.SetMousePosition({static_cast<float>(e.button.x) * ScaleX(),
                                     height - static_cast<float>(e.button.y) * ScaleY()});
            in.SetMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (relative_) {
                // SDL's y grows downward and the engine's upward, hence the minus sign: moving the
                // mouse up gives a positive y.
                in.AddMouseMotion({static_cast<float>(e.motion.xrel) * ScaleX(),
                                   -static_cast<float>(e.motion.yrel) * ScaleY()});
            } else {
                // Scale first, then flip: with 600 points on 1200 pixels, y = 100 becomes 1200 -
                // 200 = 1000.
                in.SetMousePosition({static_cast<float>(e.motion.x) * ScaleX(),
                                     height - static_cast<float>(e.motion.y) * ScaleY()});
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its values with the opposite sign; multiplying by -1 brings
            // both kinds to one convention.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            in.AddMouseWheel({dir * static_cast<float>(e.wheel.x), dir * static_cast<float>(e.wheel.y)});
            break;
        }
        case SDL_TEXTINPUT:
            in.AddText(e.text.text);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger from a real touch screen (not the overlay's mouse) puts the game in touch mode.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !sawTouch_) {
                sawTouch_ = true;
                in.SetTouchMode(true);
            }
            // Finger coordinates are fractions of the window from 0 to 1, so they are multiplied
            // by the drawable size and need no ScaleX or ScaleY. On a drawable 1200 pixels high, y
            // = 0.25 becomes 900.
            engine::Vector2 p{e.tfinger.x * static_cast<float>(dw), height - e.tfinger.y * height};
            int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                in.TouchDown(slot, p);
            } else if (e.type == SDL_FINGERMOTION) {
                in.TouchMove(slot, p);
            } else {
                in.TouchUp(slot, p);
                // Erased only after TouchUp has used the slot; from here on the number is free for
                // the next finger.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys held while the window loses focus would otherwise stay down forever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Clearing the map after the cancels means a finger still resting on the screen is
                // ignored until it is put down again.
                in.ReleaseAll();
                for (const auto& [id, slot] : fingers_) in.TouchCancel(slot);
                fingers_.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
