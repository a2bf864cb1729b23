#pragma once
// Input: the keyboard state game code reads (Input::GetKey...). One state, filled by whoever owns the
// devices this run: the window backend, the headless script or a test. Edges (down/up this frame) are
// computed when the frame begins, so a key pressed and released between two frames still reads as
// GetKeyDown in one frame and GetKeyUp in the next.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0, Mouse1, Mouse2,
    Count
};

// "E", "Space", "LeftArrow", "F3", "1"... as the headless script and logs spell them.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

class InputState {
public:
    // Raw device state: call from backends any time during a frame.
    void SetKey(KeyCode key, bool down);
    // A press and release that both land before the next frame (a script's "tap").
    void TapKey(KeyCode key);
    void ReleaseAll();

    // Called by the engine when a frame begins.
    void BeginFrame();

    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return downThisFrame_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return upThisFrame_[Index(key)]; }
    bool anyKey() const;
    bool anyKeyDown() const;

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static constexpr size_t kCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kCount> raw_{};
    std::array<bool, kCount> pressedSinceFrame_{};
    std::array<bool, kCount> releasedSinceFrame_{};
    std::array<bool, kCount> held_{};
    std::array<bool, kCount> downThisFrame_{};
    std::array<bool, kCount> upThisFrame_{};
    std::array<bool, kCount> tapPending_{};
};

// The process-wide input state and the static face game code reads.
struct Input {
    static InputState& state();
    static bool GetKey(KeyCode key) { return state().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
    static bool anyKey() { return state().anyKey(); }
    static bool anyKeyDown() { return state().anyKeyDown(); }
};

}  // namespace engine
