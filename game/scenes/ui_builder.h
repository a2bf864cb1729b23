#pragma once
// Building blocks for the greybox scenes' UI: a canvas scaled from 1280x720, panels, labels that show
// a row of the text table, buttons, bars, sliders, toggles and dropdowns. Positions and sizes are in
// canvas units around an anchor point of the parent (0,0 bottom-left .. 1,1 top-right).
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game::ui {

struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position{0.0f, 0.0f};
    engine::Vector2 size{200.0f, 50.0f};
};

inline const engine::Color kPanelColor{0.10f, 0.12f, 0.16f, 0.92f};
inline const engine::Color kButtonColor{0.16f, 0.45f, 0.85f, 1.0f};
inline const engine::Color kTextColor{0.95f, 0.95f, 0.95f, 1.0f};

// Canvas layers, lowest first. A scene's own canvases stay in the scene band. What must sit above all
// of them and take every pointer while it shows, whatever order the scene was built in (a popup, a
// confirmation, a panel with a close button, the sleep screen), is a modal layer; the no-internet
// banner goes over those (play goes on behind it), and the fade over everything, an open dropdown's
// list included (the engine puts those at 30000).
inline constexpr int kSceneSortOrder = 0;
inline constexpr int kModalSortOrder = 500;
inline constexpr int kBannerSortOrder = 900;
inline constexpr int kFadeSortOrder = 32000;

engine::GameObject* Canvas(const std::string& name, int sortingOrder = kSceneSortOrder);
// A modal layer: its own canvas in the modal band holding a full-screen blocker named `name`, which
// catches every pointer that misses the layer's content. Build the content under the returned
// blocker and show or hide the blocker; it starts hidden. `dim` tints the scene behind it.
engine::GameObject* Modal(const std::string& name, engine::Color dim = {0.0f, 0.0f, 0.0f, 0.45f});
// A rectangle filling its parent, with a colour (alpha 0 for an invisible container).
engine::GameObject* FullPanel(engine::Transform* parent, const std::string& name,
                              engine::Color color = kPanelColor);
engine::GameObject* Panel(engine::Transform* parent, const std::string& name, const Place& place,
                          engine::Color color = kPanelColor);
// A label showing text row `textId` in the current language (-1: `literal`, not localised).
engine::Text* Label(engine::Transform* parent, const std::string& name, const Place& place, int textId,
                    int fontSize = 24, const std::string& literal = "");
engine::Button* Button(engine::Transform* parent, const std::string& name, const Place& place, int textId,
                       const engine::Object* owner, std::function<void()> onClick,
                       const std::string& literal = "");
// A horizontal bar whose fill amount shows 0..1.
engine::Image* Bar(engine::Transform* parent, const std::string& name, const Place& place,
                   engine::Color fill);
engine::Slider* Slider(engine::Transform* parent, const std::string& name, const Place& place, float min,
                       float max);
engine::Toggle* Toggle(engine::Transform* parent, const std::string& name, const Place& place, int textId);
engine::Dropdown* Dropdown(engine::Transform* parent, const std::string& name, const Place& place);
// A one-line text field holding at most `limit` UTF-16 units, with text row `hintTextId` shown while
// it is empty.
engine::InputField* InputField(engine::Transform* parent, const std::string& name, const Place& place,
                               int hintTextId, int limit);

}  // namespace game::ui
