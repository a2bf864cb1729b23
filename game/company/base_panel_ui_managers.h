#pragma once
// The office's base menu: the panel switcher behind the office bar (BasePanelUIManagers), one row of
// the buildings or fence page (BaseUIObject), and the bar's date label (DateDisplay). Built by the
// business zone's office view; its buttons call these.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One row of the base menu. A building row shows, from the frame its building is owned (bought here,
// on another visit or anywhere else), "Satın Alındı" on a button that no longer buys; the fence row
// shows the level as n/3 and the price of the next raise, and "Son Level" at the top. A row that
// reached its final state stops refreshing (`isChecked`). The two texts are the same in every
// language.
class BaseUIObject : public engine::Behaviour {
public:
    static constexpr const char* kBoughtText = "Satın Alındı";
    static constexpr const char* kTopLevelText = "Son Level";

    int baseID = 0;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Text> buyButtonText;
    engine::Ref<engine::Text> fenceLevelText;
    engine::Ref<engine::Text> priceText;
    bool isChecked = false;
    bool isFence = false;

    void Update() override;
    void OpenInfoPanel() {}

private:
    void Finish(const char* buttonText);
};

// Switches the office between its button bar (`buttons`) and the base's and workers' pages.
class BasePanelUIManagers : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> basePanels;    // 0 the buildings, 1 the fence
    std::vector<engine::Ref<engine::GameObject>> workerPanels;  // the hired workers' pages
    engine::Ref<engine::GameObject> buttons;

    // Hides the bar; 0 shows the first base page, 1 the first workers' page, other ids nothing.
    void OpenButtonPanel(int id);
    void OpenBasePanel(int id);
    void OpenWorkerPanel(int id);
    // 0: hides every base page, then shows the first again; 1 the same for the workers' pages.
    void ClosePanels(int id);
    // Shows the bar and hides the first page of each kind.
    void ClosePanelsMain();
};

// The device's own date (not the game clock's), written once when the label first shows.
class DateDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> dateText;

    void Start() override;
    // "dd.MM.yyyy": 5 March 2027 is "05.03.2027".
    static std::string Format(const engine::DateTime& date);
};

}  // namespace game
