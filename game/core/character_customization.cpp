/*
 * Drives the boss character in two modes chosen by isOffice. In set-up, buttons change which
 * objects are active and which indices are current, and ApplyChanges stores the indices and the
 * name, then leaves through the fade to ChangeScene. In the office, Start reads the stored set and
 * model back and shows them. The applied_ flag closes the set-up step: once it is set, selection,
 * cycling and a second apply do nothing.
 */
#include "game/core/character_customization.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/company_name_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"

namespace game {
using namespace engine;

namespace {
// An empty or dead reference is passed over, so a scene may leave out any of the figures or
// images.
void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void HideAll(const CharacterCustomization::Objects& set) {
    for (const auto& go : set) SetActive(go, false);
}
}  // namespace

// Both model sets are hidden before one model is shown, so whatever was active beforehand, a
// single model of the current set remains.
void CharacterCustomization::ShowInitial() {
    SetActive(maleObject, isMale);
    SetActive(femaleObject, !isMale);
    SetActive(maleImage, isMale);
    SetActive(femaleImage, !isMale);
    equipValue = 0;
    HideAll(maleCharacters);
    HideAll(femaleCharacters);
    ShowModel(CurrentSet(), 0);
    // Pairs each category's list with its index by pointer, so the loop resets the members
    // themselves and not copies.
    for (auto [options, active] : {std::pair{&hairs, &activeHair}, std::pair{&tops, &activeTop},
                                   std::pair{&bottoms, &activeBottom}, std::pair{&shoes, &activeShoes}}) {
        *active = 0;
        HideAll(*options);
        if (!options->empty()) SetActive(options->front(), true);
    }
}

void CharacterCustomization::Start() {
    if (isOffice) {
        ChangeClothes();
        return;
    }
    // A character applied earlier skips this step and goes straight on to the city zone by way of
    // the loading scene.
    if (SaveStore::GetInt(keys::kCharacterCustomization) == 1) {
        SaveStore::SetInt(keys::kLoadedLevel, kCityZoneScene);
        SceneManager::LoadScene(kLoadingScene);
    }
}

void CharacterCustomization::Update() {
    if (isOffice) return;
    // Checked every frame, so the button follows the name as it is typed; applied_ keeps it off
    // during the fade.
    if (Button* start = selectButton.get())
        start->SetInteractable(!applied_ && NameLongEnough(bossNameField.get(), kBossNameMinUnits));
}

void CharacterCustomization::ShowModel(Objects& set, int index) {
    // An index outside the set shows nothing, which also covers an empty set.
    if (index < 0 || index >= static_cast<int>(set.size())) return;
    SetActive(set[static_cast<size_t>(index)], true);
}

void CharacterCustomization::SelectState(int id) {
    if (applied_) return;
    // Id 0 is male and 1 is female. Choosing the set already shown returns here and so keeps its
    // current model; a real switch starts again at model 0.
    if ((id == 0 && isMale) || (id == 1 && !isMale) || (id != 0 && id != 1)) return;
    isMale = id == 0;
    SetActive(maleObject, isMale);
    SetActive(maleImage, isMale);
    SetActive(femaleObject, !isMale);
    SetActive(femaleImage, !isMale);
    equipValue = 0;
    HideAll(CurrentSet());
    ShowModel(CurrentSet(), 0);
}

void CharacterCustomization::Cycle(Objects& options, int& active, int step) {
    if (applied_ || options.empty()) return;
    const int n = static_cast<int>(options.size());
    HideAll(options);
    // The added n keeps the result in range when stepping back, since % keeps the sign in C++.
    // With 4 options, 0 and step -1 give -1, then 3; 3 and step 1 give 0.
    active = ((active + step) % n + n) % n;
    SetActive(options[static_cast<size_t>(active)], true);
}

void CharacterCustomization::NextCharacter() {
    Cycle(CurrentSet(), equipValue, 1);
}
void CharacterCustomization::BackCharacter() {
    Cycle(CurrentSet(), equipValue, -1);
}
void CharacterCustomization::HairNext() {
    Cycle(hairs, activeHair, 1);
}
void CharacterCustomization::HairBack() {
    Cycle(hairs, activeHair, -1);
}
void CharacterCustomization::TopNext() {
    Cycle(tops, activeTop, 1);
}
void CharacterCustomization::TopBack() {
    Cycle(tops, activeTop, -1);
}
void CharacterCustomization::BottomNext() {
    Cycle(bottoms, activeBottom, 1);
}
void CharacterCustomization::BottomBack() {
    Cycle(bottoms, activeBottom, -1);
}
void CharacterCustomization::ShoeNext() {
    Cycle(shoes, activeShoes, 1);
}
void CharacterCustomization::ShoeBack() {
    Cycle(shoes, activeShoes, -1);
}

void CharacterCustomization::ApplyChanges() {
    if (applied_ || isOffice || !NameLongEnough(bossNameField.get(), kBossNameMinUnits)) return;
    // Set before anything is stored, so the choices cannot change between being saved and the
    // scene change.
    applied_ = true;
    SaveStore::SetInt(keys::kCharacterHair, activeHair);
    SaveStore::SetInt(keys::kCharacterTop, activeTop);
    SaveStore::SetInt(keys::kCharacterBottom, activeBottom);
    SaveStore::SetInt(keys::kCharacterShoes, activeShoes);
    SaveStore::SetInt(keys::kMale, isMale ? 1 : 0);
    SaveStore::SetInt(keys::kEquipCharacterDesign, equipValue);
    SaveStore::SetInt(keys::kCharacterCustomization, 1);
    // The name is stored with the rest, now: the fade's second could otherwise change it or lose it.
    InputField* field = bossNameField.get();
    SaveStore::SetString(keys::kCompanyOwnerName, field->text());
    // Ends the editing and locks the field, so the name on screen stays the one just stored.
    field->DeactivateInputField();
    field->SetInteractable(false);
    FadeController* fade = FadeController::instance.get();
    if (fade == nullptr) {
        Debug::LogOnce("CharacterCustomization.fade", LogLevel::Error,
                       "boss character: this scene has no fade; going on without it");
        ChangeScene();
        return;
    }
    // Set before the fade opens, so the fade already has its follow-up. This event is the only way
    // on to the next scene from here.
    fade->completedFadeEvent = completeFade;
    fade->OpenFade();
}

void CharacterCustomization::ChangeScene() {
    SaveStore::SetInt(keys::kLoadedLevel, kCityZoneScene);
    SceneManager::LoadScene(kLoadingScene);
}

void CharacterCustomization::ChangeClothes() {
    int design = SaveStore::GetInt(keys::kEquipCharacterDesign);
    Debug::Log(std::to_string(design));
    // Any value but 1, such as a missing one read as 0, selects the female set. This must come
    // before CurrentSet, which depends on it.
    isMale = SaveStore::GetInt(keys::kMale) == 1;
    Objects& set = CurrentSet();
    if (design < 0 || design >= static_cast<int>(set.size())) {
        Debug::LogWarning("boss character: stored design " + std::to_string(design) + " is not one of the " +
                          std::to_string(set.size()) + " models; showing model 0");
        // Only the shown model falls back: with 5 models a stored 7 shows model 0, and the save
        // keeps its 7.
        design = 0;
    }
    // Only the saved figure stands in the office: the other set and the set's other models go.
    SetActive(maleObject, isMale);
    SetActive(femaleObject, !isMale);
    HideAll(set);
    equipValue = design;
    ShowModel(set, design);
}

void RotatePlayer::Update() {
    if (!isDragging) return;
    Transform* t = transform();
    // Turns about the figure's own position, so it spins on the spot. The minus sets the
    // direction: an axis value of 0.5 at speed 10 turns it by -5 degrees.
    t->RotateAround(t->position(), vec3::up, -Input::GetAxis("Mouse X") * rotSpeed);
}

}  // namespace game
