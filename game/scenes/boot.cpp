#include "game/scenes/boot.h"

#include "engine/core/engine.h"
#include "game/scenes/startup_scenes.h"

namespace game {

bool Boot(engine::Engine& engine, int firstScene) {
    InstallEngineModules(engine);
    RegisterScenes(engine);
    if (!engine.HasScene(firstScene)) return false;
    if (firstScene != kStartScene) {
        // The start scene's run-long objects (the text table first) are needed by every other scene.
        engine::Engine::BuildScope scope(engine);
        BuildRunObjects();
    }
    engine.LoadSceneImmediate(firstScene);
    return true;
}

}  // namespace game
