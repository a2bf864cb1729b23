#pragma once
// StartGameManager: the start scene (build index 0). It grants the first vehicle once, clears the
// arrival state of the last session, takes the language from the device when none is stored (Turkish,
// English or Arabic; any other language shows the language panel and waits for a pick) and opens the
// main menu.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class StartGameManager : public engine::Behaviour {
public:
    static inline engine::Ref<StartGameManager> instance;

    engine::Ref<engine::GameObject> languagePanel;

    void Awake() override;
    void Start() override;
    // A button of the language panel, with its language index (0..3).
    void SelectLanguage(int id);
};

}  // namespace game
