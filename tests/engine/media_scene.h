#pragma once
// A fresh engine with the media modules installed, an 800 x 600 screen and clean input: the fixture
// of the UI, audio, animation and rendering-model tests.
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/media/media_modules.h"
#include "engine/render/screen.h"

namespace engine::testing {

class MediaScene : public ::testing::Test {
protected:
    MediaScene() {
        Input::state().Reset();
        Screen::SetResolution(800, 600);
        media = InstallMediaModules(engine);
    }
    ~MediaScene() override {
        engine.DestroyAll();
        Input::state().Reset();
    }
    void Frame(float seconds = 1.0f / 60.0f) { engine.Tick(seconds); }
    void Frames(int n, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.Tick(seconds);
    }

    Engine engine;
    MediaModules media;
};

}  // namespace engine::testing
