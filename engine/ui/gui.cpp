/*
 * Gathers the labels drawn during a frame into one static list stamped with the frame number. The
 * first Label call of a new frame clears the old list, and drawList checks the same stamp, so a
 * frame without labels yields an empty list instead of the previous one.
 */
#include "engine/ui/gui.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {
struct GuiFrame {
    int64_t frame = -1;
    std::vector<GuiLabel> labels;
};
GuiFrame& Frame() {
    static GuiFrame f;
    return f;
}
int64_t CurrentFrame() {
    return Engine::current() ? Engine::current()->frameCount() : 0;
}
}  // namespace

void GUI::Label(const Rect& position, std::string_view text) {
    Label(position, text, GUIStyle{});
}

void GUI::Label(const Rect& position, std::string_view text, const GUIStyle& style) {
    GuiFrame& f = Frame();
    if (f.frame != CurrentFrame()) {
        f.labels.clear();
        f.frame = CurrentFrame();
    }
    GuiLabel l;
    l.rect = position;
    // Flips y and moves the origin to the rectangle's bottom edge: on a 1080-pixel-high screen, y
    // = 10 and height 20 give 1050.
    l.screenRect = Rect{position.x, static_cast<float>(Screen::height()) - position.y - position.height,
                        position.width, position.height};
    l.text = utf8::Valid(text) ? std::string(text) : utf8::Sanitized(text);
    l.style = style;
    l.color = style.textColor * color;
    f.labels.push_back(std::move(l));
}

const std::vector<GuiLabel>& GUI::drawList() {
    static const std::vector<GuiLabel> none;
    const GuiFrame& f = Frame();
    return f.frame == CurrentFrame() ? f.labels : none;
}

}  // namespace engine
