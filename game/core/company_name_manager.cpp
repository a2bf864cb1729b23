#include "game/core/company_name_manager.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/core/start_game_camera.h"

namespace game {
using namespace engine;

bool NameLongEnough(const InputField* field, int minUnits) {
    return field != nullptr && field->utf16Length() >= minUnits;
}

Color StoredCompanyColor() {
    // A NaN or infinity in a hand-edited save would reach the shader; such a component reads as 1.
    auto read = [](std::string_view key) {
        float v = SaveStore::GetFloat(key);
        return std::isfinite(v) ? v : 1.0f;
    };
    return Color(read(keys::kRCompanyColor), read(keys::kGCompanyColor), read(keys::kBCompanyColor),
                 read(keys::kACompanyColor));
}

void StoreCompanyColor(const Color& c) {
    SaveStore::SetFloat(keys::kRCompanyColor, c.r);
    SaveStore::SetFloat(keys::kGCompanyColor, c.g);
    SaveStore::SetFloat(keys::kBCompanyColor, c.b);
    SaveStore::SetFloat(keys::kACompanyColor, c.a);
}

std::string StoredCompanyNameForDisplay() {
    // Shown cleaned, never written back: the save keeps what it holds.
    return utf8::Sanitized(SaveStore::GetString(keys::kCompanyName));
}

void CompanyStep::PickColor(Color& companyColor, Color pick) {
    if (founded) return;
    companyColor = pick;
    colorPicked = true;
    StoreCompanyColor(companyColor);
}

bool CompanyStep::Found(const InputField* field, const Color& companyColor) {
    // The button's state is a frame old: the rule is checked again here.
    if (founded || !NameLongEnough(field, kCompanyNameMinUnits)) return false;
    founded = true;
    // Without a pick the company takes the colour the player saw in the preview, never a see-through
    // name.
    if (!colorPicked) StoreCompanyColor(companyColor);
    SaveStore::SetString(keys::kCompanyName, field->text());
    return true;
}

void CompanyNameManager::Awake() {
    TakeInstance(instance, this);
}

void CompanyNameManager::Start() {
    // An empty stored name is no company: the step can't have confirmed it.
    if (SaveStore::GetString(keys::kCompanyName).empty()) return;
    if (SaveStore::GetInt(keys::kCharacterCustomization) == 1) {
        HideCompanyScreen();
        SaveStore::SetInt(keys::kLoadedLevel, kCityZoneScene);
        SceneManager::LoadScene(kLoadingScene);
        return;
    }
    // Back after founding: the company is shown as stored and the glide starts after a second.
    isSelected = true;
    step_.nameConfirmed = step_.founded = true;
    if (Text* label = objectCompanyName.get()) {
        label->SetText(StoredCompanyNameForDisplay());
        label->color = StoredCompanyColor();
    }
    HideCompanyScreen();
    Invoke(&CompanyNameManager::NextFunction, 1.0f);
}

void CompanyNameManager::Update() {
    InputField* field = companyNameField.get();
    if (!isSelected && field != nullptr) {
        if (Text* label = objectCompanyName.get()) {
            label->SetText(field->text());
            label->color = companyColor;
        }
    }
    if (Button* next = selectCompanyNameButton.get())
        next->SetInteractable(!step_.nameConfirmed && NameLongEnough(field, kCompanyNameMinUnits));
    if (Button* found = foundButton.get()) found->SetInteractable(!step_.founded);
}

void CompanyNameManager::SelectCompanyName() {
    // The button's state is a frame old: the rule is checked again here.
    if (step_.nameConfirmed || !NameLongEnough(companyNameField.get(), kCompanyNameMinUnits)) return;
    step_.nameConfirmed = true;
    if (GameObject* name = selectTextObject.get()) name->SetActive(false);
    if (GameObject* colour = selectColorObject.get()) colour->SetActive(true);
    // The field is out of sight; it must not take typing any more.
    if (InputField* field = companyNameField.get()) field->DeactivateInputField();
}

void CompanyNameManager::SelectCompanyColor(Color getColor) {
    step_.PickColor(companyColor, getColor);
}

void CompanyNameManager::SelectColorEntered() {
    if (!step_.Found(companyNameField.get(), companyColor)) return;
    SaveStore::SetInt(keys::kSavedGame, 1);
    NextFunction();
}

void CompanyNameManager::NextFunction() {
    HideCompanyScreen();
    StartGameCamera* camera = cameraScript.get();
    if (camera == nullptr) {
        Debug::LogOnce("CompanyNameManager.camera", LogLevel::Error,
                       "company set-up: no set-up camera to glide to the character step");
        return;
    }
    camera->StartCamTranslate();
}

void CompanyNameManager::HideCompanyScreen() {
    for (GameObject* go : {selectColorObject.get(), selectTextObject.get(), companySettinsCanvas.get()})
        if (go != nullptr) go->SetActive(false);
}

void CompanyColorObject::SelectColor() {
    CompanyNameManager* manager = CompanyNameManager::instance.get();
    if (manager == nullptr) {
        Debug::LogOnce("CompanyColorObject.manager", LogLevel::Error,
                       "colour swatch: this scene has no company name manager");
        return;
    }
    if (manager->isSelected) return;
    manager->SelectCompanyColor(objectColor);
    for (CompanyColorObject* swatch : FindObjectsOfType<CompanyColorObject>())
        if (GameObject* f = swatch->frame.get()) f->SetActive(swatch == this);
}

void CompanyTextGetColor::Start() {
    Text* label = GetComponent<Text>();
    std::string name = StoredCompanyNameForDisplay();
    if (label == nullptr) {
        Debug::LogOnce("CompanyTextGetColor." + gameObject()->name, LogLevel::Error,
                       "company label '" + gameObject()->name + "' has no text to show the name on");
    } else {
        label->color = StoredCompanyColor();
        label->SetText(name);
    }
    Debug::Log("OFFİCE NAME:" + name);
}

}  // namespace game
