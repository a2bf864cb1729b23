/*
 * Glides the set-up camera towards its target frame by frame and shows a canvas after a fixed
 * delay, which runs on its own, whether or not the glide has arrived.
 */
#include "game/core/start_game_camera.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {
using namespace engine;

void StartGameCamera::StartCamTranslate() {
    isTranslate = true;
    Invoke(&StartGameCamera::OpenOfficeObject, kOfficeCanvasDelay);
}

void StartGameCamera::OpenOfficeObject() {
    if (GameObject* canvas = officeCanvas.get()) {
        canvas->SetActive(true);
    } else {
        Debug::LogOnce("StartGameCamera.canvas", LogLevel::Error,
                       "set-up camera: no character canvas to show");
    }
}

void StartGameCamera::Update() {
    if (!isTranslate) return;
    Transform* goal = target.get();
    if (goal == nullptr) {
        Debug::LogOnce("StartGameCamera.target", LogLevel::Error, "set-up camera: no target to glide to");
        return;
    }
    const float dt = Time::deltaTime();
    Transform* self = transform();
    // With both speeds at 10, a 0.02 s frame moves up to 0.2 m and blends 0.2 of the remaining
    // turn; the clamp stops a frame longer than 0.1 s from turning past the target.
    self->SetPosition(vec3::MoveTowards(self->position(), goal->position(), positionSpeed * dt));
    self->SetRotation(quat::Lerp(self->rotation(), goal->rotation(), Mathf::Clamp01(rotationSpeed * dt)));
}

}  // namespace game
