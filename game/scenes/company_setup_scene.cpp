/*
 * Builds the new game's set-up, where the player names a company, picks its colour and then
 * dresses the boss. CompanyNameManager runs the first two steps on one canvas, and
 * CharacterCustomization runs the last on another that starts hidden. StartGameCamera links them:
 * the name manager holds the camera script, and the script holds the office canvas. The builders
 * therefore run in that order, and the steps that depend on an object from the level are skipped
 * when it is absent.
 */
#include "game/scenes/company_setup_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/character_customization.h"
#include "game/core/company_name_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/language_manager.h"
#include "game/core/start_game_camera.h"
#include "game/core/text_ids.h"
#include "game/scenes/game_data.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;

namespace {

const Color kFrameColor{1.0f, 0.82f, 0.2f, 1.0f};

// The name step and the colour step on the company canvas.
void CompanyScreen(CompanyNameManager* names) {
    const NewGameCatalogue& data = GameData::Get().newGame;
    GameObject* canvas = ui::Canvas("CompanyCanvas");
    names->companySettinsCanvas = canvas;

    GameObject* nameStep = ui::Panel(canvas->transform(), "NameStep", {{0.5f, 0.5f}, {0, -150}, {640, 250}});
    Transform* n = nameStep->transform();
    ui::Label(n, "NameTitle", {{0.5f, 1.0f}, {0, -40}, {600, 50}}, kTextNameYourCompany, 30);
    names->companyNameField = ui::InputField(n, "CompanyNameField", {{0.5f, 0.5f}, {0, 0}, {520, 56}},
                                             kTextCompanyNameHint, kNameFieldLimit);
    names->selectCompanyNameButton = ui::Button(n, "CompanyNextButton", {{0.5f, 0.0f}, {0, 45}, {220, 56}},
                                                kTextNext, names, [names] { names->SelectCompanyName(); });
    // The manager gets both step panels, this one and the hidden colour step, so it can swap them
    // on the same canvas.
    names->selectTextObject = nameStep;

    GameObject* colourStep =
        ui::Panel(canvas->transform(), "ColourStep", {{0.5f, 0.5f}, {0, -130}, {700, 330}});
    Transform* c = colourStep->transform();
    ui::Label(c, "ColourTitle", {{0.5f, 1.0f}, {0, -40}, {660, 50}}, kTextPickCompanyColour, 30);
    const int perRow = 5;
    for (size_t i = 0; i < data.companyColours.size(); ++i) {
        const NewGameColour& colour = data.companyColours[i];
        const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        const Vector2 at{-220.0f + 110.0f * static_cast<float>(col), 45.0f - 95.0f * static_cast<float>(row)};
        // The frame is 86 wide and the swatch 72, which leaves a border of 7 on each side. It is
        // made first so that the swatch is drawn over it.
        GameObject* frame = ui::Panel(c, colour.id + "Frame", {{0.5f, 0.5f}, at, {86, 86}}, kFrameColor);
        frame->SetActive(i == 0);  // the preview is swatch 0 until a pick
        // The frame must not take presses meant for the swatch or its neighbours.
        frame->GetComponent<Image>()->raycastTarget = false;
        // Made without an owner or callback, because the component that handles the press is added
        // to this button's own object and does not exist yet. The listener follows once it has its
        // colour and frame.
        Button* b = ui::Button(c, colour.id + "Swatch", {{0.5f, 0.5f}, at, {72, 72}}, -1, nullptr, {});
        b->GetComponent<Image>()->color = colour.color;
        auto* pick = b->gameObject()->AddComponent<CompanyColorObject>();
        pick->objectColor = colour.color;
        pick->frame = frame;
        b->onClick.AddListener(pick, [pick] { pick->SelectColor(); });
    }
    names->foundButton = ui::Button(c, "FoundButton", {{0.5f, 0.0f}, {0, 45}, {320, 56}}, kTextFoundCompany,
                                    names, [names] { names->SelectColorEntered(); });
    colourStep->SetActive(false);
    names->selectColorObject = colourStep;
    // Matches the frame lit above, so a player who founds the company without picking gets the
    // colour shown. With an empty list the manager keeps its own default, since front() on an
    // empty vector is undefined.
    if (!data.companyColours.empty()) names->companyColor = data.companyColours.front().color;
}

// One row of the character step: Back, the category's name, Next.
void CycleRow(Transform* panel, const std::string& name, int textId, float y, CharacterCustomization* boss,
              void (CharacterCustomization::*back)(), void (CharacterCustomization::*next)()) {
    // Read right to left, Arabic puts Next on the left.
    const float forward = LanguageManager::CurrentLanguage() == 2 ? -1.0f : 1.0f;  // 2: Arabic
    // The sign mirrors the places and leaves the handlers alone: normally Back is at -135 and Next
    // at 135, and in Arabic Back is at 135 and Next at -135. The language is read as the row is
    // built.
    ui::Button(panel, name + "Back", {{0.5f, 1.0f}, {-135.0f * forward, y}, {120, 48}}, kTextBack, boss,
               [boss, back] { (boss->*back)(); });
    ui::Label(panel, name + "Label", {{0.5f, 1.0f}, {0, y}, {140, 48}}, textId, 24);
    ui::Button(panel, name + "Next", {{0.5f, 1.0f}, {135.0f * forward, y}, {120, 48}}, kTextNext, boss,
               [boss, next] { (boss->*next)(); });
}

// The character step: the set buttons framed by the shown set's indicator, a row per look and
// clothing category, the boss's name and Start, over an area that turns the figure when dragged.
GameObject* OfficeCanvas(CharacterCustomization* boss, RotatePlayer* turn) {
    GameObject* canvas = ui::Canvas("OfficeCanvas");
    Transform* root = canvas->transform();
    // First child, so every control of the step lies above it.
    GameObject* area = ui::FullPanel(root, "TurnArea", Color(0, 0, 0, 0));
    // A figure without RotatePlayer still gets the whole step; it just cannot be turned by
    // dragging.
    if (turn != nullptr) {
        auto* trigger = area->AddComponent<EventTrigger>();
        Ref<RotatePlayer> target(turn);
        // The handlers only set a flag, and the turning itself is left to RotatePlayer. Press and
        // release are both needed, or the drag would not end.
        trigger->onPointerDown.AddListener(turn, [target](PointerEventData&) { target->isDragging = true; });
        trigger->onPointerUp.AddListener(turn, [target](PointerEventData&) { target->isDragging = false; });
    }
    ui::Label(root, "DragHint", {{0.3f, 0.0f}, {0, 40}, {520, 40}}, kTextDragToTurn, 22);

    Transform* p = ui::Panel(root, "BossPanel", {{1.0f, 0.0f}, {-240, 315}, {440, 600}})->transform();
    ui::Label(p, "BossTitle", {{0.5f, 1.0f}, {0, -35}, {400, 50}}, kTextChooseBoss, 30);
    // The frames are 16 larger than the buttons both ways and are made before them, so 8 shows
    // around the button of the chosen set.
    GameObject* maleFrame = ui::Panel(p, "MaleImage", {{0.5f, 1.0f}, {-100, -95}, {186, 70}}, kFrameColor);
    GameObject* femaleFrame = ui::Panel(p, "FemaleImage", {{0.5f, 1.0f}, {100, -95}, {186, 70}}, kFrameColor);
    ui::Button(p, "MaleButton", {{0.5f, 1.0f}, {-100, -95}, {170, 54}}, kTextMale, boss,
               [boss] { boss->SelectState(0); });
    ui::Button(p, "FemaleButton", {{0.5f, 1.0f}, {100, -95}, {170, 54}}, kTextFemale, boss,
               [boss] { boss->SelectState(1); });
    using C = CharacterCustomization;
    // Rows are 55 apart and 48 high. The last is at -385 and the name field at -460, so another
    // category would mean moving the field and the Start button down.
    CycleRow(p, "Look", kTextLook, -165, boss, &C::BackCharacter, &C::NextCharacter);
    CycleRow(p, "Hair", kTextHair, -220, boss, &C::HairBack, &C::HairNext);
    CycleRow(p, "Top", kTextTop, -275, boss, &C::TopBack, &C::TopNext);
    CycleRow(p, "Bottom", kTextBottom, -330, boss, &C::BottomBack, &C::BottomNext);
    CycleRow(p, "Shoes", kTextShoes, -385, boss, &C::ShoeBack, &C::ShoeNext);
    boss->bossNameField = ui::InputField(p, "BossNameField", {{0.5f, 1.0f}, {0, -460}, {380, 56}},
                                         kTextBossNameHint, kNameFieldLimit);
    boss->selectButton = ui::Button(p, "StartButton", {{0.5f, 1.0f}, {0, -540}, {240, 58}}, kTextStart, boss,
                                    [boss] { boss->ApplyChanges(); });
    // The indicators follow the set the figure shows now.
    maleFrame->SetActive(boss->isMale);
    femaleFrame->SetActive(!boss->isMale);
    boss->maleImage = maleFrame;
    boss->femaleImage = femaleFrame;
    // Start calls ApplyChanges, and the scene changes when completeFade fires, so the switch waits
    // for that event instead of happening on the press.
    boss->completeFade.AddListener(boss, [boss] { boss->ChangeScene(); });
    canvas->SetActive(false);
    return canvas;
}

}  // namespace

void BuildCompanySetupScene(const BuiltLevel& level) {
    kit::Fade(true);
    auto* names = GameObject::Create("CompanyNameManager")->AddComponent<CompanyNameManager>();

    // The company's name over everything of the set-up, outside the company screen, so a player who
    // comes back after founding sees it while the camera glides.
    GameObject* header = ui::Canvas("HeaderCanvas");
    names->objectCompanyName =
        ui::Label(header->transform(), "CompanyNameLabel", {{0.5f, 1.0f}, {0, -50}, {1100, 70}}, -1, 44);
    CompanyScreen(names);

    // Stays null when the level gives no SetupCamera, which is why it is tested again before the
    // office canvas is handed over.
    StartGameCamera* camera = nullptr;
    if (GameObject* cam = level.Require("SetupCamera")) {
        camera = cam->AddComponent<StartGameCamera>();
        if (GameObject* view = level.Require("StageView")) camera->target = view->transform();
    }
    names->cameraScript = camera;
    if (auto* boss = level.Require<CharacterCustomization>("Stage/Boss")) {
        // The RotatePlayer is looked up on the boss itself and may be null, which OfficeCanvas
        // allows for.
        GameObject* office = OfficeCanvas(boss, boss->GetComponent<RotatePlayer>());
        // The canvas was left inactive, and through this pointer the camera script can show it.
        if (camera != nullptr) camera->officeCanvas = office;
    }
    kit::Popup();
}

}  // namespace game
