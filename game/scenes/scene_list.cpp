#include "game/scenes/scene_list.h"

#include "engine/core/engine.h"
#include "game/scenes/demo_scene.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
    // Until the start scene exists, build index 0 is the greybox demo.
    engine.RegisterScene(0, "Demo", BuildDemoScene);
}

}  // namespace game
