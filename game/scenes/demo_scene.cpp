/*
 * Spawns one object that turns about its y axis and counts and logs presses of the E key.
 */
#include "game/scenes/demo_scene.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace game {
using namespace engine;

void DemoSpinner::Start() { Debug::Log("demo: scene started"); }

void DemoSpinner::Update() {
    // Scaled by frame time: at 45 degrees per second, a full turn takes 8 seconds.
    transform()->Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0));
    if (Input::GetKeyDown(KeyCode::E)) {
        ++presses;
        Debug::Log("demo: E pressed (" + std::to_string(presses) + ")");
    }
}

void BuildDemoScene() {
    GameObject* spinner = GameObject::Create("DemoSpinner");
    spinner->transform()->SetPosition(Vector3(0, 1, 5));
    spinner->AddComponent<DemoSpinner>();
}

}  // namespace game
