#pragma once
// What the level loader can't check field by field about the bus stops: every destination must be a
// walking zone that has a stop of its own to arrive at, named once.
#include <map>
#include <string>

#include "game/scenes/level_file.h"

namespace game {

// The level file of the walking zone with build index `buildIndex`, or null when it is no walking zone.
const char* WalkingZoneLevel(int buildIndex);

// Throws CatalogueError naming the level, the stop and the field for a destination that is no walking
// zone, a zone whose level has no BusStop, a fraction, or a repeat.
void CheckBusStops(const std::map<std::string, LevelFile>& levels);

}  // namespace game
