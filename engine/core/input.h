#pragma once
// Input: the keyboard, mouse, touch and text state game code reads (Input::GetKey, Input::GetAxis,
// Input::GetTouch...). One state, filled by whoever owns the devices this run: the window backend, the
// headless script or a test. Edges (down/up this frame), touch phases, mouse motion and typed text are
// settled when the frame begins (Engine::Tick calls BeginFrame), so an event that lands between two
// frames is seen by exactly one frame: a key pressed and released between two frames still reads as
// GetKeyDown in one frame and GetKeyUp in the next, and a finger that touches and lifts between two
// frames reads Began in one frame and Ended in the next.
//
// The core owns the input state (it lives in engine/core, not above it) because settling it is the
// first step of every frame: Engine::Tick calls BeginFrame before any module or behaviour runs, so
// every reader in a frame sees the same edges. Nothing here reaches up into UI or platform code.
//
// Coordinates: screen pixels, origin at the bottom-left corner, y growing upward (the same space as
// Camera screen points and UI screen rects).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,
    Count
};

// "E", "Space", "LeftArrow", "F3", "1"... as the headless script and logs spell them.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as this frame sees it.
struct Touch {
    int fingerId = 0;             // stable while the finger stays down; reused by the device later
    Vector2 position{0.0f};       // pixels
    Vector2 deltaPosition{0.0f};  // pixels moved since the previous frame
    Vector2 startPosition{0.0f};  // where the finger went down
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class CursorLockMode { None, Locked, Confined };

class InputState {
public:
    // ---- raw device events: backends call these any time during a frame ----
    void SetKey(KeyCode key, bool down);
    // A press and release that both land before the next frame (a script's "tap").
    void TapKey(KeyCode key);
    void ReleaseAll();

    // Mouse buttons 0 (left), 1 (right), 2 (middle); they are the keys Mouse0..Mouse2 too.
    void SetMouseButton(int button, bool down);
    void TapMouseButton(int button);
    // Absolute cursor position; the move since the last position counts as mouse motion.
    void SetMousePosition(const Vector2& pixels);
    // Relative motion without a cursor move (a locked cursor reports only this).
    void AddMouseMotion(const Vector2& deltaPixels);
    void AddMouseWheel(const Vector2& delta);

    void TouchDown(int fingerId, const Vector2& pixels);
    void TouchMove(int fingerId, const Vector2& pixels);
    void TouchUp(int fingerId, const Vector2& pixels);
    void TouchCancel(int fingerId);

    // Typed text as UTF-8. Invalid UTF-8 is refused whole (false, and a log line). Control
    // characters are dropped except '\b' (erase one character) and '\n' (end of line; "\r" becomes
    // "\n"). Pressing Backspace or Return through SetKey/TapKey adds '\b' / '\n' by itself, so a
    // backend sends only the key repeats of those two as text.
    bool AddText(std::string_view utf8);

    // ---- the frame ----
    // Called by the engine when a frame begins; `unscaledDeltaSeconds` drives the smoothed axes.
    void BeginFrame(float unscaledDeltaSeconds);
    void BeginFrame();  // takes the delta from the current engine (0 without one)
    // Forgets every device and setting (tests start from here).
    void Reset();

    // ---- keys ----
    bool GetKey(KeyCode key) const { return ValidKey(key) && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return ValidKey(key) && downThisFrame_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return ValidKey(key) && upThisFrame_[Index(key)]; }
    bool anyKey() const;
    bool anyKeyDown() const;

    // ---- mouse ----
    bool GetMouseButton(int button) const { return GetKey(MouseKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseKey(button)); }
    const Vector2& mousePosition() const { return mousePosition_; }
    // Pixels the mouse moved during the last frame.
    const Vector2& mouseDelta() const { return mouseDelta_; }
    const Vector2& mouseScrollDelta() const { return scrollDelta_; }

    // ---- axes ----
    // "Horizontal" (A/D, Left/Right arrows) and "Vertical" (S/W, Down/Up arrows) move toward the held
    // direction at `axisSensitivity` per second and back to 0 at `axisGravity` per second, snapping
    // through 0 when the direction reverses. "Mouse X"/"Mouse Y" are the frame's mouse motion times
    // `mouseSensitivity`; "Mouse ScrollWheel" the wheel's y times 0.1. An unknown name reads 0 (logged
    // once).
    float GetAxis(std::string_view name) const;
    // The same without smoothing: -1, 0 or 1 for the key axes.
    float GetAxisRaw(std::string_view name) const;
    float axisSensitivity = 3.0f;   // units per second
    float axisGravity = 3.0f;       // units per second
    float mouseSensitivity = 0.1f;  // axis units per pixel

    // ---- touches ----
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The index-th touch of this frame, in the order the fingers went down; out of range gives an
    // Ended touch with finger id -1 (and a log line).
    const Touch& GetTouch(int index) const;
    // The touch of a finger this frame, or null when that finger is not on the screen.
    const Touch* FindTouch(int fingerId) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // Touch controls instead of the mouse and keyboard (the mobile layout of the game).
    bool touchMode() const { return touchMode_; }
    void SetTouchMode(bool on) { touchMode_ = on; }

    // ---- cursor (the window backend applies these) ----
    CursorLockMode cursorLockState() const { return lockState_; }
    void SetCursorLockState(CursorLockMode mode) { lockState_ = mode; }
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }

    // ---- text ----
    // Text typed since the previous frame (UTF-8, with '\b' and '\n' as described at AddText).
    const std::string& inputString() const { return inputString_; }

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static bool ValidKey(KeyCode k) {
        return static_cast<int>(k) > 0 && static_cast<int>(k) < static_cast<int>(KeyCode::Count);
    }
    static KeyCode MouseKey(int button);
    void AdvanceKeys();
    void AdvanceTouches();
    void AdvanceAxes(float dt);
    float RawKeyAxis(int axis) const;

    static constexpr size_t kCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, kCount> raw_{};
    std::array<bool, kCount> pressedSinceFrame_{};
    std::array<bool, kCount> releasedSinceFrame_{};
    std::array<bool, kCount> held_{};
    std::array<bool, kCount> downThisFrame_{};
    std::array<bool, kCount> upThisFrame_{};
    std::array<bool, kCount> tapPending_{};

    Vector2 mousePosition_{0.0f};
    bool mousePositionKnown_ = false;
    Vector2 pendingMotion_{0.0f}, mouseDelta_{0.0f};
    Vector2 pendingScroll_{0.0f}, scrollDelta_{0.0f};

    // A finger as the device reports it, between frames.
    struct Finger {
        int id = 0;
        Vector2 position{0.0f};
        Vector2 start{0.0f};
        Vector2 lastFramePosition{0.0f};
        bool seen = false;    // some frame has reported it (Began went out)
        bool lifted = false;  // the device lifted it; Ended goes out at the next frame
        bool canceled = false;
        bool reported = false;  // Ended/Canceled went out; the record goes at the next frame
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    bool touchMode_ = false;

    std::array<float, 2> axisValue_{};  // Horizontal, Vertical

    CursorLockMode lockState_ = CursorLockMode::None;
    bool cursorVisible_ = true;

    std::string pendingText_, inputString_;
};

// The process-wide input state and the static face game code reads.
struct Input {
    static InputState& state();
    static bool GetKey(KeyCode key) { return state().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
    static bool anyKey() { return state().anyKey(); }
    static bool anyKeyDown() { return state().anyKeyDown(); }
    static bool GetMouseButton(int button) { return state().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return state().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return state().GetMouseButtonUp(button); }
    static Vector2 mousePosition() { return state().mousePosition(); }
    static Vector2 mouseScrollDelta() { return state().mouseScrollDelta(); }
    static float GetAxis(std::string_view name) { return state().GetAxis(name); }
    static float GetAxisRaw(std::string_view name) { return state().GetAxisRaw(name); }
    static int touchCount() { return state().touchCount(); }
    static const Touch& GetTouch(int index) { return state().GetTouch(index); }
    static const Touch* FindTouch(int fingerId) { return state().FindTouch(fingerId); }
    static bool touchMode() { return state().touchMode(); }
    static const std::string& inputString() { return state().inputString(); }
};

// The pointer cursor as game code asks for it; the window backend shows, hides and grabs it.
struct Cursor {
    static CursorLockMode lockState() { return Input::state().cursorLockState(); }
    static void SetLockState(CursorLockMode mode) { Input::state().SetCursorLockState(mode); }
    static bool visible() { return Input::state().cursorVisible(); }
    static void SetVisible(bool v) { Input::state().SetCursorVisible(v); }
};

// UTF-8 helpers shared by input and text fields.
namespace utf8 {
// True when `s` is well-formed UTF-8 (no overlongs, no surrogates, nothing above U+10FFFF).
bool Valid(std::string_view s);
// Code points in a valid string.
int Length(std::string_view s);
// UTF-16 code units the string would take (characters above U+FFFF count twice).
int Utf16Length(std::string_view s);
// Byte offset of the start of the last code point (0 for an empty string).
size_t LastCharStart(std::string_view s);
// The first `count` code points.
std::string_view Prefix(std::string_view s, int count);
// `s` with every byte that is not part of a well-formed character replaced by U+FFFD.
std::string Sanitized(std::string_view s);
}  // namespace utf8

}  // namespace engine
