#pragma once
// Trailer: a towed body on its own WheelColliders, coupled to a VehicleController at its kingpin.
// Its wheels brake with the tractor while coupled and hold it on a parking brake while it stands
// alone; its landing gear (a solid support under the nose) is up while coupled and down otherwise.
//
// Lives on the trailer's root, next to its Rigidbody.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Rigidbody;
class VehicleController;
class WheelCollider;

class Trailer : public Behaviour {
public:
    // After the tractor's FixedUpdate, so it brakes with this step's pedal.
    static constexpr int executionOrder = -40;

    // The point that couples to a tractor's hitch, in this object's frame, metres.
    Vector3 kingpin{0.0f, 1.2f, 4.5f};
    float brakeTorque = 5000.0f;         // N·m per wheel at the tractor's full brake
    float parkingBrakeTorque = 8000.0f;  // N·m per wheel while uncoupled
    float rollingResistance = 60.0f;     // N·m per wheel while rolling free
    // Air drag the trailer adds: drag coefficient times area, m² (0.5·1.2 kg/m³·dragArea·v², N).
    float dragArea = 3.0f;
    // Shown (solid) while the trailer stands alone; may be empty.
    Ref<GameObject> landingGear;
    // Found among the children on Awake when left empty.
    std::vector<Ref<WheelCollider>> wheels;

    VehicleController* towedBy() const;
    bool attached() const { return towedBy() != nullptr; }
    Rigidbody* body() const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    friend class VehicleController;
    void SetTowedBy(VehicleController* tractor);
    Ref<VehicleController> towedBy_;
    mutable Ref<Rigidbody> body_;
};

}  // namespace engine
