// The window backend end to end under a real (or virtual) display: the demo scene drawn with
// OpenGL, photographed, and checked for a picture and for ink where the four languages' lines are.
// Skips itself when there is no display (CI runs the suite under xvfb-run).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/save/save_database.h"
#include "platform/window/demo_scene.h"
#include "platform/window/game_window.h"
#include "platform/window/primitive_meshes.h"
#include "platform/window/sdl_input.h"
#include "platform/window/window_runner.h"
#include "window_test_support.h"

namespace platform {
namespace {

using WindowSmoke = HiddenWindowTest;

TEST_F(WindowSmoke, DemoSceneShowsLitPrimitivesUiAndFourLanguages) {
    DemoScene demo;
    SceneDrawList scene;
    UiDrawList ui;
    DemoLayout layout;
    for (int frame = 0; frame < 3; ++frame) {
        layout = demo.Build(window_->textures(), static_cast<float>(frame) / 60.0f, window_->width(),
                            window_->height(), scene, ui);
        window_->Draw(scene, ui);
        if (frame < 2) window_->Present();
    }
    RgbaImage shot = window_->ReadScreen();
    ASSERT_EQ(shot.width, window_->width());
    ASSERT_GT(shot.height, 0);
    const std::string path = std::string(HAULIER_BINARY_DIR) + "/window_smoke.png";
    ASSERT_TRUE(WritePng(path, shot));
    EXPECT_GT(window_->stats().drawCalls, 3);
    EXPECT_GT(window_->stats().meshesDrawn, 10);

    // Not blank: many distinct colours (sky gradient, shading, fog, text edges).
    std::set<uint32_t> colours;
    for (size_t i = 0; i < shot.pixels.size(); i += 4 * 7)
        colours.insert(static_cast<uint32_t>(shot.pixels[i]) << 16 |
                       static_cast<uint32_t>(shot.pixels[i + 1]) << 8 | shot.pixels[i + 2]);
    EXPECT_GT(colours.size(), 500u);

    // Each language's line holds ink, and the Arabic line sits at the right of its box.
    for (int i = 0; i < 4; ++i) {
        const engine::Rect& r = layout.text[i];
        int ink = BrightPixels(shot, r);
        EXPECT_GT(ink, static_cast<int>(r.width * r.height * 0.02f)) << DemoScene::kLines[i];
    }
    const engine::Rect& ar = layout.text[2];
    engine::Rect leftQuarter{ar.x, ar.y, ar.width * 0.25f, ar.height};
    engine::Rect rightQuarter{ar.x + ar.width * 0.75f, ar.y, ar.width * 0.25f, ar.height};
    EXPECT_GT(BrightPixels(shot, rightQuarter), 4 * BrightPixels(shot, leftQuarter) + 10);

    // The bar is filled to half: its left quarter is orange, its right quarter the dark background.
    const engine::Rect& bar = layout.fillBar;
    const uint8_t* filled = PixelAt(shot, bar.x + bar.width * 0.25f, bar.y + bar.height * 0.5f);
    const uint8_t* empty = PixelAt(shot, bar.x + bar.width * 0.75f, bar.y + bar.height * 0.5f);
    EXPECT_GT(filled[0], 200);
    EXPECT_LT(empty[0], 60);
    // The button is blue with its white label in the middle.
    const uint8_t* button = PixelAt(shot, layout.button.x + 6, layout.button.y + 6);
    EXPECT_GT(button[2], 150);
    EXPECT_LT(button[0], 80);
    EXPECT_GT(BrightPixels(shot, layout.button, 200), 40);
    // The minimap shows the top camera's render texture, not the white of a missing texture.
    const uint8_t* map = PixelAt(shot, layout.minimap.x + 4, layout.minimap.y + 4);
    EXPECT_FALSE(map[0] > 250 && map[1] > 250 && map[2] > 250);
}

TEST_F(WindowSmoke, DeveloperOverlayShowsTimingsAndShapes) {
    DemoScene demo;
    SceneDrawList scene;
    UiDrawList ui;
    demo.Build(window_->textures(), 0, window_->width(), window_->height(), scene, ui);
    // One box's edges, as the physics overlay lists them, straight in front of the camera.
    scene.debugLines.push_back({{-1, 1, 0}, {1, 1, 0}, {1, 0, 1, 1}});
    window_->Draw(scene, ui);
    const int plainCalls = window_->stats().drawCalls;
    const engine::Rect panel{8, 8, 330, 112};
    RgbaImage before = window_->ReadScreen();
    window_->overlayVisible = true;
    window_->timings.frameMs = 16.7f;
    window_->Draw(scene, ui);
    RgbaImage after = window_->ReadScreen();
    ASSERT_TRUE(WritePng(std::string(HAULIER_BINARY_DIR) + "/window_overlay.png", after));
    EXPECT_GT(window_->stats().drawCalls, plainCalls);
    // The panel's text lines add bright pixels where the fuel bar's dark back was.
    EXPECT_GT(BrightPixels(after, panel, 150), BrightPixels(before, panel, 150) + 200);
    window_->overlayVisible = false;
}

// A street at night, drawn at full size and at the reduced sizes a software renderer uses: lamp
// pools on the ground under a point lamp and inside a spot's cone, darkness between and beyond them,
// the night sky's gradient above the horizon, and distant ground fading into the fog.
TEST_F(WindowSmoke, LampPoolsSkyAndFogAtNightAtEveryRenderScale) {
    SceneDrawList scene;
    CameraView cam;
    cam.position = {0, 6, -12};
    cam.rotation = engine::quat::LookRotation(engine::Vector3(0, 0, 8) - cam.position);
    cam.farClip = 300;
    scene.cameras.push_back(cam);
    MeshDraw ground;
    ground.mesh = PrimitiveMesh::Plane;
    ground.model = glm::scale(glm::mat4(1.0f), glm::vec3(30, 1, 30));
    ground.color = {0.5f, 0.5f, 0.5f, 1};
    scene.meshes.push_back(ground);
    LightDesc moon;
    moon.kind = LightKind::Directional;
    moon.direction = engine::vec3::Normalized({0.3f, -1, 0.4f});
    moon.intensity = 0.05f;
    scene.lights.push_back(moon);
    LightDesc lamp;
    lamp.kind = LightKind::Point;
    lamp.position = {-4, 4, 0};
    lamp.color = {1, 0.85f, 0.55f, 1};
    lamp.intensity = 2;
    lamp.range = 8;
    scene.lights.push_back(lamp);
    LightDesc spot = lamp;
    spot.kind = LightKind::Spot;
    spot.position = {5, 5, 4};
    spot.direction = {0, -1, 0};
    spot.spotAngle = 40;
    spot.range = 10;
    scene.lights.push_back(spot);
    scene.ambient = {0.03f, 0.03f, 0.05f, 1};
    scene.sky.first = {0.5f, 0.7f, 0.95f, 1};
    scene.sky.second = {0.02f, 0.03f, 0.08f, 1};
    scene.sky.blend = 1;
    scene.fog.mode = FogMode::Linear;
    scene.fog.color = {0.2f, 0.2f, 0.25f, 1};
    scene.fog.start = 20;
    scene.fog.end = 120;

    const float aspect = static_cast<float>(window_->width()) / static_cast<float>(window_->height());
    const glm::mat4 viewProj = ProjectionMatrix(cam, aspect) * ViewMatrix(cam);
    // Screen pixel (top-down rows) of a world point.
    auto pixel = [&](glm::vec3 p) {
        glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
        glm::vec2 ndc = glm::vec2(c) / c.w;
        return glm::vec2((ndc.x * 0.5f + 0.5f) * static_cast<float>(window_->width()),
                         (0.5f - ndc.y * 0.5f) * static_cast<float>(window_->height()));
    };
    auto brightness = [&](const RgbaImage& img, glm::vec3 p) {
        glm::vec2 q = pixel(p);
        const uint8_t* c = PixelAt(img, q.x, q.y);
        return c[0] + c[1] + c[2];
    };
    for (float scale : {1.0f, 0.5f, 0.4f}) {
        SCOPED_TRACE(scale);
        scene.renderScale = scale;
        window_->Draw(scene, UiDrawList{});
        RgbaImage shot = window_->ReadScreen();
        const int underLamp = brightness(shot, {-4, 0, 0});
        const int inCone = brightness(shot, {5, 0, 4});
        const int between = brightness(shot, {0.5f, 0, -6});
        EXPECT_GT(underLamp, 3 * between + 60);
        EXPECT_GT(inCone, 3 * between + 60);
        // Just outside the spot's cone (20 degrees off straight down at 5 m: 1.8 m out) it is dark.
        EXPECT_LT(brightness(shot, {5, 0, 7}), inCone / 2);
        // Far ground reads as the fog's colour; the sky is lighter at the horizon than at the top.
        glm::vec2 far = pixel({0, 0, 140});
        const uint8_t* f = PixelAt(shot, far.x, far.y + 2);
        EXPECT_NEAR(f[0], 51, 12);
        EXPECT_NEAR(f[2], 64, 12);
        const uint8_t* top = PixelAt(shot, 640, 2);
        const uint8_t* horizon = PixelAt(shot, 640, far.y - 12);
        EXPECT_GT(horizon[0] + horizon[1] + horizon[2], top[0] + top[1] + top[2] + 60);
        if (scale == 0.5f) {
            ASSERT_TRUE(WritePng(std::string(HAULIER_BINARY_DIR) + "/window_night.png", shot));
        }
    }
}

TEST_F(WindowSmoke, CubeFacesLookTheWayTheyAreNamed) {
    // A red cube to the +X side and a blue one above: each shows up in the middle of its face only.
    SceneDrawList scene;
    scene.sky.first = scene.sky.second = {0, 0, 0, 1};
    MeshDraw red;
    red.mesh = PrimitiveMesh::Cube;
    red.model = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0));
    red.color = {1, 0, 0, 1};
    red.unlit = true;
    MeshDraw blue = red;
    blue.model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 5, 0));
    blue.color = {0, 0, 1, 1};
    // Behind (-Z), a mesh of the game's own, uploaded like a model would be.
    MeshDraw green = red;
    green.customMesh = window_->sceneRenderer().UploadMesh(BuildPrimitive(PrimitiveMesh::Sphere));
    ASSERT_NE(green.customMesh, 0u);
    green.model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -5));
    green.color = {0, 1, 0, 1};
    scene.meshes = {red, blue, green};
    auto faces = window_->sceneRenderer().RenderCubeFaces(scene, {0, 0, 0}, 32, 0.1f, 100);
    // The sky is grey there (black with its horizon glow), so look for a colour leaning one way.
    auto centre = [](const RgbaImage& img) { return &img.pixels[(16 * 32 + 16) * 4]; };
    auto redness = [&](const RgbaImage& img) { return centre(img)[0] - centre(img)[2]; };
    for (const RgbaImage& f : faces) ASSERT_EQ(f.width, 32);
    EXPECT_GT(redness(faces[0]), 150);   // +X sees red
    EXPECT_LT(redness(faces[2]), -150);  // +Y sees blue
    for (int i : {1, 3, 4, 5})
        EXPECT_LT(std::abs(redness(faces[static_cast<size_t>(i)])), 20) << "face " << i;
}

// The runner's two ways out: the screenshot run stops after its frame, and a SIGTERM in the middle
// of a run stops it cleanly with the save written.
class RunnerProbe : public engine::EngineModule {
public:
    explicit RunnerProbe(int raiseAtFrame) : raiseAt_(raiseAtFrame) {}
    void OnRender() override {
        ++frames;
        if (frames == raiseAt_) std::raise(SIGTERM);
    }
    int frames = 0;

private:
    int raiseAt_;
};

TEST(WindowRunner, ScreenshotRunAndSignalQuitFlushTheSave) {
    if (!WindowAvailable()) GTEST_SKIP() << "no display";
    const std::filesystem::path dir = std::filesystem::path(HAULIER_BINARY_DIR) / "window_runner_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        engine::Engine engine;
        auto* probe = engine.AddModule(std::make_unique<RunnerProbe>(-1));
        WindowOptions options;
        options.hidden = true;
        options.screenshotPath = (dir / "shot.png").string();
        options.screenshotFrame = 4;
        ASSERT_EQ(RunWindowed(engine, options), 0);
        EXPECT_EQ(probe->frames, 4);
        RgbaImage shot = ReadPng(options.screenshotPath);
        EXPECT_EQ(shot.width, 1280);
        EXPECT_EQ(shot.height, 720);
        options.screenshotPath = (dir / "missing-dir" / "shot.png").string();
        engine::LogCapture log;
        EXPECT_EQ(RunWindowed(engine, options), 2);
        EXPECT_TRUE(log.Contains("Could not write PNG"));
    }
    {
        engine::Engine engine;
        engine.UseSave(engine::SaveDatabase::Open((dir / "save.db").string()));
        engine.save().SetInt("Money", 1234);
        auto* probe = engine.AddModule(std::make_unique<RunnerProbe>(3));
        // SDL's dummy output: the device path runs (its thread pulls the mixer) without a sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        EXPECT_EQ(RunWindowed(engine, options), 0);
        EXPECT_EQ(probe->frames, 3);
        EXPECT_FALSE(engine.save().dirty());
        unsetenv("SDL_AUDIODRIVER");
    }
    auto reopened = engine::SaveDatabase::Open((dir / "save.db").string());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("Money"), 1234);
}

// SDL events as the game reads them: keys, typed text, the mouse in bottom-left pixels, fingers with
// small stable ids that switch the game to touch controls.
TEST_F(WindowSmoke, SdlEventsReachTheEngineInput) {
    engine::InputState& in = engine::Input::state();
    in.Reset();
    SdlInput input(window_->sdlWindow(), false);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_E;
    input.Handle(e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "\u015Fo");
    input.Handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 20;
    input.Handle(e);
    in.BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(in.GetKeyDown(engine::KeyCode::E));
    EXPECT_EQ(in.inputString(), "\u015Fo");
    // 20 points from the top of the window is (height - 20) pixels from its bottom (no HiDPI here).
    EXPECT_FLOAT_EQ(in.mousePosition().x, 100);
    EXPECT_FLOAT_EQ(in.mousePosition().y, static_cast<float>(window_->height() - 20));
    EXPECT_FALSE(in.touchMode());

    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 123456789;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    input.Handle(e);
    e.tfinger.fingerId = 42;
    input.Handle(e);
    in.BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(in.touchMode());
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_EQ(in.GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(in.GetTouch(0).position.y, static_cast<float>(window_->height()) * 0.75f);

    // Losing focus lets go of every key and finger.
    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Handle(e);
    in.BeginFrame(1.0f / 60.0f);
    in.BeginFrame(1.0f / 60.0f);
    EXPECT_FALSE(in.GetKey(engine::KeyCode::E));
    EXPECT_EQ(in.touchCount(), 0);
    in.Reset();
}

}  // namespace
}  // namespace platform
