/*
 * Sets the engine up for this game and tells it which scenes exist. InstallEngineModules adds the
 * modules, layer names and script commands the scenes share, while RegisterScenes ties each scene
 * constant to a label and the function that builds it. Scenes with a level file go through
 * RegisterLevelScene, with their function as the hook that receives the built level; the others
 * register a plain builder.
 */
#include "game/scenes/scene_list.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/media/media_modules.h"
#include "engine/media/ui_demo.h"
#include "engine/physics/layers.h"
#include "game/core/game_layers.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/move_object_controller.h"
#include "game/hub/walker_script_commands.h"
#include "game/runs/game_pause_menu_manager.h"
#include "game/scenes/company_setup_scene.h"
#include "game/scenes/dealer_scene.h"
#include "game/scenes/driving_demo_scene.h"
#include "game/scenes/fleet_yard_scene.h"
#include "game/scenes/highway_scene.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/map_scene.h"
#include "game/scenes/startup_scenes.h"
#include "game/scenes/traffic_demo_scene.h"
#include "game/scenes/walking_zones.h"

namespace game {

void InstallEngineModules(engine::Engine& engine) {
    engine::InstallMediaModules(engine);
    NameGameLayers();
    // The engine takes ownership of each module through its unique_ptr, so no pointer is kept
    // here.
    engine.AddModule(std::make_unique<HandButtonFlagsReset>());
    engine.AddModule(std::make_unique<TimeScaleReset>());
    RegisterWalkerScriptCommands();
    // The name is taken from MoveObjectController's own constant, so the layer and the code that
    // uses that name cannot drift apart.
    engine::Layers::SetName(kInteractRaycastLayer, MoveObjectController::kLayerName);
}

namespace {
// A builder that needs nothing from its level as the level's hook.
LevelHook Code(void (*build)()) {
    // The function pointer is captured by value, so the hook stays valid after Code returns. The
    // level is ignored, which lets a builder without parameters, such as BuildStartScene, fit the
    // hook's signature.
    return [build](const BuiltLevel&) { build(); };
}
}  // namespace

// Builders are only passed on here, not called. A new scene needs its own constant and, if it has
// a world, a level file as well.
void RegisterScenes(engine::Engine& engine) {
    // Scenes with a world are a level file (data/levels) and a code hook; the rest are code.
    RegisterLevelScene(engine, kStartScene, "Start", "main_menu.json", Code(BuildStartScene));
    RegisterLevelScene(engine, kCityZoneScene, "City", "city.json", BuildCityZone);
    RegisterLevelScene(engine, kCompanySetupScene, "Company set-up", "company_setup.json",
                       BuildCompanySetupScene);
    engine.RegisterScene(kLoadingScene, "Loading", BuildLoadingScene);
    RegisterLevelScene(engine, kBusinessZoneScene, "Business zone", "business.json", BuildBusinessZone);
    RegisterLevelScene(engine, kCityCentreScene, "City centre", "city_centre.json", BuildCityCentreZone);
    // Shares main_menu.json with the Start scene and differs only in its hook, so an edit to that
    // level file shows up in both.
    RegisterLevelScene(engine, kMainMenuScene, "Main menu", "main_menu.json", Code(BuildMainMenuScene));
    RegisterLevelScene(engine, kGarageScene, "Own-vehicle garage (placeholder)", "garage.json",
                       BuildGaragePlaceholder);
    RegisterLevelScene(engine, kShowroomHallScene, "Showroom hall", "showroom_hall.json", BuildShowroomHall);
    RegisterLevelScene(engine, kDealerScene, "Vehicle dealer", "dealer.json", BuildDealerScene);
    RegisterLevelScene(engine, kHighwayScene, "Highway", "highway.json", BuildHighwayScene);
    RegisterMapScenes(engine);
    // The loading scenes have no level file, so their builders must create all they show, camera
    // included.
    engine.RegisterScene(kHighwayLoadingScene, "Loading (highway)", BuildHighwayLoadingScene);
    engine.RegisterScene(kMapLoadingScene, "Loading (destination)", BuildMapLoadingScene);
    // Engine demos, reached with --scene.
    RegisterLevelScene(engine, kPhysicsDemoScene, "Demo: truck and trailer", "driving_demo.json",
                       BuildDrivingDemoScene);
    engine.RegisterScene(kUiDemoScene, "Demo: UI", engine::BuildUiDemoScene);
    // Developer scenes, reached with --scene.
    RegisterLevelScene(engine, kFleetYardScene, "Fleet yard", "fleet_yard.json", BuildFleetYardScene);
    RegisterLevelScene(engine, kTrafficDemoScene, "Demo: traffic", "traffic_demo.json",
                       BuildTrafficDemoScene);
}

}  // namespace game
