#pragma once
// The company step of the new game (set-up scene 6): CompanyNameManager runs the name step, the
// colour step and the hand-over to the camera glide; CompanyColorObject is one colour swatch;
// CompanyTextGetColor paints any label with the stored company name in its colour. The scene's
// builder wires the fields; the buttons call the actions below.
//
// Name rules, shared with the start scene's older company screen and the boss's name: lengths are
// UTF-16 units as the player sees them (spaces count, nothing is trimmed), and the fields cap at
// kNameFieldLimit units.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace game {
class StartGameCamera;

inline constexpr int kCompanyNameMinUnits = 4;
inline constexpr int kBossNameMinUnits = 3;
inline constexpr int kNameFieldLimit = 64;

// True while `field` holds at least `minUnits` UTF-16 units (false for a missing field).
bool NameLongEnough(const engine::InputField* field, int minUnits);
// The four colour keys; a component that is not a finite number reads as 1.
engine::Color StoredCompanyColor();
void StoreCompanyColor(const engine::Color& c);
// The stored company name as a label may show it: bytes that are not UTF-8 shown as U+FFFD.
std::string StoredCompanyNameForDisplay();

// How far a company screen has come; each step acts once.
struct CompanyStep {
    bool nameConfirmed = false;
    bool colorPicked = false;
    bool founded = false;
    // A swatch's colour becomes the company's, stored at once (refused once founded).
    void PickColor(engine::Color& companyColor, engine::Color pick);
    // Stores the typed name, and the preview colour when no swatch was picked. False (nothing
    // stored) when already founded or the name is too short.
    bool Found(const engine::InputField* field, const engine::Color& companyColor);
};

class CompanyNameManager : public engine::Behaviour {
public:
    static inline engine::Ref<CompanyNameManager> instance;

    engine::Ref<StartGameCamera> cameraScript;
    engine::Ref<engine::GameObject> selectTextObject;      // the name step
    engine::Ref<engine::GameObject> selectColorObject;     // the colour step
    engine::Ref<engine::GameObject> companySettinsCanvas;  // the company screen's canvas
    engine::Ref<engine::InputField> companyNameField;
    engine::Ref<engine::Text> objectCompanyName;  // the preview label
    engine::Ref<engine::Button> selectCompanyNameButton;
    engine::Ref<engine::Button> foundButton;             // confirms the company (off once pressed)
    engine::Color companyColor{0.0f, 0.0f, 0.0f, 1.0f};  // the preview colour until a pick
    bool isSelected = false;                             // the company came from the save
    engine::Ref<engine::GameObject> languagePanel;
    engine::Ref<engine::GameObject> companySettings;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectCompanyName();
    void SelectCompanyColor(engine::Color getColor);
    void SelectColorEntered();
    void NextFunction();

private:
    void HideCompanyScreen();
    CompanyStep step_;
};

class CompanyColorObject : public engine::Behaviour {
public:
    engine::Color objectColor = engine::Color::white();
    // Shown on the picked swatch only.
    engine::Ref<engine::GameObject> frame;
    void SelectColor();
};

class CompanyTextGetColor : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace game
