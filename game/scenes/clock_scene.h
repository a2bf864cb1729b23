#pragma once
// A greybox street that shows the game clock at work: a sun and a moon, street lamps that come on at
// night, the time on screen and a bed's sleep panel. It holds the city zone's build index (1) until
// the walking zones are built.
namespace game {

void BuildClockStreetScene();

}  // namespace game
