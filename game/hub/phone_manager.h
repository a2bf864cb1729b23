#pragma once
// PhoneManager: the handset the on-foot HUD's phone button slides up (the walking zones build it with
// the HUD). Open shows `phonePanel`, which covers the button, and plays its "Open" slide; Close plays
// "Close" and hides the panel `phoneCloseWait` seconds later. While it closes (`clicklable`) every
// press is ignored, open included, so a quick second tap can't leave the handset half-way. Info shows
// `infoPanel`, a help page on the handset.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PhoneManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> phonePanel;
    float phoneCloseWait = 0.4f;  // seconds the close slide takes
    engine::Ref<engine::Animator> phoneAnimator;
    bool clicklable = false;  // true while the phone closes

    void OpenPhonePanel();
    void ClosePhonePanel();
    void OpenInfoPanel();
    void CloseInfoPanel();
    // The delayed end of the close.
    void ClosedPhonePanel();

private:
    void Fire(const char* trigger);
    bool warned_ = false;
};

}  // namespace game
