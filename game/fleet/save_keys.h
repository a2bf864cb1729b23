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

// 1 when the dealer's vehicle of catalogue index i is owned, one family per category: pickups (0),
// trucks (1) and big trucks (2). Written by the dealer; the depot's vehicle choice, the own-vehicle
// garage, the parked fleet and the parking capacity read them (the last two trucks only).
inline constexpr SaveKeyFamily kVehiclePickupBuyed{"VehiclePickupBuyed", Int};
inline constexpr SaveKeyFamily kVehicleBuyed{"VehicleBuyed", Int};
inline constexpr SaveKeyFamily kVehicleTruckBuyed{"VehicleTruckBuyed", Int};
// The ownership key of dealer vehicle (category, index); "" for a category other than 0, 1, 2.
inline std::string VehicleOwnedKey(int category, int index) {
    switch (category) {
        case 0:
            return kVehiclePickupBuyed(index);
        case 1:
            return kVehicleBuyed(index);
        case 2:
            return kVehicleTruckBuyed(index);
        default:
            return {};
    }
}

// 1: the player comes back to the business zone from the vehicle dealer (written by the dealer's
// way out, read and cleared by the zone's arrival).
inline constexpr SaveKey kGarageSell{"GarageSell", Int};

inline constexpr SaveKey kFleetKeys[] = {kGarageSell};
inline constexpr SaveKeyFamily kFleetKeyFamilies[] = {kVehiclePartSave, kVehiclePickupBuyed, kVehicleBuyed,
                                                      kVehicleTruckBuyed};

}  // namespace game::keys
