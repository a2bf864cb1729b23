#pragma once
// A game booted the way main() boots it (game::Boot: the engine modules, the scene list, the run-long
// objects), on the test's in-memory save, so scene tests build the real scenes and press their real
// buttons through the UI event system.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_script_commands.h"
#include "game/scenes/boot.h"
#include "headless_engine.h"

namespace testing_support {

class BootedGame : public HeadlessEngine {
public:
    // Boots into `scene` and runs its first frame.
    void BootInto(int scene) {
        ASSERT_TRUE(game::Boot(engine, scene)) << "no scene " << scene;
        Frames(1);
    }
    // Clicks the control named (or labelled) `nameOrLabel` as a pointer would, then lets a frame pass.
    // False (the reason logged as a warning) when it is not on screen, covered or not interactable.
    bool Click(const std::string& nameOrLabel) {
        std::string error;
        bool ok = engine::ScriptClick(nameOrLabel, error);
        if (!ok) engine::Debug::LogWarning(error);
        Frames(1);
        return ok;
    }
    // The object a pointer at the centre of `go` reaches first, or null.
    static engine::GameObject* HitAtCentreOf(engine::GameObject* go) {
        engine::RectTransform* rt = go->GetComponent<engine::RectTransform>();
        engine::EventSystem* es = engine::EventSystem::current();
        if (rt == nullptr || es == nullptr) return nullptr;
        return es->Raycast(rt->screenRect().center()).gameObject;
    }
    static bool Shows(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go != nullptr && go->activeInHierarchy();
    }
};

}  // namespace testing_support
