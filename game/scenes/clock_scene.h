#pragma once
// The city zone's greybox street (data/levels/city.json) and the code that brings it to life: the
// game clock turning a sun and a moon, street lamps that come on at night, the time on screen and a
// bed's sleep panel. It holds the city zone's build index (1) until the walking zones are built.
namespace game {

class BuiltLevel;

// The level's hook: adds the managers and UI and wires them to the street's "Sun", "Moon" and lamps.
void BuildClockStreetScene(const BuiltLevel& level);

}  // namespace game
