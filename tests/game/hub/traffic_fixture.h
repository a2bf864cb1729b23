#pragma once
// Shared set-up for the traffic tests: an engine ticked one fixed step (0.02 s) per frame, nodes,
// and a clean state for the scripted ray and the random draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_prefabs.h"
#include "game/hub/way_point_script.h"

namespace testing_support {

class TrafficWorld : public ::testing::Test {
public:
    engine::Engine engine;

    TrafficWorld() { engine::Layers::ResetToDefaults(); }
    ~TrafficWorld() override {
        game::CarAIScript::SetRayCasterForTests({});
        engine::Random::ClearOverride();
        engine.DestroyAll();
    }
    // One frame of exactly one fixed step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(engine.fixedDeltaTime());
    }
    void RunFor(float seconds) { Step(static_cast<int>(seconds / engine.fixedDeltaTime() + 0.5f)); }
    static game::WayPointScript* Node(const std::string& name, const engine::Vector3& at = engine::vec3::zero,
                                      const game::WayPointParams& p = {}) {
        return game::MakeWayPoint(name, at, nullptr, p);
    }
    // An object tagged `tag` with a box collider, far from everything (tests hand it to callbacks).
    static engine::GameObject* Tagged(const std::string& name, const std::string& tag,
                                      const engine::Vector3& at = {500, 0, 500}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
};

}  // namespace testing_support
