#pragma once
// The vehicle package's demo (a truck pulling a trailer through a trigger gate) made visible. The
// world is data/levels/driving_demo.json; this hook gives the truck its driver, the gate its logger
// and the camera its chase, then each collider a primitive of its shape and size and each wheel a
// cylinder that follows its pose. Scene 100, `haulier --scene 100`.
namespace game {

class BuiltLevel;

void BuildDrivingDemoScene(const BuiltLevel& level);

}  // namespace game
