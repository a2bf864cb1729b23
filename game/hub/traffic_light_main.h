#pragma once
// TrafficLightMain: one junction. Its lights get green one after the other, in list order; exactly
// one light runs its cycle at a time, so a junction of n lights repeats every 12 x n seconds.
#include <vector>

#include "engine/core/component.h"
#include "game/hub/traffic_light.h"

namespace game {

class TrafficLightMain : public engine::Behaviour {
public:
    std::vector<engine::Ref<TrafficLight>> lights;  // in the order they get green
    int activeLight = 0;                            // whose turn it is

    void Start() override;
    // The light whose turn it was has turned red: the next one starts.
    void ChangeQueue();

private:
    void StartActive();
};

}  // namespace game
