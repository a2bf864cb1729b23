#include "game/company/worker_manager.h"

#include "game/core/scene_singleton.h"

namespace game {

void WorkerManager::Awake() {
    TakeInstance(instance, this);
}

void WorkerManager::CheckWorkersWork() {}

}  // namespace game
