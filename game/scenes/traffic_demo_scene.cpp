/*
 * Adds a title and two ways out to a level that is already built. The button and the Esc key both
 * go through one EventManager to the main menu scene, so leaving works the same either way.
 */
#include "game/scenes/traffic_demo_scene.h"

#include "engine/core/input.h"
#include "game/core/event_manager.h"
#include "game/core/scene_indices.h"
#include "game/core/text_ids.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;

namespace {

// Leaves the demo for the main menu on Esc, as the on-screen button does.
class LeaveOnEscape : public Behaviour {
public:
    // Held as a Ref and fetched on each use: if it yields null, Esc does nothing.
    Ref<EventManager> events;
    void Update() override {
        // Reacts to the key going down, not to its being held, so one press asks for one scene
        // change.
        if (!Input::GetKeyDown(KeyCode::Escape)) return;
        if (EventManager* e = events.get()) e->ChangeScene(kMainMenuScene);
    }
};

}  // namespace

void BuildTrafficDemoScene(const BuiltLevel& /*level*/) {
    GameObject* canvas = ui::Canvas("Canvas");
    ui::Label(canvas->transform(), "Title", {{0.0f, 1.0f}, {200, -40}, {380, 50}}, -1, 28, "Demo: traffic");
    auto* events = GameObject::Create("EventManager")->AddComponent<EventManager>();
    ui::Button(canvas->transform(), "MainMenuButton", {{1.0f, 0.0f}, {-130, 60}, {220, 60}}, kTextMainMenu,
               events, [events] { events->ChangeScene(kMainMenuScene); });
    GameObject::Create("LeaveOnEscape")->AddComponent<LeaveOnEscape>()->events = events;
}

}  // namespace game
