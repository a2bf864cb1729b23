#pragma once
// What the scenario tests share: a script run on the engine as it stands (the scene already
// loaded), and whether a named object is on screen.
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "platform/headless/headless_runner.h"

namespace scenario {

// Runs `text` as a headless script; the runner's exit code (0: every line acted).
inline int Script(engine::Engine& engine, const std::string& text) {
    engine::HeadlessOptions o;
    o.scriptText = text;
    return engine::RunHeadless(engine, o);
}

// The object named `name` exists and is active in the hierarchy.
inline bool Shows(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go != nullptr && go->activeInHierarchy();
}

}  // namespace scenario
