/*
 * Turns two save entries into plain flags, looked up by the category and index on the object's
 * MainVehicleScript.
 */
#include "game/fleet/vehicle_info_script.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"

namespace game {
using namespace engine;

void VehicleInfoScript::ReadFlags() {
    const MainVehicleScript* mvs = GetComponent<MainVehicleScript>();
    if (mvs == nullptr) {
        Debug::LogOnce("fleet.VehicleInfoScript.alone", LogLevel::Warning,
                       "VehicleInfoScript on '" + gameObject()->name +
                           "' has no MainVehicleScript beside it; the vehicle counts as without extras");
        return;
    }
    // Only a stored 1 sets a flag, and each read overwrites both, so a flag that was true can fall
    // back to false.
    isCoolBuyed = SaveStore::GetInt(keys::VehiclePartSave(mvs->carType, mvs->carID, kRefrigerationPart)) == 1;
    isUsedWorker = SaveStore::GetInt(keys::CarWorkerUsed(mvs->carType, mvs->carID)) == 1;
}

void VehicleInfoScript::OnEnable() {
    ReadFlags();
}

// Reading again here picks up a carType or carID assigned between the enable and the first frame.
void VehicleInfoScript::Start() {
    ReadFlags();
}

}  // namespace game
