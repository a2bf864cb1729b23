#pragma once
// ConfigOnAttachDetach: retunes a tractor's suspension when a trailer is coupled or uncoupled. On the
// frame the coupled trailer changes, every wheel of the tractor and of the (last) trailer gets the
// attached or the detached spring and damper; a tractor that never couples keeps its own values. A trailer
// destroyed while coupled counts as uncoupled.
//
// Sits on the tractor's root beside the vehicle package's VehicleController.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Trailer;
class VehicleController;
class WheelCollider;
}  // namespace engine

namespace game {

class ConfigOnAttachDetach : public engine::Behaviour {
public:
    engine::Ref<engine::VehicleController> carController;
    std::vector<engine::Ref<engine::WheelCollider>> truckWheelColliders;
    std::vector<engine::Ref<engine::WheelCollider>> trailerWheelColliders;
    float suspensionSpring_Attached = 100000.0f;  // N/m
    float suspensionSpring_Detached = 100000.0f;
    float suspensionDamp_Attached = 10000.0f;  // N·s/m
    float suspensionDamp_Detached = 10000.0f;
    engine::Ref<engine::Trailer> oldTrailer;

    void Start() override;
    void Update() override;

private:
    void Retune(engine::Trailer* attached);
    // The coupled trailer as last seen, also when it has since been destroyed (oldTrailer then reads
    // null like "none", which would leave the tractor on the attached values).
    engine::ObjectId lastTrailerId_;
};

}  // namespace game
