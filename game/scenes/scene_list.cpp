#include "game/scenes/scene_list.h"

#include "engine/core/engine.h"
#include "engine/media/media_modules.h"
#include "engine/media/ui_demo.h"
#include "game/scenes/clock_scene.h"
#include "game/scenes/driving_demo_scene.h"
#include "game/scenes/startup_scenes.h"

namespace game {

void InstallEngineModules(engine::Engine& engine) {
    engine::InstallMediaModules(engine);
}

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kStartScene, "Start", BuildStartScene);
    // The city zone's index holds the greybox clock street until the walking zones exist.
    engine.RegisterScene(kCityZoneScene, "City (greybox street)", BuildClockStreetScene);
    engine.RegisterScene(kCompanySetupScene, "Company set-up (placeholder)", BuildCompanySetupPlaceholder);
    engine.RegisterScene(kLoadingScene, "Loading", BuildLoadingScene);
    engine.RegisterScene(kMainMenuScene, "Main menu", BuildMainMenuScene);
    engine.RegisterScene(kHighwayLoadingScene, "Loading (highway)", BuildHighwayLoadingScene);
    engine.RegisterScene(kMapLoadingScene, "Loading (destination)", BuildMapLoadingScene);
    // Engine demos, reached with --scene.
    engine.RegisterScene(kPhysicsDemoScene, "Demo: truck and trailer", BuildDrivingDemoScene);
    engine.RegisterScene(kUiDemoScene, "Demo: UI", engine::BuildUiDemoScene);
}

}  // namespace game
