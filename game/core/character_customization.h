#pragma once
// CharacterCustomization: the boss character. On the set-up scene's stage it is the character step
// (pick the male or female set, cycle the models and the four clothing categories, type the boss's
// name, Start); with isOffice it only shows the saved model (the office). The figures and clothing
// shells come from the BossCharacter prefab; the scene's builder wires the step's UI.
//
// RotatePlayer: turns the stage's figure while the player drags over the area behind the buttons.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Button;
class GameObject;
class InputField;
}  // namespace engine

namespace game {

class CharacterCustomization : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    Objects hairs, tops, bottoms, shoes;
    int activeHair = 0, activeTop = 0, activeBottom = 0, activeShoes = 0;
    Objects maleCharacters, femaleCharacters;
    int equipValue = 0;
    bool isMale = true;
    engine::Ref<engine::GameObject> maleObject, femaleObject;
    engine::Ref<engine::GameObject> maleImage, femaleImage;
    engine::Ref<engine::InputField> bossNameField;
    engine::Ref<engine::Button> selectButton;
    engine::Event<> completeFade;  // handed to the fade; the scene binds it to ChangeScene
    bool isOffice = false;

    void Start() override;
    void Update() override;

    void SelectState(int id);
    void NextCharacter();
    void BackCharacter();
    void HairNext();
    void HairBack();
    void TopNext();
    void TopBack();
    void BottomNext();
    void BottomBack();
    void ShoeNext();
    void ShoeBack();
    void ApplyChanges();
    void ChangeScene();
    void ChangeClothes();

    // The state as created: the isMale set with model 0, option 0 of each category.
    void ShowInitial();

private:
    Objects& CurrentSet() { return isMale ? maleCharacters : femaleCharacters; }
    void ShowModel(Objects& set, int index);
    void Cycle(Objects& options, int& active, int step);
    bool applied_ = false;
};

class RotatePlayer : public engine::Behaviour {
public:
    float rotSpeed = 10.0f;   // degrees per unit of "Mouse X"
    bool isDragging = false;  // set by the drag area's pointer down and up
    void Update() override;
};

}  // namespace game
