#pragma once
// CarCameraSettings: a camera distance and height per catalogue vehicle, for scenes that want to
// frame each vehicle on its own. Nothing reads them yet: the driving camera (the vehicle package's
// ChaseCamera) frames every vehicle by itself, pulling back while a trailer is coupled.
//
// One per scene at most; the first takes the static instance and a second removes itself.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/scene_singleton.h"

namespace game {

struct CarCameraOptions {
    float distanceValue = 7.0f;  // metres behind the vehicle
    float heightValue = 2.8f;    // metres above it
};

class CarCameraSettings : public engine::Behaviour {
public:
    static inline engine::Ref<CarCameraSettings> instance;
    std::vector<CarCameraOptions> carOptions;

    void Awake() override { TakeInstance(instance, this); }
};

}  // namespace game
