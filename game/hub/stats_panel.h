#pragma once
// StatsPanel: the needs drawer of the on-foot HUD. Every frame its three labels show health, drink
// and eat as "%" and the whole number below the value, and its warning badge shows while eat or drink
// is at or below 0. Its toggle button slides the drawer in and out (the animator's "Open" and
// "Close"); its ad button asks for the rewarded refill of eat and drink.
//
// Reads PlayerStats.instance; without one the labels keep what they show (logged once).
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class StatsPanel : public engine::Behaviour {
public:
    static constexpr int kRefillRewardId = 3;  // the ad service's reward: eat and drink to 100

    engine::Ref<engine::Animator> statsPanelAnimator;
    engine::Ref<engine::Text> statsButtonText;
    bool isOpened = false;
    engine::Ref<engine::Text> healthValueText;
    engine::Ref<engine::Text> drinkValueText;
    engine::Ref<engine::Text> eatValueText;
    engine::Ref<engine::GameObject> warningImage;

    void Update() override;
    // The drawer's toggle button.
    void FunctionButton();
    // The drawer's ad button.
    void ShowRewaredButton();

    // "%" and the value truncated toward zero, saturating at the int range (NaN reads 0).
    static std::string PercentLabel(float value);

private:
    bool adAsked_ = false;
};

}  // namespace game
