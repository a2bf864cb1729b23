#include "game/core/time_controller.h"

#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void TimeController::Awake() {
    TakeInstance(instance, this);
}

}  // namespace game
