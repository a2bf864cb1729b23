#pragma once
// The walking zones of the hub, each a level file plus the hook that brings it to life: the city (1,
// city.json), the business zone (9, business.json), the city centre (10, city_centre.json) and the
// showroom hall (13, showroom_hall.json); and the own-vehicle garage (12, garage.json), which the
// business zone leads to and which stands in with a Back button until it is built.
//
// A zone's level places the walking player (prefab WalkingPlayer), what it can act on (LookTarget,
// or a tagged solid Box), its zone triggers (TriggerBox on layer 2, tagged "CityZone",
// "CityCenterZone", "BusinessZone", "SellOffice", "Garage") and its lamps; the hook adds the fade,
// the sounds, the wallet, the clock, the on-foot HUD and the panels of the zone's places.
namespace game {

class BuiltLevel;
class GeneralCarManager;
class MoneyManager;
class PlayerCode;
class TimeController;

void BuildCityZone(const BuiltLevel& level);
void BuildBusinessZone(const BuiltLevel& level);
void BuildCityCentreZone(const BuiltLevel& level);
void BuildShowroomHall(const BuiltLevel& level);
void BuildGaragePlaceholder(const BuiltLevel& level);

// The on-foot screen of `player`: the HUD (prompt, food price, the wallet's money and the clock's time
// when given, settings, the touch controls) with the rule that shows it, and the settings panel.
// `lockCursor` false leaves the desktop's cursor free (a developer scene with its own panels).
void BuildOnFootScreen(PlayerCode* player, MoneyManager* wallet, TimeController* clock, bool lockCursor);
// The switch between walking and driving the catalogue's vehicles: the catalogue, the driving camera
// and HUD, and GeneralCarManager with `player` as the walker (returned).
GeneralCarManager* BuildDrivingSwitch(PlayerCode* player);

}  // namespace game
