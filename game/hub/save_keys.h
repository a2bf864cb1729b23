#pragma once
// The save's keys the walking hub reads or writes, each named once as it stands in the file, with its
// kind and meaning (the conventions are those of game/core/save_keys.h). Listed in kHubKeys, which
// the save-key test writes through the store and reads back with its kind.
#include "game/core/save_keys.h"
#include "game/fleet/save_keys.h"

namespace game::keys {

using enum engine::SaveKind;

// Touch-run stamina of the walking player, 0..1 (a step past either end is possible); written every
// physics step on touch devices only.
inline constexpr SaveKey kMobileRunValue{"MobileRunValue", Float};
// 1: the player arrives on foot in the zone being loaded.
inline constexpr SaveKey kPlayerGoScene{"PlayerGoScene", Int};
// 1: the player comes back to the business zone from the own-vehicle garage.
inline constexpr SaveKey kGarageHome{"GarageHome", Int};

// 1: the player arrives driving a hub car, through a zone-change trigger.
inline constexpr SaveKey kCarGoScene{"CarGoScene", Int};
// Which hub car arrives: its vehicle id, the index into the zone's hub cars; never cleared.
inline constexpr SaveKey kCarGo{"CarGo", Int};
// 1: the player comes back from a bus ride.
inline constexpr SaveKey kBusStop{"BusStop", Int};

// ---- the walking player's needs ----
// 1: the needs were set up (written once, with the three values full).
inline constexpr SaveKey kPlayerStats{"PlayerStats", Int};
// Health, 0..100; kept as it is.
inline constexpr SaveKey kHealthValue{"HealthValue", Float};
// Eat (hunger) level, 0..100 (a frame's purchase may leave more for a frame); written every frame.
inline constexpr SaveKey kEatValue{"EatValue", Float};
// Drink (thirst) level, as eat; written every frame.
inline constexpr SaveKey kDrinkValue{"DrinkValue", Float};

inline constexpr SaveKey kHubKeys[] = {
    kMobileRunValue,
    kPlayerGoScene,
    kGarageHome,
    kCarGoScene,
    kCarGo,
    kBusStop,
    // the walking player's needs
    kPlayerStats,
    kHealthValue,
    kEatValue,
    kDrinkValue,
};

}  // namespace game::keys
