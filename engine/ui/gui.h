#pragma once
// The immediate-mode GUI: what behaviours draw from their OnGUI callback, frame by frame. A call adds
// an item to this frame's list; the window backend draws the list over the canvases and it empties
// when the next frame starts drawing. GUI rectangles use the immediate-mode convention: pixels from
// the top-left corner of the screen, y growing downward.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

struct GUIStyle {
    int fontSize = 12;  // pixels
    FontStyle fontStyle = FontStyle::Normal;
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    FontRole font = FontRole::Normal;
};

struct GuiLabel {
    Rect rect;        // as given: top-left origin, y down
    Rect screenRect;  // the same in screen space: bottom-left origin, y up
    std::string text;
    GUIStyle style;
    Color color;  // style colour times GUI::color
};

struct GUI {
    // Multiplies every label's colour; set it before the calls it should affect.
    static inline Color color = Color::white();
    static void Label(const Rect& position, std::string_view text);
    static void Label(const Rect& position, std::string_view text, const GUIStyle& style);
    // The labels drawn in the current frame's OnGUI pass.
    static const std::vector<GuiLabel>& drawList();
};

}  // namespace engine
