#pragma once
// A walking player on a flat ground, alone in a fresh engine, stepped one physics step per frame
// (0.02 s frames), with helpers to put tagged boxes in front of its eyes.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/player_code.h"
#include "game/hub/walking_player.h"
#include "headless_engine.h"

namespace testing_support {

class WalkerTest : public HeadlessEngine {
public:
    engine::GameObject* body = nullptr;
    game::PlayerCode* player = nullptr;
    engine::Camera* eye = nullptr;
    game::FirstPersonLook* look = nullptr;
    game::FirstPersonMovement* walk = nullptr;

    WalkerTest() {
        frame = 0.02f;
        engine::Input::state().Reset();
        game::HandButtonFunction::ClearFlags();
        Build();
    }
    ~WalkerTest() override {
        engine::Input::state().Reset();
        game::HandButtonFunction::ClearFlags();
    }

    // The ground and the walker standing at the origin, facing +Z (again after a scene load).
    void Build() {
        auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
        ground->SetSize({200.0f, 1.0f, 200.0f});
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        body = engine::GameObject::Create("Player");
        game::MakeWalkingPlayer(*body);
        player = body->GetComponent<game::PlayerCode>();
        eye = player->walkingCamera();
        look = body->GetComponentInChildren<game::FirstPersonLook>();
        walk = body->GetComponent<game::FirstPersonMovement>();
    }

    // A solid box tagged `tag` whose near face is `distance` metres in front of the eyes.
    static engine::GameObject* Ahead(const std::string& tag, float distance, int layer = 0,
                                     bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(tag + "Box");
        go->SetTag(tag);
        go->layer = layer;
        go->transform()->SetPosition({0.0f, game::kEyeHeight, distance + 0.5f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({1.0f, 1.0f, 1.0f});
        box->SetIsTrigger(trigger);
        return go;
    }
    void PressE() {
        engine::Input::state().TapKey(engine::KeyCode::E);
        Frames(2);
    }
};

}  // namespace testing_support
