// Lines game code hands the developer overlay (engine::DebugLines, the plan view's way-point links)
// reach the window's draw list while the overlay is on, and are gone once the scene unloads.
// Skips without a display.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/media_modules.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "platform/window/engine_bridge.h"
#include "window_test_support.h"

namespace platform {

TEST_F(HiddenWindowTest, DebugLinesReachTheOverlayAndEndWithTheScene) {
    using namespace engine;
    Engine engine;
    InstallMediaModules(engine);
    engine.RegisterScene(0, "plan", [] {
        GameObject::Create("Main Camera")->AddComponent<Camera>();
        DebugLines::Add({0, 0, 5}, {3, 0, 9}, Color(0.1f, 0.9f, 1.0f, 1.0f));
    });
    engine.RegisterScene(1, "empty", [] { GameObject::Create("Main Camera")->AddComponent<Camera>(); });
    engine.LoadSceneImmediate(0);
    {
        EngineBridge bridge(*window_);
        SceneDrawList scene;
        UiDrawList ui;
        auto linesNamed = [&] {
            engine.Tick(1.0f / 60.0f);
            bridge.Collect(0.0f, scene, ui);
            int n = 0;
            for (const DebugLine& l : scene.debugLines)
                if (l.to == engine::Vector3(3, 0, 9) && l.color.g > 0.8f) ++n;
            return n;
        };
        EXPECT_EQ(linesNamed(), 0);  // overlay off
        window_->overlayVisible = true;
        EXPECT_EQ(linesNamed(), 1);
        engine.LoadSceneImmediate(1);
        EXPECT_EQ(linesNamed(), 0);
        EXPECT_TRUE(DebugLines::all().empty());
        engine.DestroyAll();
    }
}

}  // namespace platform
