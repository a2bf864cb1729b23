#include "game/company/worker_manager.h"

#include "game/core/scene_singleton.h"
#include "game/core/time_controller.h"

namespace game {

void WorkerManager::Awake() {
    if (!TakeInstance(instance, this)) return;
    TimeController::dayCounted.AddListener(this, [this] { CheckWorkersWork(); });
}

void WorkerManager::CheckWorkersWork() {}

}  // namespace game
