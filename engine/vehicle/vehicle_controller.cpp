#include "engine/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/trailer.h"

namespace engine {

namespace {
// Below this speed (km/h) a vehicle counts as standing: reverse may be chosen or left.
constexpr float kStandstillKmh = 1.0f;
// How far past the reverse speed cap (km/h) the brakes come fully on, so the cap holds downhill.
constexpr float kReverseGovernorKmh = 3.0f;
constexpr float kAirDensity = 1.2f;  // kg/m³
}  // namespace

void VehicleController::Awake() {
    if (wheels.empty()) {
        for (WheelCollider* w : GetComponentsInChildren<WheelCollider>(true)) {
            const float z = transform()->InverseTransformPoint(w->transform()->position()).z;
            Wheel wheel;
            wheel.collider = w;
            wheel.steer = z > 0.0f;
            wheel.handbrake = z <= 0.0f;
            wheel.drive =
                tuning.drive == DriveWheels::All || (tuning.drive == DriveWheels::Front) == (z > 0.0f);
            wheels.push_back(wheel);
        }
    }
    if (wheels.empty()) {
        Debug::LogOnce(
            "VehicleController.nowheels:" + gameObject()->name, LogLevel::Warning,
            "VehicleController on '" + gameObject()->name + "' has no WheelColliders; it cannot drive");
    }
    for (const Ref<GameObject>& l : lights)
        if (l) l->SetActive(lightsOn_);
}

Rigidbody* VehicleController::body() const {
    // Asked several times a step (speed, drag, the trailer's brakes): found once, again if it goes.
    if (!body_) body_ = GetComponent<Rigidbody>();
    return body_.get();
}

float VehicleController::speedKmh() const {
    Rigidbody* rb = body();
    if (rb == nullptr) return 0.0f;
    return glm::dot(rb->velocity(), transform()->forward()) * 3.6f;
}

void VehicleController::ReadInputs(float& steer, float& forward, float& back, bool& hand,
                                   bool& reverseKey) const {
    steer = forward = back = 0.0f;
    hand = false;
    reverseKey = false;
    if (!canControl) return;
    auto held = [](KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); };
    steer = (held(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) -
            (held(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
    if (steeringControl == SteeringControl::SteeringWheel) {
        steer += Mathf::Clamp(steerInput, -1.0f, 1.0f);
    } else {
        steer += (steerRightButton ? 1.0f : 0.0f) - (steerLeftButton ? 1.0f : 0.0f);
    }
    steer = Mathf::Clamp(steer, -1.0f, 1.0f);
    forward = std::max(held(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f, Mathf::Clamp01(throttlePedal));
    back = std::max(held(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f, Mathf::Clamp01(brakePedal));
    hand = Input::GetKey(KeyCode::Space) || handbrakeButton;
    reverseKey = Input::GetKey(KeyCode::R) || reverseButton;
}

float VehicleController::EngineTorqueAt(float rpm) const {
    const VehicleTuning& t = tuning;
    if (rpm >= t.maxRpm) return 0.0f;  // the limiter
    // A simple curve: 60 % at idle rising to full at the peak, 75 % at the limiter.
    if (rpm <= t.peakTorqueRpm) {
        return t.maxEngineTorque *
               Mathf::Lerp(0.6f, 1.0f, Mathf::InverseLerp(t.idleRpm, t.peakTorqueRpm, rpm));
    }
    return t.maxEngineTorque * Mathf::Lerp(1.0f, 0.75f, Mathf::InverseLerp(t.peakTorqueRpm, t.maxRpm, rpm));
}

void VehicleController::FixedUpdate() {
    CheckTrailer();
    Rigidbody* rb = body();
    if (rb == nullptr || wheels.empty()) return;
    const float dt = Time::deltaTime();
    const VehicleTuning& t = tuning;
    const float speed = speedKmh();

    float steerIn, forward, back;
    bool hand, reverseKey;
    ReadInputs(steerIn, forward, back, hand, reverseKey);

    // Direction. A brake held through the stop keeps the vehicle standing (on a slope too); released
    // at a standstill and pressed again it chooses reverse, as does the reverse key. Throttle at a
    // standstill leaves reverse.
    const bool standing = std::fabs(speed) < kStandstillKmh;
    const bool reversePressed = reverseKey && !reverseKeyWasDown_;
    reverseKeyWasDown_ = reverseKey;
    if (reverse_) {
        if (forward > 0.1f && speed > -kStandstillKmh) reverse_ = false;
    } else if (standing && forward < 0.1f && (reversePressed || (reverseArmed_ && back > 0.1f))) {
        reverse_ = true;
        gear_ = 0;
    }
    if (!standing || reverse_) {
        reverseArmed_ = false;
    } else if (back < 0.1f) {
        reverseArmed_ = true;
    }
    throttle_ = reverse_ ? back : forward;
    brake_ = reverse_ ? forward : back;
    if (!engineRunning) throttle_ = 0.0f;
    handbrake_ = hand;
    // The reverse speed cap holds downhill too: past it the brakes come on.
    if (reverse_ && -speed > t.maxReverseSpeed) {
        brake_ = std::max(brake_, Mathf::Clamp01((-speed - t.maxReverseSpeed) / kReverseGovernorKmh));
    }

    // Gearbox: pick the gear from the road speed, then the engine speed follows from it.
    float driveRadius = 0.0f;
    int driven = 0;
    for (const Wheel& w : wheels) {
        if (w.drive && w.collider) {
            driveRadius += w.collider->radius;
            ++driven;
        }
    }
    driveRadius = driven > 0 ? driveRadius / static_cast<float>(driven) : 0.5f;
    const float wheelRpm = std::fabs(speed) / 3.6f / (2.0f * Mathf::PI * driveRadius) * 60.0f;
    const int gears = static_cast<int>(t.gearRatios.size());
    if (gears == 0) {
        Debug::LogOnce("VehicleController.nogears:" + gameObject()->name, LogLevel::Error,
                       "VehicleController on '" + gameObject()->name + "' has no gear ratios");
        return;
    }
    gear_ = std::clamp(gear_, 0, gears - 1);
    auto ratio = [&] { return reverse_ ? t.reverseRatio : t.gearRatios[static_cast<size_t>(gear_)]; };
    if (shiftTimer_ > 0.0f) shiftTimer_ -= dt;
    if (!reverse_ && shiftTimer_ <= 0.0f) {
        const float rpm = wheelRpm * ratio() * t.finalDrive;
        if (rpm > t.shiftUpRpm && gear_ < gears - 1) {
            ++gear_;
            shiftTimer_ = t.shiftSeconds;
        } else if (rpm < t.shiftDownRpm && gear_ > 0) {
            --gear_;
            shiftTimer_ = t.shiftSeconds;
        }
    }
    const float coupledRpm = wheelRpm * ratio() * t.finalDrive;
    engineRpm_ = engineRunning ? std::clamp(std::max(coupledRpm, t.idleRpm), 0.0f, t.maxRpm) : 0.0f;
    float engineTorque = throttle_ * EngineTorqueAt(std::max(coupledRpm, t.idleRpm));
    const float limit = reverse_ ? t.maxReverseSpeed : t.maxSpeed;
    if (std::fabs(speed) >= limit) engineTorque = 0.0f;
    // Coasting in gear the engine drags; the clutch is out while braking or at walking pace.
    const bool coasting = throttle_ < 0.01f && brake_ < 0.01f;
    const bool rollingInGear = reverse_ ? speed < 0.0f : speed > 0.0f;
    if (coasting && !hand && engineRunning && rollingInGear && coupledRpm > t.idleRpm) {
        engineTorque = -t.engineBrakeTorque * std::min(coupledRpm, t.maxRpm) / std::max(t.maxRpm, 1.0f);
    }
    if (shiftTimer_ > 0.0f && !reverse_) engineTorque = 0.0f;
    const float wheelTorque =
        engineTorque * ratio() * t.finalDrive * t.efficiency * (reverse_ ? -1.0f : 1.0f);
    // Locked differentials: the drive goes to the driven wheels on the ground, not to one in the air.
    int gripping = 0;
    for (const Wheel& w : wheels)
        if (w.drive && w.collider && w.collider->isGrounded()) ++gripping;
    const float perDriven = wheelTorque / static_cast<float>(std::max(gripping > 0 ? gripping : driven, 1));

    // Brakes: the pedal on every wheel, the handbrake on its wheels. A vehicle nobody controls brakes
    // to a stop and holds there on every brake it has.
    const bool parked = !canControl;

    // Steering eases toward the wanted angle, which narrows with speed.
    const float reach =
        Mathf::Lerp(t.maxSteerAngle, t.highSpeedSteerAngle, std::fabs(speed) / std::max(t.maxSpeed, 1.0f));
    steerAngle_ = Mathf::MoveTowards(steerAngle_, steerIn * reach, t.steerSpeed * dt);

    for (const Wheel& w : wheels) {
        WheelCollider* wc = w.collider.get();
        if (wc == nullptr) continue;
        float brakeTorque = brake_ * t.brakeTorque;
        if (w.handbrake && handbrake_) brakeTorque = std::max(brakeTorque, t.handbrakeTorque);
        if (parked) brakeTorque = std::max(brakeTorque, w.handbrake ? t.handbrakeTorque : t.brakeTorque);
        if (coasting) brakeTorque = std::max(brakeTorque, t.rollingResistance);
        wc->brakeTorque = brakeTorque;
        wc->motorTorque = w.drive && brake_ < 0.01f ? perDriven : 0.0f;
        if (w.steer) wc->steerAngle = steerAngle_;
    }

    // Air drag, at the centre of mass.
    const Vector3 v = rb->velocity();
    rb->AddForce(v * (-0.5f * kAirDensity * std::max(t.dragArea, 0.0f) * glm::length(v)));
}

void VehicleController::LateUpdate() {
    for (const Wheel& w : wheels) {
        if (!w.collider || !w.visual) continue;
        Vector3 p;
        Quaternion q;
        w.collider->GetWorldPose(p, q);
        w.visual->SetPositionAndRotation(p, q);
    }
}

void VehicleController::OnDestroy() {
    DetachTrailer();
}

// ---- trailer ----

Trailer* VehicleController::attachedTrailer() const {
    return trailer_.get();
}

bool VehicleController::AttachTrailer(Trailer* trailer, bool snapToHitch) {
    if (trailer == nullptr) {
        Debug::LogWarning("AttachTrailer on '" + gameObject()->name + "': no trailer given");
        return false;
    }
    if (trailer == trailer_.get()) return true;
    Rigidbody* mine = body();
    Rigidbody* theirs = trailer->body();
    if (mine == nullptr || theirs == nullptr) {
        Debug::LogWarning("AttachTrailer: '" + gameObject()->name + "' and '" + trailer->gameObject()->name +
                          "' both need a Rigidbody");
        return false;
    }
    if (!mine->isSimulated() || !theirs->isSimulated()) {
        pendingTrailer_ = trailer;
        pendingSnap_ = snapToHitch;
        return true;
    }
    pendingTrailer_.reset();
    const Vector3 hitch = transform()->TransformPoint(hitchPoint);
    if (snapToHitch) {
        const Quaternion r = transform()->rotation();
        theirs->SetRotation(r);
        theirs->SetPosition(hitch - r * trailer->kingpin);
        theirs->SetVelocity(body()->velocity());
        theirs->SetAngularVelocity(Vector3(0.0f));
    } else {
        const float gap = vec3::Distance(hitch, trailer->transform()->TransformPoint(trailer->kingpin));
        if (gap > attachRange) {
            Debug::LogWarning("AttachTrailer: '" + trailer->gameObject()->name + "' is " +
                              std::to_string(gap) + " m from the hitch of '" + gameObject()->name + "'");
            return false;
        }
    }
    if (trailer_) DetachTrailer();
    if (VehicleController* other = trailer->towedBy()) other->DetachTrailer();
    PhysicsWorld* world = Physics::world();
    if (world == nullptr) return false;
    joint_ = world->CreateFifthWheel(mine, theirs, hitch, fifthWheel);
    if (joint_ == 0) return false;
    trailer_ = trailer;
    trailer->SetTowedBy(this);
    onTrailerAttached.Invoke(trailer);
    return true;
}

void VehicleController::DetachTrailer() {
    pendingTrailer_.reset();
    if (joint_ == 0 && !trailer_) return;
    if (PhysicsWorld* world = Physics::world()) world->DestroyJoint(joint_);
    joint_ = 0;
    Trailer* t = trailer_.get();
    trailer_.reset();
    if (t != nullptr) t->SetTowedBy(nullptr);
    onTrailerDetached.Invoke(t);
}

void VehicleController::Start() {
    if (Trailer* t = pendingTrailer_.get()) AttachTrailer(t, pendingSnap_);
}

void VehicleController::CheckTrailer() {
    if (Trailer* t = pendingTrailer_.get()) AttachTrailer(t, pendingSnap_);
    // The trailer (or its body) may have gone without telling us; the joint went with it.
    if (joint_ == 0) return;
    PhysicsWorld* world = Physics::world();
    const bool jointAlive = world != nullptr && world->JointExists(joint_);
    if (trailer_ && jointAlive) return;
    DetachTrailer();
}

// ---- lights ----

void VehicleController::SetLightsOn(bool on) {
    if (lightsOn_ == on) return;
    lightsOn_ = on;
    for (const Ref<GameObject>& l : lights)
        if (l) l->SetActive(on);
    onLightsChanged.Invoke(on);
}

}  // namespace engine
