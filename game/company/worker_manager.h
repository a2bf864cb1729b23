#pragma once
// WorkerManager: the hired workers of the business zone. It listens to the game clock's
// TimeController::dayCounted and runs CheckWorkersWork on each counted day, to pay the workers whose
// jobs have come back. The depot reads `usableWorkers` (its rows' send-worker buttons, the chooser's
// count) and hands a job and a vehicle to GoWorkerWork.
#include "engine/core/component.h"
#include "game/company/work_item.h"

namespace game {

class WorkerManager : public engine::Behaviour {
public:
    static inline engine::Ref<WorkerManager> instance;

    // Hired workers not out on a job; the depot offers sending one only while this is above 0.
    int usableWorkers = 0;

    void Awake() override;
    // Pays every worker whose job is done (the workers' rows come with the hiring screen).
    void CheckWorkersWork();
    // Sends a worker with `getWork` in vehicle (vehicleType, vehicleID). Until hiring exists no worker
    // is ever usable, so the depot never gets here; a call is logged and changes nothing.
    void GoWorkerWork(const WorkItemRef& getWork, int vehicleType, int vehicleID);
};

}  // namespace game
