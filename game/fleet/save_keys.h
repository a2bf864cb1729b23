#pragma once
// The save's keys the fleet owns, named once as stored, with kind and meaning (the rules are in
// game/core/save_keys.h, which also holds the keys the fleet shares with other subsystems).
#include "game/core/save_keys.h"

namespace game::keys {

// 1 when part p is owned for vehicle (category, index): "VehiclePartSave" + category + index + part,
// each one digit (the catalogue keeps every number below 10). Written by the dealer.
inline constexpr SaveKeyFamily kVehiclePartSave{"VehiclePartSave", Int};
inline std::string VehiclePartSave(int category, int index, int part) {
    return std::string(kVehiclePartSave.prefix) + std::to_string(category) + std::to_string(index) +
           std::to_string(part);
}

inline constexpr SaveKeyFamily kFleetKeyFamilies[] = {kVehiclePartSave};

}  // namespace game::keys
