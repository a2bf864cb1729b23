/*
 * Collects device events as they arrive and turns them into input state that holds still for one
 * frame. The setters for keys, touches, motion, wheel and text mostly write pending data, and
 * BeginFrame publishes it once per frame as held keys, edges, touches, axes, deltas and typed
 * text. Presses and touches shorter than a frame are stretched over two frames so that game code
 * still sees them. Keys advance before axes because the axes sample the keys. The UTF-8 helpers at
 * the end check typed text and measure or cut strings.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

// Serves both directions, KeyFromName and KeyName. Names here match exactly, including case;
// letters, digits and function keys are computed from their enum ranges instead.
constexpr NamedKey kNames[] = {
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"Space", KeyCode::Space},
    {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},
    {"Tab", KeyCode::Tab},
    {"Backspace", KeyCode::Backspace},
    {"Delete", KeyCode::Delete},
    {"LeftShift", KeyCode::LeftShift},
    {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl},
    {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},
    {"RightAlt", KeyCode::RightAlt},
    {"Mouse0", KeyCode::Mouse0},
    {"Mouse1", KeyCode::Mouse1},
    {"Mouse2", KeyCode::Mouse2},
};

}  // namespace

// Tries single characters, function keys, "Alpha" plus a digit, and then the table. The arithmetic
// needs letters, digits and F1 to F12 to be contiguous in KeyCode: "c" becomes 'C' and gives A +
// 2.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        // toupper is undefined for negative values, which a plain char can hold, hence the
        // unsigned cast.
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    // The length test leaves a lone "F" to the letter branch above.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        bool digits = true;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                digits = false;
            else
                n = n * 10 + (c - '0');
        }
        // "F5" gives n = 5 and so F1 + 4. "F0" and "F13" fail the range test, match nothing below
        // and end as nullopt.
        if (digits && n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    for (const NamedKey& k : kNames)
        if (k.name == name) return k.key;
    return std::nullopt;
}

// The views point into static storage, so they outlive the call. A digit key reads as "7", not
// "Alpha7"; KeyFromName accepts both.
std::string_view KeyName(KeyCode key) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string digits = "0123456789";
    int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string_view(letters).substr(static_cast<size_t>(k - static_cast<int>(KeyCode::A)), 1);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string_view(digits).substr(static_cast<size_t>(k - static_cast<int>(KeyCode::Alpha0)), 1);
    static const char* fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return fkeys[k - static_cast<int>(KeyCode::F1)];
    for (const NamedKey& n : kNames)
        if (n.key == key) return n.name;
    // KeyFromName does not take this word back; it returns nullopt for it.
    return "None";
}

// ---- keys --------------------------------------------------------------------------------------

void InputState::SetKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    size_t i = Index(key);
    // Repeated downs from a held key end here, so they add neither a new edge nor another erase or
    // newline to the text.
    if (raw_[i] == down) return;
    raw_[i] = down;
    if (down) {
        // Kept apart from raw_, which may have flipped back by the time the frame looks.
        pressedSinceFrame_[i] = true;
        // Text fields see erase and end-of-line in the text stream, in order with the typed text.
        if (key == KeyCode::Backspace) pendingText_ += '\b';
        if (key == KeyCode::Return) pendingText_ += '\n';
    } else {
        releasedSinceFrame_[i] = true;
    }
}

void InputState::TapKey(KeyCode key) {
    if (!ValidKey(key)) return;
    // Leaves raw_ alone, as no physical press is involved. Two taps before one frame merge into
    // one press, though each adds its own character to the text.
    tapPending_[Index(key)] = true;
    if (key == KeyCode::Backspace) pendingText_ += '\b';
    if (key == KeyCode::Return) pendingText_ += '\n';
}

void InputState::ReleaseAll() {
    // Going through SetKey records a release for each key that was down. Slot 0 is skipped, as in
    // the other key loops.
    for (size_t i = 1; i < kCount; ++i) SetKey(static_cast<KeyCode>(i), false);
}

KeyCode InputState::MouseKey(int button) {
    if (button < 0 || button > 2) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

void InputState::SetMouseButton(int button, bool down) {
    SetKey(MouseKey(button), down);
}
void InputState::TapMouseButton(int button) {
    TapKey(MouseKey(button));
}

// Works out each key's held, down and up flags from the previous frame's held state, the device
// state and what happened in between, then resets the pending flags for the next frame.
void InputState::AdvanceKeys() {
    for (size_t i = 1; i < kCount; ++i) {
        bool was = held_[i];
        bool pressed = pressedSinceFrame_[i];
        bool released = releasedSinceFrame_[i];
        if (tapPending_[i]) {
            // A tap reads as held and down this frame; its release becomes the next frame's edge.
            tapPending_[i] = false;
            // A tap on a key that is already held is not a new press, so it gives no down edge.
            downThisFrame_[i] = !was;
            upThisFrame_[i] = false;
            held_[i] = true;
            pressedSinceFrame_[i] = false;
            // If the device does not hold the key, the next frame finds it released while `was` is
            // true and reports up. If it does, the key simply stays held.
            releasedSinceFrame_[i] = !raw_[i];
            continue;
        }
        held_[i] = raw_[i];
        // A press released before the frame saw it still counts as one press: down now, up next frame.
        if (pressed && !raw_[i] && !was) {
            // Held for one frame although raw_ is already false. For a press and release between
            // frames 1 and 2, frame 2 reads held and down; frame 3 copies raw_, sees `was` true
            // and reports up.
            held_[i] = true;
            downThisFrame_[i] = true;
            upThisFrame_[i] = false;
            pressedSinceFrame_[i] = false;
            releasedSinceFrame_[i] = true;
            continue;
        }
        downThisFrame_[i] = held_[i] && !was;
        upThisFrame_[i] = !held_[i] && (was || released);
        pressedSinceFrame_[i] = false;
        releasedSinceFrame_[i] = false;
    }
}

bool InputState::anyKey() const {
    // Skips slot 0, which stands for no key. Mouse buttons share this array, so they count as keys
    // here.
    return std::any_of(held_.begin() + 1, held_.end(), [](bool b) { return b; });
}

bool InputState::anyKeyDown() const {
    return std::any_of(downThisFrame_.begin() + 1, downThisFrame_.end(), [](bool b) { return b; });
}

// ---- mouse -------------------------------------------------------------------------------------

void InputState::SetMousePosition(const Vector2& pixels) {
    // The first known position has nothing to be measured from. Without this test, a first event
    // at (400, 300) would add to the motion as if the mouse had travelled there.
    if (mousePositionKnown_) pendingMotion_ += pixels - mousePosition_;
    mousePosition_ = pixels;
    mousePositionKnown_ = true;
}

void InputState::AddMouseMotion(const Vector2& deltaPixels) {
    // Adds to the same sum as SetMousePosition, so one movement must not be reported through both.
    pendingMotion_ += deltaPixels;
}
void InputState::AddMouseWheel(const Vector2& delta) {
    pendingScroll_ += delta;
}

// ---- touches -----------------------------------------------------------------------------------

namespace {
// The finger record a device event for `id` refers to: the newest one that is still down.
template <typename V>
auto* LiveFinger(V& fingers, int id) {
    // A device may reuse an id while the old record still waits to report its end, so the search
    // runs from the newest record back and passes over lifted ones.
    for (auto it = fingers.rbegin(); it != fingers.rend(); ++it)
        if (it->id == id && !it->lifted) return &*it;
    // The cast gives both returns the same pointer type for auto*. front() sits inside decltype
    // and is never evaluated, so an empty list is fine.
    return static_cast<decltype(&fingers.front())>(nullptr);
}
}  // namespace

void InputState::TouchDown(int fingerId, const Vector2& pixels) {
    if (LiveFinger(fingers_, fingerId) != nullptr) {
        // A down for a finger that is already down: the device lost the lift; treat it as a move.
        TouchMove(fingerId, pixels);
        return;
    }
    Finger f;
    f.id = fingerId;
    // All three start equal; `start` then stays fixed while the others follow the finger.
    f.position = f.start = f.lastFramePosition = pixels;
    fingers_.push_back(f);
}

void InputState::TouchMove(int fingerId, const Vector2& pixels) {
    // Several moves between frames collapse into the last position. A move for an unknown or
    // lifted finger is ignored.
    if (Finger* f = LiveFinger(fingers_, fingerId)) f->position = pixels;
}

void InputState::TouchUp(int fingerId, const Vector2& pixels) {
    if (Finger* f = LiveFinger(fingers_, fingerId)) {
        f->position = pixels;
        // The record stays until AdvanceTouches has reported the end; from here on LiveFinger no
        // longer finds it.
        f->lifted = true;
    }
}

void InputState::TouchCancel(int fingerId) {
    if (Finger* f = LiveFinger(fingers_, fingerId)) {
        // A cancel carries no position, so the last known one is reported.
        f->lifted = true;
        f->canceled = true;
    }
}

// Takes each finger from Began through Moved or Stationary to Ended or Canceled, one phase per
// frame. A finger that goes down and up before one frame gives Began there, Ended in the next, and
// is erased in the one after.
void InputState::AdvanceTouches() {
    // Records whose end went out last frame leave now; the rest keep the order they went down in.
    std::erase_if(fingers_, [](const Finger& f) { return f.reported; });
    // References and pointers from GetTouch and FindTouch point into this list, so they must not
    // be kept past the next BeginFrame.
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.startPosition = f.start;
        if (!f.seen) {
            // Its first frame is always Began, even when it already lifted: Ended follows next frame.
            f.seen = true;
            t.phase = TouchPhase::Began;
            t.deltaPosition = Vector2(0.0f);
        } else if (f.lifted) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.deltaPosition = f.position - f.lastFramePosition;
            f.reported = true;
        } else {
            t.deltaPosition = f.position - f.lastFramePosition;
            t.phase = (t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f) ? TouchPhase::Moved
                                                                               : TouchPhase::Stationary;
        }
        // Also set on the Began frame. A finger down at x = 10 that reaches 14 before its first
        // frame reports position 14, start 10 and delta 0, and later deltas count from 14.
        f.lastFramePosition = f.position;
        touches_.push_back(t);
    }
}

const Touch& InputState::GetTouch(int index) const {
    // Out-of-range reads get this record with finger id -1, so the caller still has a valid
    // reference.
    static const Touch none{-1, Vector2(0.0f), Vector2(0.0f), Vector2(0.0f), TouchPhase::Ended, 0};
    if (index < 0 || index >= touchCount()) {
        Debug::LogOnce("Input.GetTouch.range", LogLevel::Warning,
                       "Input.GetTouch: index " + std::to_string(index) + " is outside the " +
                           std::to_string(touchCount()) + " touches of this frame");
        return none;
    }
    return touches_[static_cast<size_t>(index)];
}

const Touch* InputState::FindTouch(int fingerId) const {
    // A finger id the device reused within one frame can appear twice (the old finger ending, the
    // new one beginning); the live one wins.
    const Touch* found = nullptr;
    for (const Touch& t : touches_) {
        if (t.fingerId != fingerId) continue;
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
        // Remembered in case no live touch with this id follows; null is returned only when the id
        // is absent.
        found = &t;
    }
    return found;
}

// ---- axes --------------------------------------------------------------------------------------

float InputState::RawKeyAxis(int axis) const {
    bool neg = axis == 0 ? (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow))
                         : (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow));
    bool pos = axis == 0 ? (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow))
                         : (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow));
    // Opposite keys held together cancel out: 1 - 1 gives 0.
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

void InputState::AdvanceAxes(float dt) {
    for (int axis = 0; axis < 2; ++axis) {
        float target = RawKeyAxis(axis);
        float& v = axisValue_[static_cast<size_t>(axis)];
        if (target != 0.0f) {
            // Reversing snaps through zero, so a strafe from left to right does not coast first.
            if (v != 0.0f && (v > 0.0f) != (target > 0.0f)) v = 0.0f;
            // With a sensitivity of 3 and dt 0.1, a value of 0.5 and a target of -1 first snap to
            // 0 and then move to -0.3. MoveTowards stops at the target, so the value stays within
            // -1 to 1.
            v = Mathf::MoveTowards(v, target, axisSensitivity * dt);
        } else {
            v = Mathf::MoveTowards(v, 0.0f, axisGravity * dt);
        }
    }
}

float InputState::GetAxis(std::string_view name) const {
    constexpr float kDeadZone = 0.001f;
    if (name == "Horizontal" || name == "Vertical") {
        float v = axisValue_[name == "Horizontal" ? 0 : 1];
        // Tiny remainders read as exactly 0, so callers may compare with zero.
        return std::fabs(v) < kDeadZone ? 0.0f : v;
    }
    // Only the two key axes are smoothed; mouse axes and unknown names get the raw answer.
    return GetAxisRaw(name);
}

float InputState::GetAxisRaw(std::string_view name) const {
    if (name == "Horizontal") return RawKeyAxis(0);
    if (name == "Vertical") return RawKeyAxis(1);
    // This is the motion of the whole frame, not a speed, and it is not limited to -1 to 1.
    if (name == "Mouse X") return mouseDelta_.x * mouseSensitivity;
    if (name == "Mouse Y") return mouseDelta_.y * mouseSensitivity;
    if (name == "Mouse ScrollWheel") return scrollDelta_.y * 0.1f;
    // The key contains the axis name, so each unknown name gets its own warning.
    Debug::LogOnce("Input.axis." + std::string(name), LogLevel::Warning,
                   "Input.GetAxis: no axis named '" + std::string(name) + "'");
    return 0.0f;
}

// ---- text --------------------------------------------------------------------------------------

bool InputState::AddText(std::string_view text) {
    // Checked before anything is appended, so a bad chunk is dropped whole. A character split over
    // two calls is rejected too.
    if (!utf8::Valid(text)) {
        Debug::LogOnce("Input.AddText.utf8", LogLevel::Warning,
                       "Input: typed text that is not UTF-8 was ignored");
        return false;
    }
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\r') c = '\n';
        // Drops control characters such as tab, except erase and newline. A carriage return passes
        // because c was rewritten above, and bytes of multi-byte characters are 0x80 or higher.
        if ((u < 0x20 && c != '\b' && c != '\n') || u == 0x7F) continue;
        pendingText_ += c;
    }
    return true;
}

// ---- frame -------------------------------------------------------------------------------------

void InputState::BeginFrame() {
    Engine* e = Engine::current();
    // Without an engine the time step is 0, so the smoothed axes do not ramp.
    BeginFrame(e != nullptr ? e->unscaledDeltaTime() : 0.0f);
}

void InputState::BeginFrame(float unscaledDeltaSeconds) {
    AdvanceKeys();
    AdvanceTouches();
    // A negative step would make MoveTowards move away from its target, so it is raised to 0.
    AdvanceAxes(std::max(0.0f, unscaledDeltaSeconds));
    mouseDelta_ = pendingMotion_;
    pendingMotion_ = Vector2(0.0f);
    scrollDelta_ = pendingScroll_;
    pendingScroll_ = Vector2(0.0f);
    // The swap publishes the collected text and hands last frame's buffer back, which is then
    // cleared for reuse.
    inputString_.swap(pendingText_);
    pendingText_.clear();
}

void InputState::Reset() {
    *this = InputState();
}

InputState& Input::state() {
    // Built on the first call and shared by all callers.
    static InputState s;
    return s;
}

// ---- UTF-8 -------------------------------------------------------------------------------------

namespace utf8 {
namespace {
// Length of the sequence starting at s[i] and its code point; 0 when malformed.
int Decode(std::string_view s, size_t i, uint32_t& cp) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n;
    // The smallest code point that needs this sequence length; the final check uses it to refuse
    // longer encodings than necessary.
    uint32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4, cp = c & 0x07, min = 0x10000;
    } else {
        // A continuation byte cannot start a character, and neither can 0xF8 or above.
        return 0;
    }
    // The sequence would run past the end of the text.
    if (i + static_cast<size_t>(n) > s.size()) return 0;
    for (int k = 1; k < n; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((d & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For C3 A9, cp starts at 3, and (3 << 6) | 0x29
        // gives 0xE9.
        cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses overlong forms, values beyond Unicode and UTF-16 surrogates. C0 80 decodes to 0,
    // which is below its minimum of 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

bool Valid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        uint32_t cp;
        int n = Decode(s, i, cp);
        if (n == 0) return false;
        // n is at least 1 here, so the loop always moves on. Empty text is valid.
        i += static_cast<size_t>(n);
    }
    return true;
}

// Counts code points by skipping continuation bytes, without validating: "é" is two bytes and
// counts as one.
int Length(std::string_view s) {
    int count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

int Utf16Length(std::string_view s) {
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        int n = Decode(s, i, cp);
        if (n == 0) n = 1, cp = 0;  // malformed bytes count as one unit each; callers validate first
        // Code points from 0x10000 up need a surrogate pair in UTF-16, hence two units.
        count += cp >= 0x10000 ? 2 : 1;
        i += static_cast<size_t>(n);
    }
    return count;
}

// Cutting the string at this index removes one whole code point, not just its last byte. Empty
// text gives 0.
size_t LastCharStart(std::string_view s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

std::string_view Prefix(std::string_view s, int count) {
    if (count <= 0) return s.substr(0, 0);
    int seen = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts where the next code point starts, so no character is split. For "aéb" and a
            // count of 2, 'b' starts at byte 3 and the first three bytes are returned. The view
            // still points into s.
            if (seen == count) return s.substr(0, i);
            ++seen;
        }
    }
    return s;
}
std::string Sanitized(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp;
        int n = Decode(s, i, cp);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Steps one byte only, so decoding can pick up again at the next good character. A
            // cut-off sequence therefore yields one replacement for each of its bytes, and the
            // result may be longer than the input.
            i += 1;
        } else {
            out += s.substr(i, static_cast<size_t>(n));
            i += static_cast<size_t>(n);
        }
    }
    return out;
}
}  // namespace utf8

}  // namespace engine
