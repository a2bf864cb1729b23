#pragma once
// VehicleController: the player's car or truck. It turns throttle, brake, reverse, steering and
// handbrake (from the keyboard and from the on-screen controls the UI writes into it) into torques and
// steer angles on the vehicle's WheelColliders every fixed step, through a simple automatic gearbox.
// It also couples and uncouples a Trailer at its hitch and switches its lights.
//
// Keyboard: W/Up throttle, S/Down brake, A/Left and D/Right steer, Space handbrake, R reverse. Reverse
// is chosen only at a standstill: by pressing the brake again after releasing it there (a brake held
// through the stop keeps the vehicle standing), or by R. In reverse S/Down drives backwards and W/Up
// brakes; the throttle at a standstill leaves reverse. The on-screen controls add to it: a steering wheel
// (steerInput) or left/right buttons, chosen by steeringControl, and the pedals. Nothing is read while
// canControl is false: a vehicle that nobody controls brakes to a stop and holds there.
//
// Lives on the vehicle's root, next to its Rigidbody; the wheels are WheelColliders below it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

class GameObject;
class Rigidbody;
class Trailer;
class Transform;
class WheelCollider;

enum class SteeringControl { Buttons, SteeringWheel };
enum class DriveWheels { Front, Rear, All };

// The drivetrain and handling numbers. Torques in N·m, speeds in km/h, angles in degrees.
struct VehicleTuning {
    float maxEngineTorque = 380.0f;  // at peakTorqueRpm
    float idleRpm = 800.0f;
    float peakTorqueRpm = 3800.0f;
    float maxRpm = 6000.0f;  // rev limiter
    std::vector<float> gearRatios{3.8f, 2.3f, 1.5f, 1.1f, 0.85f};
    float reverseRatio = 3.6f;
    float finalDrive = 3.7f;
    float efficiency = 0.85f;  // share of engine torque that reaches the wheels
    float shiftUpRpm = 5200.0f;
    float shiftDownRpm = 2200.0f;
    float shiftSeconds = 0.25f;       // no drive while a gear changes
    float maxSpeed = 160.0f;          // km/h forward
    float maxReverseSpeed = 25.0f;    // km/h
    float brakeTorque = 1500.0f;      // per wheel at full brake
    float handbrakeTorque = 6000.0f;  // per handbrake wheel
    float rollingResistance = 40.0f;  // per wheel while coasting
    // Engine braking while coasting in gear (no throttle, no brake): the engine's drag torque at
    // maxRpm, N·m at the crankshaft, falling in proportion to the engine speed.
    float engineBrakeTorque = 40.0f;
    // Air drag: drag coefficient times frontal area, m². The drag force is 0.5·1.2 kg/m³·dragArea·v².
    float dragArea = 0.8f;
    float maxSteerAngle = 35.0f;        // at a standstill
    float highSpeedSteerAngle = 10.0f;  // at maxSpeed
    float steerSpeed = 120.0f;          // degrees per second the wheels turn
    DriveWheels drive = DriveWheels::Rear;
};

class VehicleController : public Behaviour {
public:
    // Before game behaviours' FixedUpdate and the trailer's, so both see this step's inputs.
    static constexpr int executionOrder = -50;

    struct Wheel {
        Ref<WheelCollider> collider;
        Ref<Transform> visual;  // moved to the wheel's pose every frame (may be empty)
        bool steer = false;
        bool drive = false;
        bool handbrake = false;
    };

    bool canControl = true;     // player input drives it
    bool engineRunning = true;  // false: no drive at all
    SteeringControl steeringControl = SteeringControl::Buttons;

    // ---- on-screen controls, written by the UI ----
    float steerInput = 0.0f;  // steering wheel, -1 (left) .. 1 (right)
    bool steerLeftButton = false;
    bool steerRightButton = false;
    float throttlePedal = 0.0f;  // 0..1
    float brakePedal = 0.0f;     // 0..1 (in reverse: drives backwards)
    bool handbrakeButton = false;
    bool reverseButton = false;  // like the R key: chooses reverse at a standstill

    VehicleTuning tuning;
    // Found among the children on Awake when left empty: front wheels steer, the handbrake holds the
    // rear ones, tuning.drive says which are driven.
    std::vector<Wheel> wheels;
    // Where a trailer's kingpin couples, in this object's frame (metres).
    Vector3 hitchPoint{0.0f, 1.2f, -2.0f};
    // The fifth wheel a trailer couples with: how far it may turn and how much of its roll it passes on.
    FifthWheelSettings fifthWheel;
    // How far apart hitch and kingpin may be for AttachTrailer without snapping, metres.
    float attachRange = 1.5f;
    // Objects shown while the lights are on.
    std::vector<Ref<GameObject>> lights;

    // Raised after a trailer is coupled / uncoupled (the trailer is null when it was destroyed), so the
    // game can retune the suspension for the load.
    Event<Trailer*> onTrailerAttached;
    Event<Trailer*> onTrailerDetached;
    Event<bool> onLightsChanged;

    // Signed speed along the vehicle's forward axis, km/h (negative backing up).
    float speedKmh() const;
    // -1 reverse, 1.. forward gears.
    int gear() const { return reverse_ ? -1 : gear_ + 1; }
    float engineRpm() const { return engineRpm_; }
    // This step's driver inputs after the gearbox logic: throttle and brake 0..1, steer angle degrees.
    float throttle() const { return throttle_; }
    float brake() const { return brake_; }
    bool handbrake() const { return handbrake_; }
    float steerAngle() const { return steerAngle_; }
    Rigidbody* body() const;

    Trailer* attachedTrailer() const;
    // Couples a trailer with a fifth wheel at the hitch. With snapToHitch the trailer is first placed
    // behind the vehicle, in line with it; otherwise its kingpin must lie within attachRange of the
    // hitch. False (logged) when it cannot couple. Called while a scene or prefab is still being built
    // (the bodies are not simulated yet) it couples when the vehicle starts, and returns true.
    bool AttachTrailer(Trailer* trailer, bool snapToHitch = false);
    void DetachTrailer();

    bool lightsOn() const { return lightsOn_; }
    void SetLightsOn(bool on);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReadInputs(float& steer, float& forward, float& back, bool& hand, bool& reverseKey) const;
    void CheckTrailer();
    float EngineTorqueAt(float rpm) const;

    bool reverse_ = false;
    mutable Ref<Rigidbody> body_;
    // At a standstill with the brake released: the next press of the brake chooses reverse.
    bool reverseArmed_ = false;
    bool reverseKeyWasDown_ = false;
    int gear_ = 0;
    float shiftTimer_ = 0.0f;
    float engineRpm_ = 0.0f;
    float throttle_ = 0.0f, brake_ = 0.0f;
    bool handbrake_ = false;
    float steerAngle_ = 0.0f;
    bool lightsOn_ = false;
    Ref<Trailer> trailer_;
    uint32_t joint_ = 0;
    Ref<Trailer> pendingTrailer_;  // asked for before the bodies were simulated
    bool pendingSnap_ = false;
};

}  // namespace engine
