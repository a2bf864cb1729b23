/*
 * Turns device events, which can arrive at any moment, into key state that holds still for a whole
 * frame. SetKey and TapKey only record raw state and pending flags; BeginFrame folds these into
 * the held, down and up arrays that the getters read, then clears or re-arms the flags. Readers
 * see no change until BeginFrame runs. Two lookup functions convert between key codes and text
 * names, sharing one table for keys that follow no numeric pattern.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr NamedKey kNames[] = {
    {"UpArrow", KeyCode::UpArrow},       {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow},
    {"RightArrow", KeyCode::RightArrow}, {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
    {"Escape", KeyCode::Escape},         {"Tab", KeyCode::Tab},             {"Backspace", KeyCode::Backspace},
    {"Delete", KeyCode::Delete},         {"LeftShift", KeyCode::LeftShift}, {"RightShift", KeyCode::RightShift},
    {"LeftControl", KeyCode::LeftControl}, {"RightControl", KeyCode::RightControl},
    {"LeftAlt", KeyCode::LeftAlt},       {"RightAlt", KeyCode::RightAlt},   {"Mouse0", KeyCode::Mouse0},
    {"Mouse1", KeyCode::Mouse1},         {"Mouse2", KeyCode::Mouse2},
};

}  // namespace

// One-character names are tried first, so "f" is the letter F and only longer names reach the
// function-key test. Letters and the F prefix ignore case; table names must match exactly. "f12"
// gives n = 12 and F1 + 11 = F12, while "F13" fails the range test and ends at nullopt.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    }
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        bool digits = true;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') digits = false;
            else n = n * 10 + (c - '0');
        }
        if (digits && n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    for (const NamedKey& k : kNames)
        if (k.name == name) return k.key;
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    // Static because the returned view points into these strings and must outlive the call. The
    // offsets rely on KeyCode listing letters and digits in unbroken order: C is A + 2, so the
    // view covers "C".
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
    return "None";
}

void InputState::SetKey(KeyCode key, bool down) {
    size_t i = Index(key);
    // Repeated reports of the same state stop here, so keyboard auto-repeat sets no new press
    // edge. A negative code becomes a huge index in the cast and is rejected too.
    if (i == 0 || i >= kCount || raw_[i] == down) return;
    raw_[i] = down;
    if (down) pressedSinceFrame_[i] = true;
    else releasedSinceFrame_[i] = true;
}

void InputState::TapKey(KeyCode key) {
    size_t i = Index(key);
    if (i == 0 || i >= kCount) return;
    tapPending_[i] = true;
}

void InputState::ReleaseAll() {
    // Going through SetKey queues a release only for keys that were down; pending taps stay
    // pending.
    for (size_t i = 1; i < kCount; ++i) SetKey(static_cast<KeyCode>(i), false);
}

void InputState::BeginFrame() {
    for (size_t i = 1; i < kCount; ++i) {
        bool was = held_[i];
        bool pressed = pressedSinceFrame_[i];
        bool released = releasedSinceFrame_[i];
        if (tapPending_[i]) {
            // A tap reads as held and down this frame; its release becomes the next frame's edge.
            tapPending_[i] = false;
            downThisFrame_[i] = !was;
            upThisFrame_[i] = false;
            held_[i] = true;
            pressedSinceFrame_[i] = false;
            // If the device itself holds the key, raw_ is true and no release is queued: the tap
            // merges into the hold.
            releasedSinceFrame_[i] = !raw_[i];
            continue;
        }
        held_[i] = raw_[i];
        // A press released before the frame saw it still counts as one press: down now, up next frame.
        if (pressed && !raw_[i] && !was) {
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
    // Slot 0 is None, which is never set, so the scan starts at 1. Mouse buttons count as keys
    // here.
    return std::any_of(held_.begin() + 1, held_.end(), [](bool b) { return b; });
}

bool InputState::anyKeyDown() const {
    return std::any_of(downThisFrame_.begin() + 1, downThisFrame_.end(), [](bool b) { return b; });
}

InputState& Input::state() {
    static InputState s;
    return s;
}

}  // namespace engine
