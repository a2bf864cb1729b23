#pragma once
// Shared set-up for the physics and vehicle tests: an engine ticked one fixed step per frame, helpers
// that build boxes and bodies, and a probe that records every trigger and collision callback.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine::test {

enum class BodyKind { Static, Kinematic, Dynamic };

inline const char* Name(BodyKind k) {
    switch (k) {
        case BodyKind::Static:
            return "static";
        case BodyKind::Kinematic:
            return "kinematic";
        case BodyKind::Dynamic:
            return "dynamic";
    }
    return "?";
}

// Records callbacks as "Enter:<other object name>" etc. Trigger and collision calls are kept apart.
class Probe : public Behaviour {
public:
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    std::vector<Collision> collisionData;
    std::function<void(Collider*)> onTriggerEnter;

    void OnTriggerEnter(Collider* c) override {
        triggers.push_back("Enter:" + c->gameObject()->name);
        if (onTriggerEnter) onTriggerEnter(c);
    }
    void OnTriggerStay(Collider* c) override { triggers.push_back("Stay:" + c->gameObject()->name); }
    void OnTriggerExit(Collider* c) override { triggers.push_back("Exit:" + c->gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override { Record("Enter:", c); }
    void OnCollisionStay(const Collision& c) override { Record("Stay:", c); }
    void OnCollisionExit(const Collision& c) override { Record("Exit:", c); }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& t : triggers) n += t == entry ? 1 : 0;
        for (const auto& t : collisions) n += t == entry ? 1 : 0;
        return n;
    }
    void Clear() {
        triggers.clear();
        collisions.clear();
        collisionData.clear();
    }

private:
    void Record(const char* phase, const Collision& c) {
        collisions.push_back(phase + c.collider->gameObject()->name);
        collisionData.push_back(c);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { Layers::ResetToDefaults(); }
    ~PhysicsTest() override {
        engine.DestroyAll();
        Layers::ResetToDefaults();
    }

    // One frame of exactly one fixed step.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(engine.fixedDeltaTime());
    }

    // A box collider on a new object; with a body unless static. Bodies start without gravity so a
    // test controls every motion.
    GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size, BodyKind kind,
                    bool trigger = false, bool gravity = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        if (kind != BodyKind::Static) {
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetIsKinematic(kind == BodyKind::Kinematic);
            rb->SetUseGravity(gravity);
        }
        return go;
    }

    GameObject* Ground(float y = 0.0f, float half = 50.0f) {
        return Box("Ground", Vector3(0, y - 0.5f, 0), Vector3(2 * half, 1, 2 * half), BodyKind::Static);
    }

    Engine engine;
};

}  // namespace engine::test
