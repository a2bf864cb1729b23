#pragma once
// StartGameCamera: the set-up scene's camera. StartCamTranslate starts its glide to `target` (the
// character stage) and shows the character step's canvas 1.7 s later. The glide moves at most
// positionSpeed metres a second and blends the rotation at rotationSpeed per second; it never
// switches itself off, and at the target it holds still. Called by CompanyNameManager.
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class StartGameCamera : public engine::Behaviour {
public:
    static constexpr float kOfficeCanvasDelay = 1.7f;  // seconds

    engine::Ref<engine::Transform> target;
    float positionSpeed = 10.0f;  // metres per second
    float rotationSpeed = 10.0f;  // blend fraction per second
    engine::Ref<engine::GameObject> officeCanvas;
    bool isTranslate = false;

    void Update() override;
    void StartCamTranslate();
    void OpenOfficeObject();
};

}  // namespace game
