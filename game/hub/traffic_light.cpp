/*
 * Runs one light's turn as a chain of delayed calls: ChangeStart schedules the first step, and
 * each ChangeLightState schedules the next until the light is red again. It then schedules nothing
 * itself and waits for the junction to call ChangeStart.
 */
#include "game/hub/traffic_light.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "game/hub/traffic_light_main.h"

namespace game {
using namespace engine;

void TrafficLight::LogOnce(const char* what, const std::string& message) const {
    // The key joins the problem with the object's index and generation, so each light reports each
    // problem separately.
    Debug::LogOnce(std::string("trafficlight.") + what + ":" + std::to_string(id().index) + ":" +
                       std::to_string(id().generation),
                   LogLevel::Warning, "Traffic light '" + gameObject()->name + "': " + message);
}

void TrafficLight::ChangeStart() {
    Invoke(&TrafficLight::ChangeLightState, kRedToYellow);
}

void TrafficLight::SetBlock(bool up) {
    if (GameObject* b = block.get())
        b->SetActive(up);
    else
        LogOnce("noBlock", "no blocker at its stop line");
}

void TrafficLight::ChangeLightState() {
    // The case names the state being left, not the one being entered.
    switch (lightState) {
        case TrafficLightState::RedLight:
            SetBlock(true);
            lightState = TrafficLightState::YellowLight;
            Invoke(&TrafficLight::ChangeLightState, kYellowToGreen);
            break;
        case TrafficLightState::YellowLight:
            SetBlock(false);
            Invoke(&TrafficLight::ChangeLightState, kGreenTime);
            lightState = TrafficLightState::GreenLight;
            break;
        case TrafficLightState::GreenLight:
            // Blocker and state are back to red before the turn is passed on, since a junction
            // with a single light restarts this same one.
            SetBlock(true);
            lightState = TrafficLightState::RedLight;
            if (TrafficLightMain* junction = tlm.get())
                junction->ChangeQueue();
            else
                LogOnce("noJunction", "belongs to no junction; it stays red");
            break;
    }
    ChangeLights();
}

void TrafficLight::ChangeLights() {
    // The enum's value doubles as the lamp's index.
    const int lit = static_cast<int>(lightState);
    if (lights.size() < 3) LogOnce("lamps", "has " + std::to_string(lights.size()) + " of its 3 lamps");
    for (size_t i = 0; i < lights.size(); ++i)
        if (GameObject* lamp = lights[i].get()) lamp->SetActive(static_cast<int>(i) == lit);
}

}  // namespace game
