#pragma once
// TimeController: the game clock of a scene. Other code reads the hour of `currentTime` (the depot
// stamps accepted jobs with it), adds hours to it (the drive scenes), and stops it (sleep).
#include "engine/core/component.h"
#include "engine/core/date_time.h"

namespace game {

class TimeController : public engine::Behaviour {
public:
    static inline engine::Ref<TimeController> instance;

    engine::DateTime currentTime;
    bool timeRunning = true;

    void Awake() override;
};

}  // namespace game
