/*
 * Keeps the view as two accumulated angles in velocity and writes them out as absolute rotations.
 * Update adds smoothed input to the angles, while FaceTowards and SetYaw overwrite them; all three
 * end in Apply. Code that turns the body or camera directly is therefore overruled by the next
 * Apply, and has to go through these methods instead.
 */
#include "game/hub/first_person_look.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/ui/slider.h"
#include "game/core/save_keys.h"
#include "game/core/settings_manager.h"
#include "game/hub/fixed_touch_field.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

namespace {
constexpr float kDefaultSensitivity = 0.2f;  // what the settings create
}

float FirstPersonLook::CurrentSensitivity() {
    if (SensivitySettings* s = SensivitySettings::instance.get())
        if (Slider* slider = s->sensivitySlider.get()) return slider->value();
    if (SaveStore::HasKey(keys::kSensivity, keys::kSensivity.kind)) {
        float v = SaveStore::GetFloat(keys::kSensivity);
        // A stored NaN or infinity falls through to the default; once added to the accumulated
        // angles it would never leave them.
        if (std::isfinite(v)) return v;
    }
    return kDefaultSensitivity;
}

void FirstPersonLook::Start() {
    if (Input::touchMode()) sensitivity = 0.5f;
    // The cursor is locked and freed by the HUD's rule, which knows when a panel is open.
}

void FirstPersonLook::Update() {
    sensitivity = CurrentSensitivity();
    const bool touch = Input::touchMode();
    if (touch) {
        FixedTouchField* field = ftf.get();
        mouseDelta = field ? field->TouchDist : Vector2(0.0f);
    } else if (pCode && pCode->PanelOpen()) {
        mouseDelta = Vector2(0.0f);
        // Dropping the smoothed remainder keeps the view from drifting on when the panel closes.
        frameVelocity = Vector2(0.0f);
        return;
    } else {
        mouseDelta = {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    }
    Vector2 raw = mouseDelta * sensitivity;
    // This is the share of the gap closed each frame. Smoothing 1.5 gives 0.667, so a steady input
    // of 3 yields 2, then 2.67, nearing 3. Smoothing of 1 or less passes the input straight
    // through.
    float t = smoothing > 0.0f ? Mathf::Clamp01(1.0f / smoothing) : 1.0f;
    frameVelocity = frameVelocity + (raw - frameVelocity) * t;
    velocity += frameVelocity;
    // The stored pitch itself is clamped, so pushing past the limit builds up no surplus to undo.
    // Yaw is left unbounded.
    velocity.y = Mathf::Clamp(velocity.y, -kPitchLimit, kPitchLimit);
    Apply();
}

void FirstPersonLook::FaceTowards(const Vector3& worldPoint) {
    Vector3 d = worldPoint - transform()->position();
    float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // A point at the camera itself gives no direction, so the view stays as it is.
    if (flat < 1e-4f && std::fabs(d.y) < 1e-4f) return;
    velocity.x = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
    velocity.y = Mathf::Clamp(std::atan2(d.y, flat) * Mathf::Rad2Deg, -kPitchLimit, kPitchLimit);
    frameVelocity = Vector2(0.0f);
    Apply();
}

void FirstPersonLook::SetYaw(float yawDegrees) {
    velocity.x = yawDegrees;
    frameVelocity = Vector2(0.0f);
    Apply();
}

void FirstPersonLook::Apply() {
    // Positive pitch means up, but a positive turn about the right axis tips the view down, hence
    // the minus sign.
    transform()->SetLocalRotation(quat::AngleAxis(-velocity.y, vec3::right));
    if (Transform* body = character.get()) body->SetLocalRotation(quat::AngleAxis(velocity.x, vec3::up));
}

}  // namespace game
