#pragma once
// What the level loader can't check field by field about the food items of a level.
#include "game/scenes/level_file.h"

namespace game {

// Throws CatalogueError naming the level, the object and the field for a FoodItem that gives neither
// eat nor drink (the fields' own ranges are checked as the level is read).
void CheckFoodItems(const LevelFile& level);

}  // namespace game
