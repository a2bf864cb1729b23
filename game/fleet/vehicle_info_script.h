#pragma once
// VehicleInfoScript: what the depot's vehicle chooser and the pay-out need to know about a catalogue
// vehicle: the cargo it refuses, whether its refrigeration unit is owned, whether a hired worker has
// it out, and its delivery bonus. Sits beside MainVehicleScript, whose category and index it reads.
//
// Both flags are read from the save at the first frame and again whenever the component is enabled,
// so a copy kept hidden while the unit is bought, or a worker takes the vehicle, is current when it
// is shown again.
#include <vector>

#include "engine/core/component.h"

namespace game {

class VehicleInfoScript : public engine::Behaviour {
public:
    std::vector<int> dontAllowedLoads;  // cargo category values
    bool isCoolBuyed = false;           // part 0, the refrigeration unit, is owned
    bool isUsedWorker = false;          // out on a worker's job
    int missionMoneyBonus = 0;          // added to the delivery pay-out

    void OnEnable() override;
    void Start() override;

private:
    void ReadFlags();
};

}  // namespace game
