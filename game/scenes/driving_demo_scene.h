#pragma once
// The vehicle package's demo (a truck pulling a trailer through a trigger gate) made visible: each
// collider gets a primitive of its shape and size, each wheel a cylinder that follows its pose, and the
// chase camera a camera. Scene 100, `haulier --scene 100`.
namespace game {

void BuildDrivingDemoScene();

}  // namespace game
