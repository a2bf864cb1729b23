#pragma once
// Builders of the scenes around the game's start: the start scene (0), the main menu (11), the three
// loading scenes (8, 15, 16). Scenes 0 and 11 stand on the menu backdrop, data/levels/main_menu.json;
// their builders here add the menus (the level's code hooks, see scene_list.cpp).
//
// Loading scenes: 8 loads "LoadedLevel" at once; 15 (toward the highway) holds its screen for 3 s
// first and loads "LoadedLevel"; 16 (toward a job's destination) loads "MissionMapGoScene" at once.
namespace game {

void BuildStartScene();
// The objects the start scene makes that live for the whole run (text table, network watchdog, menu
// music); a developer run that starts in another scene makes them first.
void BuildRunObjects();
void BuildMainMenuScene();
void BuildLoadingScene();
void BuildHighwayLoadingScene();
void BuildMapLoadingScene();

}  // namespace game
