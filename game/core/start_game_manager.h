#pragma once
// StartGameManager: the start scene (build index 0). It grants the first vehicle once, clears the
// arrival state of the last session, takes the language from the device when none is stored (Turkish,
// English or Arabic; any other language shows the language panel and waits for a pick) and opens the
// main menu.
//
// It also carries an older company screen (name, colour, confirm) that nothing in the game opens any
// more; its confirm hands over to the set-up scene's character step.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/core/company_name_manager.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {

class StartGameManager : public engine::Behaviour {
public:
    static inline engine::Ref<StartGameManager> instance;

    engine::Ref<engine::GameObject> languagePanel;

    // The older company screen.
    engine::Ref<engine::GameObject> companySettings;
    engine::Ref<engine::GameObject> selectTextObject;
    engine::Ref<engine::GameObject> selectColorObject;
    engine::Ref<engine::InputField> companyNameField;
    engine::Ref<engine::InputField> companyOwnerNameField;  // not read by anything
    engine::Ref<engine::Text> objectCompanyName;
    engine::Ref<engine::Button> selectCompanyNameButton;
    engine::Color companyColor{0.0f, 0.0f, 0.0f, 1.0f};

    void Awake() override;
    void Start() override;
    void Update() override;
    // A button of the language panel, with its language index (0..3).
    void SelectLanguage(int id);

    void SelectCompanyName();
    void SelectCompanyColor(engine::Color getColor);
    void SelectColorEntered();

private:
    CompanyStep step_;
};

}  // namespace game
