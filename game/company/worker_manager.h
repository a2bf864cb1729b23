#pragma once
// WorkerManager: the hired workers of the business zone. It listens to the game clock's
// TimeController::dayCounted and runs CheckWorkersWork on each counted day, to pay the workers whose
// jobs have come back.
#include "engine/core/component.h"

namespace game {

class WorkerManager : public engine::Behaviour {
public:
    static inline engine::Ref<WorkerManager> instance;

    void Awake() override;
    // Pays every worker whose job is done (the workers' rows come with the hiring screen).
    void CheckWorkersWork();
};

}  // namespace game
