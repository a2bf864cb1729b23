#pragma once
// A small greybox scene that shows the engine running: a spinning marker that answers the E key.
// It stands in for the start scene until that scene is built.
#include "engine/core/component.h"

namespace game {

class DemoSpinner : public engine::Behaviour {
public:
    float degreesPerSecond = 45.0f;
    int presses = 0;

    void Start() override;
    void Update() override;
};

void BuildDemoScene();

}  // namespace game
