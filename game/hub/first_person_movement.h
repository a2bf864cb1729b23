#pragma once
// FirstPersonMovement: walks the walking body every physics step: 8 m/s, 12 running (Shift on the
// desktop; the on-screen run button on touch, while the stamina lasts). The body's velocity is set
// from the stick or the W/A/S/D axes, turned by the body's rotation, its vertical speed kept.
//
// Touch stamina `runValue` (stored as "MobileRunValue" every step on touch devices): drains by 0.2 a
// second while the run button is held and it is at least 0.01, refills by 0.15 a second while the
// button is up, it is below 1 and the player is fed and watered (eat and drink over 0.1; with no
// needs in the scene nothing holds it back). There is no clamp: one step may end just past either
// end. Other code disables this component to freeze walking.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Joystick;
class Rigidbody;
}  // namespace engine

namespace game {

class PlayerCode;

class FirstPersonMovement : public engine::Behaviour {
public:
    static inline engine::Ref<FirstPersonMovement> instance;
    static constexpr float kWalkSpeed = 8.0f;
    static constexpr float kRunSpeed = 12.0f;
    static constexpr float kDrainPerSecond = 0.2f;
    static constexpr float kRefillPerSecond = 0.15f;
    static constexpr float kNeedsForRefill = 0.1f;  // eat and drink must both be above this

    float speed = kWalkSpeed;
    bool canRun = true;
    float runSpeed = kRunSpeed;
    engine::KeyCode runningKey = engine::KeyCode::LeftShift;
    engine::Ref<engine::Joystick> fj;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<std::function<float()>> speedOverrides;
    engine::Ref<engine::Image> runBar;
    float runValue = 0.0f;
    bool isRunClick = false;
    engine::Ref<PlayerCode> pCode;

    bool IsRunning() const { return isRunning_; }

    void Awake() override;
    void FixedUpdate() override;
    // Pointer down and up of the run button.
    void EnableRunMobile();
    void DisableRunMobile();

    // The stored stamina as the walk reads it: absent 0, not a finite number 1.
    static float StoredRunValue();
    // The needs gate of the refill: true when the scene has no needs to ask.
    static bool NeedsAllowRefill();

private:
    bool isRunning_ = false;
};

}  // namespace game
