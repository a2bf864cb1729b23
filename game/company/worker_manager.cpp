#include "game/company/worker_manager.h"

#include "engine/core/debug.h"
#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {
using namespace engine;

void WorkerManager::Awake() {
    if (!TakeInstance(instance, this)) return;
    TimeController::dayCounted.AddListener(this, [this] { CheckWorkersWork(); });
}

void WorkerManager::CheckWorkersWork() {}

void WorkerManager::GoWorkerWork(const WorkItemRef&, int vehicleType, int vehicleID) {
    Debug::LogOnce("WorkerManager:noWorkers", LogLevel::Warning,
                   "WorkerManager: no worker can be sent yet (vehicle " + std::to_string(vehicleType) + "/" +
                       std::to_string(vehicleID) + "); nothing changes");
}

}  // namespace game
