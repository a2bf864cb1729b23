/*
 * Passes the turn round a list of lights. Start links each light back to the junction and starts
 * one; that light calls ChangeQueue when its green ends, which starts the next. There is no timer
 * here, so the rotation moves only when the running light reports back.
 */
#include "game/hub/traffic_light_main.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace game {
using namespace engine;

void TrafficLightMain::Start() {
    if (lights.empty()) {
        Debug::LogWarning("Traffic junction '" + gameObject()->name + "' has no lights; it stays idle");
        return;
    }
    if (activeLight < 0 || activeLight >= static_cast<int>(lights.size())) {
        Debug::LogWarning("Traffic junction '" + gameObject()->name + "': first light " +
                          std::to_string(activeLight) + " is not one of its " +
                          std::to_string(lights.size()) + " lights; light 0 starts");
        activeLight = 0;
    }
    // Without this link a light could not call ChangeQueue, and the rotation would end after its
    // turn.
    for (const auto& l : lights)
        if (TrafficLight* light = l.get()) light->tlm = this;
    StartActive();
}

void TrafficLightMain::ChangeQueue() {
    if (lights.empty()) return;
    // Wraps to the first: with 3 lights, 2 is followed by 0.
    activeLight = activeLight + 1 < static_cast<int>(lights.size()) ? activeLight + 1 : 0;
    StartActive();
}

void TrafficLightMain::StartActive() {
    if (TrafficLight* light = lights[static_cast<size_t>(activeLight)].get()) {
        light->ChangeStart();
        return;
    }
    Debug::LogOnce("junction.lostLight:" + std::to_string(id().index) + ":" + std::to_string(id().generation),
                   LogLevel::Warning,
                   "Traffic junction '" + gameObject()->name + "': light " + std::to_string(activeLight) +
                       " is gone; the junction stops");
}

}  // namespace game
