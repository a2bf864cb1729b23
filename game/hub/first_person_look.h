#pragma once
// FirstPersonLook: turns the walking view. On the walking camera (a child of the walking body): the
// mouse (desktop) or the touch-drag field (touch) turns the body about the up axis and tilts the
// camera, pitch held within +-70 degrees, smoothed over `smoothing` frames. The sensitivity is read
// every frame from the settings slider, or from the stored "Sensivity" when the scene has no slider.
//
// On the desktop the look stops while a panel is open (PlayerCode::PanelOpen); the cursor itself is
// handled by PlayerCanvasScript, which stays active while the body is away.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class FixedTouchField;
class PlayerCode;

class FirstPersonLook : public engine::Behaviour {
public:
    static constexpr float kPitchLimit = 70.0f;  // degrees up or down

    engine::Ref<engine::Transform> character;  // the walking body
    float sensitivity = 2.0f;
    float smoothing = 1.5f;
    engine::Vector2 velocity{0.0f};       // accumulated yaw (x) and pitch (y), degrees
    engine::Vector2 frameVelocity{0.0f};  // smoothed per-frame delta
    engine::Ref<PlayerCode> pCode;
    engine::Vector2 mouseDelta{0.0f};
    engine::Ref<FixedTouchField> ftf;

    void Start() override;
    void Update() override;
    // Turns the view to face `worldPoint` at once (yaw on the body, pitch on the camera).
    void FaceTowards(const engine::Vector3& worldPoint);
    // Turns the body to heading `yawDegrees` at once, the pitch kept (a move to a new pose).
    void SetYaw(float yawDegrees);

    // The sensitivity the look uses now: the settings slider's value, else the stored one.
    static float CurrentSensitivity();

private:
    void Apply();
};

}  // namespace game
