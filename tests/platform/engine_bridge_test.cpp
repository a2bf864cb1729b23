// The engine's own model drawn through the window backend: a scene built from cameras, primitive
// renderers, lights, fog and a canvas (button, half-filled image, one line in each language, a
// minimap), collected by the bridge, rendered under Xvfb and checked in the picture; plus the render
// device (a camera rendered into a render texture on demand) and the bridge letting go of textures.
// Skips without a display.
#include "platform/window/engine_bridge.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/media/media_modules.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/world_text.h"
#include "platform/window/demo_scene.h"
#include "platform/window/game_window.h"
#include "platform/window/window_runner.h"
#include "window_test_support.h"

namespace platform {
namespace {

using namespace engine;

class GuiProbe : public Behaviour {
public:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 20;
        style.textColor = Color::white();
        GUI::Label({20, 120, 300, 30}, "GUI label: km 42", style);
    }
};

class EngineBridgeScene : public HiddenWindowTest {
protected:
    void SetUp() override {
        HiddenWindowTest::SetUp();
        if (IsSkipped()) return;
        Input::state().Reset();
        engine_ = std::make_unique<Engine>();
        InstallMediaModules(*engine_);
        bridge_ = std::make_unique<EngineBridge>(*window_);
    }
    void TearDown() override {
        if (engine_) engine_->DestroyAll();
        bridge_.reset();
        engine_.reset();
        RenderSettings::Reset();
        window_.reset();
    }
    // Ticks, collects and draws one frame; returns the picture.
    RgbaImage Frame() {
        engine_->Tick(1.0f / 60.0f);
        EXPECT_TRUE(bridge_->Collect(static_cast<float>(engine_->unscaledTime()), scene_, ui_));
        window_->Draw(scene_, ui_);
        return window_->ReadScreen();
    }
    const UiText* FindText(const std::string& s) const {
        for (const UiCanvas& c : ui_.canvases)
            for (const UiItem& it : c.items)
                if (it.kind == UiItem::Kind::Text && it.text.text == s) return &it.text;
        return nullptr;
    }
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EngineBridge> bridge_;
    SceneDrawList scene_;
    UiDrawList ui_;
};

GameObject* Primitive(PrimitiveType type, const Vector3& at, const Color& color,
                      const Vector3& scale = vec3::one) {
    GameObject* go = CreatePrimitive(type);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    go->GetComponent<MeshRenderer>()->material()->SetColor(color);
    return go;
}

TEST_F(EngineBridgeScene, ModelSceneShowsLitPrimitivesFogCanvasAndFourLanguages) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->farClipPlane = 300;
    camGo->transform()->SetPosition({0, 3, -9});
    camGo->transform()->LookAt(Vector3(0, 1, 0));
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 1.0f;
    sun->transform()->SetEulerAngles({50, 30, 0});
    Primitive(PrimitiveType::Plane, {0, 0, 30}, {0.4f, 0.6f, 0.35f, 1}, {10, 1, 10});
    Primitive(PrimitiveType::Cube, {-2.5f, 0.75f, 1}, {0.85f, 0.3f, 0.2f, 1}, {1.5f, 1.5f, 1.5f});
    Primitive(PrimitiveType::Sphere, {0, 1, 0}, {0.2f, 0.45f, 0.9f, 1}, {2, 2, 2});
    Primitive(PrimitiveType::Cylinder, {2.5f, 1, 1}, {0.95f, 0.75f, 0.15f, 1});
    Primitive(PrimitiveType::Capsule, {4.5f, 1, 2}, {0.3f, 0.8f, 0.35f, 1});
    RenderSettings::fog = true;
    RenderSettings::fogMode = engine::FogMode::Linear;
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 60;
    RenderSettings::fogColor = {0.7f, 0.75f, 0.8f, 1};

    // A minimap: a camera looking down into a render texture, shown by a raw image.
    auto minimap = std::make_shared<RenderTexture>(128, 128);
    GameObject* top = GameObject::Create("Map Camera");
    Camera* topCam = top->AddComponent<Camera>();
    topCam->targetTexture = minimap;
    topCam->orthographic = true;
    topCam->orthographicSize = 10;
    topCam->clearFlags = CameraClearFlags::SolidColor;
    topCam->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    top->transform()->SetPosition({0, 20, 2});
    top->transform()->SetEulerAngles({90, 0, 0});

    GameObject* canvas = ui::CreateCanvas("Canvas");
    ui::CreatePanel("Panel", canvas->transform(), {0.05f, 0.07f, 0.1f, 0.45f});
    Button* start = ui::CreateButton("Start", canvas->transform(), "Start", {450, 280}, {200, 56});
    (void)start;
    Image* fuel =
        ui::CreateImage("Fuel", canvas->transform(), {-450, 280}, {260, 26}, {0.95f, 0.65f, 0.1f, 1});
    fuel->type = ImageType::Filled;
    fuel->fillMethod = engine::FillMethod::Horizontal;
    fuel->fillOrigin = 0;
    fuel->SetFillAmount(0.5f);
    GameObject* mapGo = GameObject::Create("Minimap", canvas->transform());
    RawImage* map = mapGo->AddComponent<RawImage>();
    map->texture = minimap;
    ui::SetRect(map->rectTransform(), {1, 1}, {-100, -170}, {128, 128});
    for (int i = 0; i < 4; ++i) {
        Text* t = ui::CreateText("Line" + std::to_string(i), canvas->transform(), DemoScene::kLines[i],
                                 {0, -60.0f - 50.0f * static_cast<float>(i)}, {700, 44}, 26,
                                 i == 2 ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
        t->color = Color::white();
        t->rightToLeft = i == 2;
    }
    GameObject::Create("Gui")->AddComponent<GuiProbe>();

    Frame();
    RgbaImage shot = Frame();
    ASSERT_TRUE(WritePng(std::string(HAULIER_BINARY_DIR) + "/engine_bridge_scene.png", shot));
    EXPECT_EQ(Screen::width(), window_->width());

    ASSERT_EQ(scene_.cameras.size(), 2u);
    EXPECT_EQ(scene_.meshes.size(), 5u);
    EXPECT_EQ(scene_.fog.mode, platform::FogMode::Linear);
    EXPECT_GT(window_->stats().meshesDrawn, 5);  // the main view and the minimap

    for (int i = 0; i < 4; ++i) {
        const UiText* t = FindText(DemoScene::kLines[i]);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->size, 26);
        EXPECT_GT(BrightPixels(shot, t->rect), static_cast<int>(t->rect.width * t->rect.height * 0.02f))
            << DemoScene::kLines[i];
    }
    const UiText* arabic = FindText(DemoScene::kLines[2]);
    EXPECT_EQ(arabic->direction, TextDirection::RightToLeft);
    EXPECT_EQ(arabic->align, TextAlign::Right);
    engine::Rect ar = arabic->rect;
    EXPECT_GT(BrightPixels(shot, {ar.x + ar.width * 0.75f, ar.y, ar.width * 0.25f, ar.height}),
              4 * BrightPixels(shot, {ar.x, ar.y, ar.width * 0.25f, ar.height}) + 10);

    const UiText* gui = FindText("GUI label: km 42");
    ASSERT_NE(gui, nullptr);
    EXPECT_GT(BrightPixels(shot, gui->rect), 30);
    const UiText* label = FindText("Start");
    ASSERT_NE(label, nullptr);

    // The fuel bar: orange on its left quarter, the scene behind it on its right quarter.
    const float W = static_cast<float>(shot.width), H = static_cast<float>(shot.height);
    const float barLeft = W / 2 - 450 - 130, barY = H / 2 - 280;
    const uint8_t* filled = PixelAt(shot, barLeft + 65, barY);
    const uint8_t* empty = PixelAt(shot, barLeft + 195, barY);
    EXPECT_GT(filled[0] - filled[2], 150);
    EXPECT_LT(empty[0] - empty[2], 60);
    // The minimap holds the top camera's picture (neither white nor empty).
    const uint8_t* m = PixelAt(shot, W - 100, 170);
    EXPECT_FALSE(m[0] > 250 && m[1] > 250 && m[2] > 250);
    EXPECT_GT(static_cast<int>(m[0]) + m[1] + m[2], 30);
}

TEST_F(EngineBridgeScene, SlicedImagesKeepTheirBorders) {
    // A 16 px sprite: a 4 px red frame around green. Sliced over 200 x 100 px the frame stays 4 px
    // wide; stretched, it would be 50 px wide.
    auto tex = std::make_shared<Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tex->SetPixel(x, y, (x < 4 || y < 4 || x >= 12 || y >= 12) ? Color::red() : Color::green());
    tex->filterMode = engine::FilterMode::Point;
    tex->Apply();
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Image* img = ui::CreateImage("Frame", canvas->transform(), {0, 0}, {200, 100});
    img->sprite = Sprite::Create("frame", tex);
    img->sprite->border = {4, 4, 4, 4};
    img->type = ImageType::Sliced;
    GameObject::Create("Cam")->AddComponent<Camera>();
    RgbaImage shot = Frame();
    const float cx = static_cast<float>(shot.width) / 2, cy = static_cast<float>(shot.height) / 2;
    const float left = cx - 100, top = cy - 50;
    EXPECT_GT(PixelAt(shot, left + 2, cy)[0], 200);   // inside the frame's left edge
    EXPECT_GT(PixelAt(shot, left + 10, cy)[1], 200);  // already the green middle
    EXPECT_LT(PixelAt(shot, left + 10, cy)[0], 60);
    EXPECT_GT(PixelAt(shot, cx, top + 2)[0], 200);  // the top edge
    EXPECT_GT(PixelAt(shot, cx, top + 10)[1], 200);
}

TEST_F(EngineBridgeScene, OverlayListsThePhysicsShapesAsLines) {
    GameObject::Create("Cam")->AddComponent<Camera>();
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 0, 5});
    crate->AddComponent<BoxCollider>()->SetSize({2, 1, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({2, 0, 5});
    ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
    Frame();
    EXPECT_TRUE(scene_.debugLines.empty());  // only while the overlay is on
    window_->overlayVisible = true;
    Frame();
    // A box has 12 edges; a sphere is drawn as three circles.
    ASSERT_GT(scene_.debugLines.size(), 12u);
    float minX = 1e9f, maxX = -1e9f;
    for (const DebugLine& l : scene_.debugLines)
        if (l.from.x < 1.5f && l.to.x < 1.5f) {
            minX = std::min({minX, l.from.x, l.to.x});
            maxX = std::max({maxX, l.from.x, l.to.x});
        }
    EXPECT_NEAR(minX, -1.0f, 1e-4);
    EXPECT_NEAR(maxX, 1.0f, 1e-4);
    window_->overlayVisible = false;
}

TEST_F(EngineBridgeScene, WorldTextStandsInTheSceneHiddenByWhatIsInFrontAndNotSeenFromBehind) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::black();
    // 10 m ahead, at most 6 m wide: about 370 of the 1280 pixels across.
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetPosition({0, 0, 10});
    auto* label = sign->AddComponent<WorldText>();
    label->SetText("Dağ Kasabası 42");
    label->characterSize = 2.0f;
    label->maxWidth = 6.0f;
    const float W = static_cast<float>(window_->width()), H = static_cast<float>(window_->height());
    const float metre = H / (2.0f * 10.0f * std::tan(30.0f * Mathf::Deg2Rad));  // pixels at 10 m
    const engine::Rect left{W / 2 - 3.2f * metre, H / 2 - metre, 3.2f * metre, 2 * metre};
    const engine::Rect right{W / 2, H / 2 - metre, 3.2f * metre, 2 * metre};

    RgbaImage shot = Frame();
    const int leftInk = BrightPixels(shot, left), rightInk = BrightPixels(shot, right);
    EXPECT_GT(leftInk, 400);
    EXPECT_GT(rightInk, 400);
    // Shrunk to its 6 m: nothing beyond them.
    EXPECT_EQ(BrightPixels(shot, {0, 0, W / 2 - 3.2f * metre, H}), 0);
    EXPECT_EQ(BrightPixels(shot, {W / 2 + 3.2f * metre, 0, W / 2 - 3.2f * metre, H}), 0);

    // A dark wall 5 m ahead covering the left half hides that half, and only that half.
    Primitive(PrimitiveType::Cube, {-1.6f, 0, 5}, {0.05f, 0.05f, 0.05f, 1}, {3.2f, 3, 0.2f})
        ->GetComponent<MeshRenderer>()
        ->material()
        ->shader = "Unlit";
    shot = Frame();
    EXPECT_EQ(BrightPixels(shot, left), 0);
    EXPECT_EQ(BrightPixels(shot, right), rightInk);

    // Turned away from the camera it is not drawn (it would read mirrored).
    sign->transform()->SetEulerAngles({0, 180, 0});
    shot = Frame();
    EXPECT_EQ(BrightPixels(shot, right), 0);
}

TEST_F(EngineBridgeScene, CameraRenderFillsItsTextureOnDemandAndTexturesAreReleased) {
    Primitive(PrimitiveType::Cube, {0, 0, 5}, {1, 0, 0, 1}, {3, 3, 1})
        ->GetComponent<MeshRenderer>()
        ->material()
        ->shader = "Unlit";
    GameObject* go = GameObject::Create("Probe");
    Camera* cam = go->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    cam->SetEnabled(false);  // drawn only when asked
    auto target = std::make_shared<RenderTexture>(32, 32);
    cam->targetTexture = target;
    ASSERT_TRUE(cam->Render());
    Color32 centre = target->pixels()[16 * 32 + 16];
    Color32 corner = target->pixels()[0];
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.b, 60);
    EXPECT_GT(corner.b, 200);
    // The same camera into one face of a cube map: +Z sees the cube, -Z does not.
    Cubemap cube(16);
    ASSERT_TRUE(cam->RenderToCubemap(cube, (1 << 4) | (1 << 5)));
    EXPECT_GT(cube.GetPixels(CubemapFace::PositiveZ)[8 * 16 + 8].r, 150);
    Color32 behind = cube.GetPixels(CubemapFace::NegativeZ)[8 * 16 + 8];
    EXPECT_GT(behind.b, behind.r);  // the sky

    // A sprite's texture is uploaded while an image shows it, and let go when the image is gone.
    GameObject* canvas = ui::CreateCanvas("Canvas");
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->Fill(Color::green());
    tex->Apply();
    Image* img = ui::CreateImage("Img", canvas->transform(), {0, 0}, {50, 50});
    img->sprite = Sprite::Create("green", tex);
    GameObject* camGo = GameObject::Create("Cam");
    camGo->AddComponent<Camera>();
    Frame();
    size_t withSprite = bridge_->cachedTextures();
    EXPECT_EQ(withSprite, 1u);
    RgbaImage shot = window_->ReadScreen();
    const uint8_t* p =
        PixelAt(shot, static_cast<float>(window_->width()) / 2, static_cast<float>(window_->height()) / 2);
    EXPECT_GT(p[1], 200);
    EXPECT_LT(p[0], 60);
    Destroy(img->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(bridge_->cachedTextures(), withSprite - 1);
}

// A click from the desktop all the way through: an SDL mouse press and release land in the
// runner's event loop, reach the input state, and the UI event system clicks the button under them.
class ClickProbe : public EngineModule {
public:
    void OnRender() override {
        ++frames;
        if (frames == 3) {
            // The button's centre in window points: 100 px right of the left edge, 100 px from the top.
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.x = 100;
                e.button.y = 100;
                e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
                SDL_PushEvent(&e);
            }
        }
        if (frames == 8) std::raise(SIGTERM);
    }
    int frames = 0;
};

TEST(EngineBridgeRun, DesktopClickPressesAUiButton) {
    if (!WindowAvailable()) GTEST_SKIP() << "no display";
    Input::state().Reset();
    Engine engine;
    InstallMediaModules(engine);
    auto* probe = engine.AddModule(std::make_unique<ClickProbe>());
    GameObject* canvas = ui::CreateCanvas("Canvas");
    Button* button = ui::CreateButton("Go", canvas->transform(), "Go", {0, 0}, {160, 60});
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    // Anchored to the canvas's top-left corner, its centre 100 px in from both edges.
    ui::SetRect(button->GetComponent<RectTransform>(), {0, 1}, {100, -100}, {160, 60});
    ASSERT_EQ(RunWindowed(engine, options), 0);
    EXPECT_EQ(probe->frames, 8);
    EXPECT_EQ(clicks, 1);
    engine.DestroyAll();
    Input::state().Reset();
}

}  // namespace
}  // namespace platform
