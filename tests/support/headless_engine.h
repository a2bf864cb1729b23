#pragma once
// Test support: an engine of its own for each test, and a probe component that records every
// callback it gets, so tests can assert the order of the engine's calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace testing_support {

// One recording shared by all probes of a test, as "name:Callback".
inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

class Probe : public engine::Behaviour {
public:
    // The label comes in through the constructor: Awake runs inside AddComponent.
    explicit Probe(std::string l = "probe") : label(std::move(l)) {}
    std::string label;
    bool recordFrames = true;  // Update/LateUpdate/FixedUpdate too

    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override {
        if (recordFrames) Rec("FixedUpdate");
    }
    void Update() override {
        if (recordFrames) Rec("Update");
    }
    void LateUpdate() override {
        if (recordFrames) Rec("LateUpdate");
    }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }

private:
    void Rec(const char* what) { CallLog().push_back(label + ":" + what); }
};

// A fresh engine per test, ticked in frames of `frame` seconds (0.01 s keeps fixed steps out of the
// way: one every second frame).
class HeadlessEngine : public ::testing::Test {
public:
    engine::Engine engine;
    float frame = 1.0f / 60.0f;

    HeadlessEngine() { CallLog().clear(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(frame);
    }
    static std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(CallLog());
        return out;
    }
    engine::GameObject* MakeProbe(const std::string& label, engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(label, parent);
        go->AddComponent<Probe>(label);
        return go;
    }
};

}  // namespace testing_support
