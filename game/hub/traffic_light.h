#pragma once
// TrafficLight: one signal head of a junction: three lamps (0 red, 1 yellow, 2 green) and the
// blocker at its stop line, a trigger tagged "TrafficLight" on the Default layer that the cars'
// forward rays see (it never stops the walking player). The junction (TrafficLightMain) starts a
// light's turn; the light runs red -> yellow (1 s) -> green (1 s later, blocker down, 10 s) -> red
// and hands the turn on.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class TrafficLightMain;

enum class TrafficLightState { RedLight = 0, YellowLight = 1, GreenLight = 2 };

class TrafficLight : public engine::Behaviour {
public:
    static constexpr float kRedToYellow = 1.0f;  // seconds
    static constexpr float kYellowToGreen = 1.0f;
    static constexpr float kGreenTime = 10.0f;

    TrafficLightState lightState = TrafficLightState::RedLight;
    engine::Ref<engine::GameObject> block;
    std::vector<engine::Ref<engine::GameObject>> lights;  // red, yellow, green lamps
    engine::Ref<TrafficLightMain> tlm;

    // The junction gives this light its turn.
    void ChangeStart();
    void ChangeLightState();
    // Exactly the lamp of the current state is lit.
    void ChangeLights();

private:
    void SetBlock(bool up);
    void LogOnce(const char* what, const std::string& message) const;
};

}  // namespace game
