#pragma once
// SleepingManager: the bed's sleep panel. The player picks 0 to 12 hours; sleeping stops the clock,
// darkens the screen, shows the sleep screen for 5 s, then moves the clock forward and runs it again.
// Sleep changes only the clock. A second sleep while one is under way is ignored.
//
// The fade is shared (doors and the house open it too), and another caller may replace the fade's
// event before the sleep's runs. The sleep then goes on by itself half a second later, so every
// sleep ends with the clock running again.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SleepingManager : public engine::Behaviour {
public:
    static inline engine::Ref<SleepingManager> instance;

    engine::Ref<engine::GameObject> sleepingCountPanel;
    engine::Ref<engine::GameObject> sleepingPanel;
    engine::Event<> sleepCountCompletedEvent;
    engine::Ref<engine::Text> timeCountText;
    int plusTime = 1;  // hours, 0..12; the bed sets it to 1 when it opens the chooser

    void Awake() override;
    void Update() override;
    void PlusHour();
    void MinusHour();
    void SleepButton();
    void CloseSleepPanel();
    void CompleteSelectHour();
    void CompleteSleep();
    bool sleeping() const { return phase_ != Phase::Awake; }

private:
    enum class Phase { Awake, Fading, Asleep };
    Phase phase_ = Phase::Awake;
};

}  // namespace game
