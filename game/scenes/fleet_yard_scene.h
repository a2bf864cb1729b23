#pragma once
// The fleet yard (developer scene 102, reached with --scene 102 only): pick any catalogue vehicle by
// category, drive it down a 400 m test road through every kind of delivery-road zone, and step out.
// The back button and Esc return to the main menu.
//
// Until the walking player exists a stand-in walker (a capsule on W A S D) takes the player's place.
namespace game {

class BuiltLevel;

// The hook of data/levels/fleet_yard.json (the pad, the road, the side lane and the tagged zones):
// the catalogue, the walk-and-drive switch with its camera and HUD, the walker and the picker.
void BuildFleetYardScene(const BuiltLevel& level);
}  // namespace game
