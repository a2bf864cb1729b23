/*
 * Prepares the save at launch and leads on to the main menu, either at once or after a language
 * pick. Start fills in missing keys and loads the menu itself when a language is known; otherwise
 * it ends with the panel open and SelectLanguage finishes the job. The company screen is a
 * separate path: Update mirrors the typed name and gates the button, `step_` holds the progress,
 * and SelectColorEntered leaves through the loading scene.
 */
#include "game/core/start_game_manager.h"

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/company_name_manager.h"
#include "game/core/language_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void StartGameManager::Awake() {
    TakeInstance(instance, this);
}

void StartGameManager::Start() {
    // The garage key marks the grant as done, so on later launches neither it nor car 0 is written
    // again.
    if (!SaveStore::HasKey(keys::kGarage, keys::kGarage.kind)) {
        SaveStore::SetInt(keys::kGarage, 1);
        SaveStore::SetInt(keys::kBuyedCar(0), 1);
    }
    SaveStore::SetInt(keys::kZoneState, 0);
    if (!SaveStore::HasKey(keys::kLanguage, keys::kLanguage.kind)) {
        switch (Application::systemLanguage()) {
            case SystemLanguage::Arabic:
                SaveStore::SetInt(keys::kLanguage, 2);
                break;
            case SystemLanguage::Turkish:
                SaveStore::SetInt(keys::kLanguage, 0);
                break;
            case SystemLanguage::English:
                SaveStore::SetInt(keys::kLanguage, 1);
                break;
            default:
                // Hindi is offered in the panel but never taken from the device.
                if (GameObject* panel = languagePanel.get()) panel->SetActive(true);
                // Returns with no language stored, so a launch that ends here goes through the
                // same choice next time.
                return;
        }
    }
    SceneManager::LoadScene(kMainMenuScene);
}

void StartGameManager::SelectLanguage(int id) {
    if (id < 0 || id >= kLanguageCount) {
        Debug::LogError("start: language " + std::to_string(id) + " is not one of the game's four");
        return;
    }
    SaveStore::SetInt(keys::kLanguage, id);
    SceneManager::LoadScene(kMainMenuScene);
}

void StartGameManager::Update() {
    Text* label = objectCompanyName.get();
    InputField* field = companyNameField.get();
    Button* confirm = selectCompanyNameButton.get();
    if (label == nullptr || field == nullptr || confirm == nullptr) return;
    label->SetText(field->text());
    label->color = companyColor;
    confirm->SetInteractable(!step_.nameConfirmed && NameLongEnough(field, kCompanyNameMinUnits));
}

void StartGameManager::SelectCompanyName() {
    // Repeats the button's own test, so a call that does not come through the button cannot
    // confirm a short name or confirm twice.
    if (step_.nameConfirmed || !NameLongEnough(companyNameField.get(), kCompanyNameMinUnits)) return;
    step_.nameConfirmed = true;
    if (GameObject* name = selectTextObject.get()) name->SetActive(false);
    if (GameObject* colour = selectColorObject.get()) colour->SetActive(true);
}

void StartGameManager::SelectCompanyColor(Color getColor) {
    step_.PickColor(companyColor, getColor);
}

void StartGameManager::SelectColorEntered() {
    // A refusal leaves the player on this screen with no target stored.
    if (!step_.Found(companyNameField.get(), companyColor)) return;
    // The set-up scene picks up at the character step.
    SaveStore::SetInt(keys::kLoadedLevel, kCompanySetupScene);
    SceneManager::LoadScene(kLoadingScene);
}

}  // namespace game
