// The plan view: one orthographic camera straight down over everything the scene holds, the scene's
// own cameras and canvases off, and way-point links as lines.
#include "game/scenes/overview.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/canvas.h"
#include "game/scenes/level_loader.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

TEST_F(HeadlessEngine, OverviewLooksDownOnTheWholeLevelAndDrawsItsLinks) {
    LevelFile file = LevelFile::Parse("plan.json", R"({"objects": [
        {"name": "Main Camera", "prefab": "Camera", "position": [0, 2, -10]},
        {"name": "House", "prefab": "Box", "position": [-40, 3, 0], "scale": [8, 6, 8]},
        {"name": "A", "prefab": "WayPoint", "position": [0, 0, 0], "params": {"nextPoint": "B"}},
        {"name": "B", "prefab": "WayPoint", "position": [30, 0, 60], "params": {"nextPoint": "A"}}]})");
    {
        Engine::BuildScope scope(engine);
        LevelLoader::Load(file);
        GameObject::Create("Canvas")->AddComponent<Canvas>();
    }
    DebugLines::Clear();
    ASSERT_TRUE(ShowOverview());
    Frames(1);
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->name, "Overview Camera");
    EXPECT_TRUE(main->orthographic);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_FALSE(FindObjectOfType<Canvas>()->enabled());
    EXPECT_NEAR(glm::dot(main->transform()->forward(), vec3::down), 1.0f, 1e-4f);
    // x from -44 to 30, z from -4 to 60: the view holds both ends of the taller side.
    EXPECT_NEAR(main->transform()->position().x, -7.0f, 1e-3f);
    EXPECT_NEAR(main->transform()->position().z, 28.0f, 1e-3f);
    EXPECT_GE(main->orthographicSize, 32.0f);
    EXPECT_GE(main->orthographicSize * main->aspect(), 37.0f);
    // Two links, each a line and a two-stroke tick (the nodes' own rings come in other colours).
    const Color link(0.1f, 0.9f, 1.0f, 1.0f);
    EXPECT_EQ(std::count_if(DebugLines::all().begin(), DebugLines::all().end(),
                            [&](const DebugLine& l) { return l.color == link; }),
              6);
    DebugLines::Clear();
}
