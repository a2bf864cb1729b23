#pragma once
// Builders of the scenes around the game's start: the start scene (0), the main menu (11), the three
// loading scenes (8, 15, 16). Scenes 0 and 11 stand on the menu backdrop, data/levels/main_menu.json;
// their builders here add the menus (the level's code hooks, see scene_list.cpp).
//
// Loading scenes: 8 loads "LoadedLevel" at once; 15 (toward the highway) holds its screen for 3 s
// first and loads "LoadedLevel"; 16 (toward a job's destination) loads "MissionMapGoScene" at once.
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace game {

class SettingsManager;

void BuildStartScene();
// The objects the start scene makes that live for the whole run (text table, network watchdog, menu
// music); a developer run that starts in another scene makes them first.
void BuildRunObjects();
void BuildMainMenuScene();
// The settings panel (language, quality, controls, sensitivity, visuals, touch controller) on a modal
// layer named `name`, hidden; its Close runs `onClose`. The main menu and the drive's pause menu use it.
engine::GameObject* BuildSettingsPanel(const std::string& name, SettingsManager* settings,
                                       const engine::Object* owner, std::function<void()> onClose);
void BuildLoadingScene();
void BuildHighwayLoadingScene();
void BuildMapLoadingScene();

}  // namespace game
