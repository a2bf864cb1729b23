/*
 * Turns input into the walking body's velocity once per physics step. FixedUpdate first settles
 * whether the walker runs, then picks the speed, then reads the direction and sets the velocity.
 * On touch, running spends runValue, a breath reserve that is drawn on the bar and kept in the
 * save; on the desktop running is free.
 */
#include "game/hub/first_person_movement.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "game/core/scene_singleton.h"
#include "game/hub/player_code.h"
#include "game/hub/player_stats.h"
#include "game/hub/save_keys.h"

namespace game {
using namespace engine;

float FirstPersonMovement::StoredRunValue() {
    float v = SaveStore::GetFloat(keys::kMobileRunValue, 0.0f);
    // A missing entry reads as 0, an empty reserve, while a non-finite one counts as full.
    return std::isfinite(v) ? v : 1.0f;
}

bool FirstPersonMovement::NeedsAllowRefill() {
    // A hungry or thirsty walker gets no breath back. Where there are no needs (a developer scene)
    // nothing holds the refill back.
    PlayerStats* stats = PlayerStats::instance.get();
    if (stats == nullptr) return true;
    return stats->drinkValue > kNeedsForRefill && stats->eatValue > kNeedsForRefill;
}

void FirstPersonMovement::Awake() {
    // An object that fails to take the instance skips the whole setup and keeps no body reference,
    // so FixedUpdate never moves it.
    if (!TakeInstance(instance, this)) return;
    speed = kWalkSpeed;
    runSpeed = kRunSpeed;
    rigidbody = GetComponent<Rigidbody>();
    if (!rigidbody) Debug::LogError("FirstPersonMovement: " + gameObject()->name + " has no rigid body");
    if (Input::touchMode()) runValue = StoredRunValue();
}

void FirstPersonMovement::FixedUpdate() {
    const bool touch = Input::touchMode();
    const float dt = Time::deltaTime();
    if (touch) {
        SaveStore::SetFloat(keys::kMobileRunValue, runValue);
        if (Image* bar = runBar.get()) bar->SetFillAmount(runValue);
        // An empty reserve stops the run even with the button held. Refilling needs the button
        // released, so holding it on does not bring the run back.
        if (runValue < 0.01f) {
            isRunning_ = false;
        } else if (isRunClick) {
            isRunning_ = true;
            runValue -= kDrainPerSecond * dt;
        } else {
            isRunning_ = false;
        }
        if (!isRunClick && runValue < 1.0f && NeedsAllowRefill()) runValue += kRefillPerSecond * dt;
    } else {
        isRunning_ = canRun && Input::GetKey(runningKey);
    }
    float s = isRunning_ ? runSpeed : speed;
    // The last override replaces walking and running speed alike. Only the last is looked at: if
    // it is empty, earlier ones are not tried.
    if (!speedOverrides.empty() && speedOverrides.back()) s = speedOverrides.back()();

    float h = 0.0f, v = 0.0f;
    if (touch) {
        if (Joystick* stick = fj.get()) {
            h = stick->Horizontal();
            v = stick->Vertical();
        }
    } else if (!(pCode && pCode->PanelOpen())) {
        h = Input::GetAxis("Horizontal");
        v = Input::GetAxis("Vertical");
    } else {
        // With a panel open both axes stay 0, so the walker halts but can still fall.
        isRunning_ = false;
    }
    Rigidbody* body = rigidbody.get();
    if (body == nullptr) return;
    // The body's own vertical speed is carried over so falling continues; a plain 0 would cancel
    // gravity's pull every step. This relies on the body turning only about the up axis, since a
    // tilt would mix that speed into the walk.
    Vector3 local(h * s, body->velocity().y, v * s);
    body->SetVelocity(transform()->rotation() * local);
}

void FirstPersonMovement::EnableRunMobile() {
    isRunClick = true;
    Debug::Log("Enabled");
}

void FirstPersonMovement::DisableRunMobile() {
    isRunClick = false;
    Debug::Log("Disabled");
}

}  // namespace game
