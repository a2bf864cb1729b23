#pragma once
// The company set-up (scene 6): the level's hook. data/levels/company_setup.json holds the yard, the
// set-up camera, its target pose "StageView" and the character stage with the BossCharacter; this
// adds the set-up's managers, the company screen (name step, colour step), the header with the
// company's name, the character step's canvas, the scene's popup and the fade.
#include "game/scenes/level_loader.h"

namespace game {

void BuildCompanySetupScene(const BuiltLevel& level);

}  // namespace game
