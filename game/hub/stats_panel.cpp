/*
 * Copies the needs from the scene's PlayerStats into the drawer's labels and badge every frame,
 * while the two button handlers run only on a press. The drawer keeps no copy of the values, so
 * what it shows follows PlayerStats directly.
 */
#include "game/hub/stats_panel.h"

#include <cmath>
#include <limits>

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/hub/player_stats.h"

namespace game {
using namespace engine;

std::string StatsPanel::PercentLabel(float value) {
    // The values come from the save too, where anything a float holds may stand: no cast may
    // overflow.
    long long whole = 0;
    // NaN has to be caught first: it fails both range tests below and would otherwise reach the
    // cast.
    if (std::isnan(value))
        whole = 0;
    else if (value >= static_cast<float>(std::numeric_limits<int>::max()))
        whole = std::numeric_limits<int>::max();
    else if (value <= static_cast<float>(std::numeric_limits<int>::min()))
        whole = std::numeric_limits<int>::min();
    else
        whole = static_cast<long long>(std::trunc(value));
    // Truncation drops the fraction toward zero: 99.9 gives "%99" and -0.5 gives "%0".
    std::string label = "%";
    label += std::to_string(whole);
    return label;
}

void StatsPanel::Update() {
    PlayerStats* stats = PlayerStats::instance.get();
    if (stats == nullptr) {
        Debug::LogOnce("StatsPanel.noStats", LogLevel::Warning,
                       "StatsPanel: no PlayerStats in this scene; the needs drawer shows nothing");
        return;
    }
    if (Text* t = healthValueText.get()) t->SetText(PercentLabel(stats->healthValue));
    if (Text* t = drinkValueText.get()) t->SetText(PercentLabel(stats->drinkValue));
    if (Text* t = eatValueText.get()) t->SetText(PercentLabel(stats->eatValue));
    if (GameObject* badge = warningImage.get()) {
        // Tested with <= because a need that has just been drained past 0 stays negative until the
        // next PlayerStats::Update.
        bool warn = stats->eatValue <= 0.0f || stats->drinkValue <= 0.0f;
        if (badge->activeSelf() != warn) badge->SetActive(warn);
    }
}

void StatsPanel::FunctionButton() {
    Animator* anim = statsPanelAnimator.get();
    // The trigger and the arrow are both chosen from the state before the flip at the end. The
    // flag flips even without an animator or label.
    if (anim != nullptr) anim->SetTrigger(isOpened ? "Close" : "Open");
    if (Text* t = statsButtonText.get()) t->SetText(isOpened ? "<" : ">");
    isOpened = !isOpened;
}

void StatsPanel::ShowRewaredButton() {
    // The ad service grants reward 3 (PlayerStats::FillNeeds) once it exists; until then the press
    // is only noted, once a scene.
    if (adAsked_) return;
    adAsked_ = true;
    Debug::Log("needs: a rewarded ad for a refill of eat and drink was asked for (reward " +
               std::to_string(kRefillRewardId) + "); there is no ad service yet");
}

}  // namespace game
