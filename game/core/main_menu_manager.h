#pragma once
// MainMenuManager: the main menu (build index 11). Continue is enabled once a company exists
// ("SavedGame"); a new game over a saved one asks first, and confirming wipes the save except the
// language, in one write, and reopens the menu.
#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MainMenuManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> loadGameButton;
    engine::Ref<engine::GameObject> resetGamePanel;
    bool isSavedGame = false;

    void Start() override;
    void NewGameButton();
    void LoadGameButton();
    void ResetGameYesPanel();
    void ResetGameNoPanel();
    void ExitGame();
};

}  // namespace game
