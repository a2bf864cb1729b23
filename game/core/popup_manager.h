#pragma once
// PopupManager: the scene's one popup, a text over a full-screen touch blocker until its close button.
// PopupChild: a button that opens it with its own text in the current language.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/catalogue_file.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PopupManager : public engine::Behaviour {
public:
    static inline engine::Ref<PopupManager> instance;

    engine::Ref<engine::GameObject> blockTouch;
    engine::Ref<engine::GameObject> popupObject;
    engine::Ref<engine::Text> mainText;

    void Awake() override;
    void OpenPopup(const std::string& infoText);
    void ClosePopup();
};

class PopupChild : public engine::Behaviour {
public:
    std::vector<std::string> infoStrings;  // one per language
    void OpenPopup();
};

}  // namespace game
