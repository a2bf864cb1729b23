#include "engine/vehicle/trailer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

namespace {
constexpr float kParkKmh = 3.0f;  // below this the rig counts as standing
}  // namespace

void Trailer::Awake() {
    if (wheels.empty()) {
        for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) wheels.emplace_back(w);
    }
    if (landingGear) landingGear->SetActive(!attached());
}

VehicleController* Trailer::towedBy() const {
    return towedBy_.get();
}

Rigidbody* Trailer::body() const {
    // Asked several times a step (speed, drag, the trailer's brakes): found once, again if it goes.
    if (!body_) body_ = GetComponent<Rigidbody>();
    return body_.get();
}

void Trailer::SetTowedBy(VehicleController* tractor) {
    towedBy_ = tractor;
    if (landingGear) landingGear->SetActive(tractor == nullptr);
}

void Trailer::FixedUpdate() {
    VehicleController* tractor = towedBy();
    float torque = parkingBrakeTorque;
    if (tractor != nullptr) {
        torque = std::max(tractor->brake() * brakeTorque, rollingResistance);
        // The tractor's handbrake holds the trailer too once the rig stands; on the move it brakes
        // the tractor's own wheels only, as a tractor's parking brake does.
        if (tractor->handbrake() && std::fabs(tractor->speedKmh()) < kParkKmh)
            torque = std::max(torque, parkingBrakeTorque);
    }
    for (const Ref<WheelCollider>& w : wheels) {
        if (!w) continue;
        w->motorTorque = 0.0f;
        w->brakeTorque = torque;
        w->steerAngle = 0.0f;
    }
    if (Rigidbody* rb = body()) {
        const Vector3 v = rb->velocity();
        rb->AddForce(v * (-0.5f * 1.2f * std::max(dragArea, 0.0f) * glm::length(v)));  // 1.2 kg/m³ air
    }
}

}  // namespace engine
