#pragma once
// OnFootHud: the on-foot screen's settings panel (the look sensitivity, the main menu). The HUD's
// Settings button opens it; on the desktop, where the cursor is locked for looking, Escape opens and
// closes it. Lives on an object of its own, beside the HUD rule, so it still answers while the HUD
// is hidden.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class OnFootHud : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> desktopHints;  // the keys' help line, hidden on touch screens

    void Update() override;
    void OpenSettings();
    void CloseSettings();
};

}  // namespace game
