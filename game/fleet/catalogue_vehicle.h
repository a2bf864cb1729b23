#pragma once
// CatalogueVehicle: the template of one catalogue vehicle, built from its catalogue entry on top of
// the vehicle package's tuned blueprint (pickup, truck, tractor): the body and cab with their box
// shapes, the load body, hidden part and cargo objects (no colliders), a big truck's trailer as a
// hidden child carrying the cargo, the point the driver steps out at (1.5 m left of the cab), the tag
// "Car" and the fleet's components. The package's paint key is "fleet.<category>.<index>", so a
// stored paint wins over the catalogue colour on every copy.
//
// The blueprint's mass, springs, dampers and torques are scaled by the entry's mass, so every vehicle
// sags and pulls like the tuned one; its top speed is the entry's speedValue.
#include <string>

#include "engine/core/game_object.h"

namespace game {

struct VehicleSpec;

engine::Prefab CatalogueVehicle(const VehicleSpec& desc, int category, int index);
std::string FleetPaintKey(int category, int index);

}  // namespace game
