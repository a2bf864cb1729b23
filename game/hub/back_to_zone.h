#pragma once
// BackToZone: the way back from a place the walking zones lead to (the vehicle dealer, the own-vehicle
// garage): its Back button stores the arrival flag `flag` = 1 ("GarageSell" or "GarageHome") and loads
// walking zone `scene` through the loading scene.
#include <string>

#include "engine/core/component.h"

namespace game {

class BackToZone : public engine::Behaviour {
public:
    std::string flag;
    int scene = 9;

    void GoBack();
};

}  // namespace game
