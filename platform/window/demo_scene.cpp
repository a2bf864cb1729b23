/*
 * Rebuilds a complete demo frame in the caller's draw lists on each Build: cameras, meshes, lights
 * and fog first, then a canvas laid out in pixels from the screen size. The checker and minimap
 * textures are the only state kept between calls, and their ids come from the store passed in, so
 * later calls need that same store. Build returns the rectangles it placed so that a caller can
 * find them on screen. AddCrowd only appends, and since Build clears the lists, it has to come
 * after Build in each frame.
 */
#include "platform/window/demo_scene.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

namespace {

engine::Matrix4x4 Pose(const engine::Vector3& p, const engine::Vector3& eulerDegrees = {0, 0, 0},
                       const engine::Vector3& scale = {1, 1, 1}) {
    // Read from right to left: scale first, then rotate, then move. In another order the offset
    // would itself be scaled or turned.
    return glm::translate(glm::mat4(1.0f), p) * glm::mat4_cast(engine::quat::Euler(eulerDegrees)) *
           glm::scale(glm::mat4(1.0f), scale);
}

MeshDraw Mesh(PrimitiveMesh m, const engine::Matrix4x4& model, const engine::Color& c, TextureId tex = 0) {
    MeshDraw d;
    d.mesh = m;
    d.model = model;
    d.color = c;
    d.texture = tex;
    return d;
}

}  // namespace

// Build right-aligns index 2 and reports each rectangle under the same index, so the order of the
// entries matters. Neighbouring literals without a comma join into one string, which keeps the
// count at four.
const char* const DemoScene::kLines[4] = {
    "Y\u00FCk\u00FC \u0130stanbul'a teslim et: \u015Fof\u00F6r, da\u011F, \u0131\u015F\u0131k",
    "Deliver the cargo to the depot before dark",
    "\u0633\u0644\u0651\u0645 \u0627\u0644\u0634\u062D\u0646\u0629 \u0625\u0644\u0649 "
    "\u0627\u0644\u0645\u0633\u062A\u0648\u062F\u0639 \u0642\u0628\u0644 "
    "\u0627\u0644\u0638\u0644\u0627\u0645",
    "\u0905\u0902\u0927\u0947\u0930\u093E \u0939\u094B\u0928\u0947 \u0938\u0947 \u092A\u0939\u0932\u0947 "
    "\u092E\u093E\u0932 \u0917\u094B\u0926\u093E\u092E \u0924\u0915 "
    "\u092A\u0939\u0941\u0901\u091A\u093E\u090F\u0901",
};

DemoLayout DemoScene::Build(TextureStore& textures, float t, int w, int h, SceneDrawList& scene,
                            UiDrawList& ui) {
    // Textures are made on the first call and reused afterwards.
    if (checker_ == 0) {
        RgbaImage img;
        img.width = img.height = 64;
        img.pixels.resize(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Squares of 8 pixels, 8 to a side: x 0 to 7 in the top row is dark, x 8 to 15 is
                // light, and each new row of squares starts with the other shade.
                bool dark = ((x / 8) + (y / 8)) % 2 == 0;
                uint8_t v = dark ? 150 : 235;
                // Four bytes per pixel, row by row: x 1, y 2 starts at (2 * 64 + 1) * 4 = 516.
                size_t i = (static_cast<size_t>(y) * 64 + static_cast<size_t>(x)) * 4;
                img.pixels[i] = v;
                img.pixels[i + 1] = v;
                img.pixels[i + 2] = v;
                img.pixels[i + 3] = 255;
            }
        checker_ = textures.Create(img);
        minimap_ = textures.CreateRenderTexture(256, 256);
    }
    // Without clearing, a caller that reuses its lists would pile each frame on top of the last.
    scene.Clear();
    ui.Clear();

    CameraView main;
    main.position = {0, 3.2f, -9};
    // Aims at the point one unit above the origin, and reads the position, which must be set
    // first.
    main.rotation = engine::quat::LookRotation(engine::Vector3(0, 1, 0) - main.position);
    main.farClip = 400;
    scene.cameras.push_back(main);
    // With no render texture there is nothing for this camera to draw into, so it is left out, as
    // is the map image on the canvas.
    if (minimap_ != 0) {
        CameraView top;
        top.position = {0, 30, 4};
        top.rotation = engine::quat::Euler(90, 0, 0);
        top.orthographic = true;
        top.orthographicSize = 14;
        top.clear = ClearMode::SolidColor;
        top.background = {0.1f, 0.12f, 0.1f, 1};
        top.target = minimap_;
        top.depth = -1;
        scene.cameras.push_back(top);
    }

    // Far wider than the fog reaches, so the ground fades out instead of ending at an edge.
    MeshDraw ground = Mesh(PrimitiveMesh::Plane, Pose({0, 0, 60}, {0, 0, 0}, {30, 1, 30}),
                           {0.45f, 0.6f, 0.4f, 1}, checker_);
    ground.textureScale = {60, 60};
    scene.meshes.push_back(ground);
    // The road ahead, fading into the fog.
    scene.meshes.push_back(Mesh(PrimitiveMesh::Cube, Pose({0, 0.01f, 100}, {0, 0, 0}, {4, 0.02f, 210}),
                                {0.25f, 0.25f, 0.27f, 1}));
    // The posts stand at z 6, 13 and so on up to 83. Seen from the camera at z -9, the row runs
    // past the fog's end at 70, so the far posts fade out completely.
    for (int i = 0; i < 12; ++i) {
        float z = 6.0f + static_cast<float>(i) * 7.0f;
        scene.meshes.push_back(Mesh(PrimitiveMesh::Cylinder, Pose({-3.2f, 1.5f, z}, {}, {0.15f, 1.5f, 0.15f}),
                                    {0.6f, 0.6f, 0.62f, 1}));
        scene.meshes.push_back(
            Mesh(PrimitiveMesh::Sphere, Pose({-3.2f, 3.1f, z}, {}, {0.4f, 0.4f, 0.4f}), {1, 0.95f, 0.7f, 1}));
    }
    // 40 degrees a second, a full turn every 9 seconds. Nothing else in the frame depends on t, so
    // equal times and sizes give the same picture.
    float spin = t * 40.0f;
    scene.meshes.push_back(Mesh(PrimitiveMesh::Cube,
                                Pose({-2.2f, 0.75f, 1}, {0, spin, 0}, {1.5f, 1.5f, 1.5f}),
                                {0.85f, 0.3f, 0.2f, 1}, checker_));
    scene.meshes.push_back(
        Mesh(PrimitiveMesh::Sphere, Pose({0, 1, 0}, {}, {2, 2, 2}), {0.2f, 0.45f, 0.9f, 1}));
    scene.meshes.push_back(
        Mesh(PrimitiveMesh::Cylinder, Pose({2.2f, 1, 1}, {0, 0, 0}, {1, 1, 1}), {0.95f, 0.75f, 0.15f, 1}));
    scene.meshes.push_back(
        Mesh(PrimitiveMesh::Capsule, Pose({4.2f, 1, 2}, {0, 0, 20}, {1, 1, 1}), {0.3f, 0.8f, 0.35f, 1}));
    scene.meshes.push_back(
        Mesh(PrimitiveMesh::Quad, Pose({-4.5f, 1.5f, 3}, {0, -20, 0}, {2, 2, 1}), {1, 1, 1, 1}, checker_));
    // A truck-sized box further down the road: visible through the fog, half hidden.
    scene.meshes.push_back(
        Mesh(PrimitiveMesh::Cube, Pose({1, 1.5f, 35}, {0, 10, 0}, {2.5f, 3, 8}), {0.8f, 0.8f, 0.85f, 1}));

    LightDesc sun;
    sun.kind = LightKind::Directional;
    // Normalized because the components are picked for their direction only; their length is about
    // 1.23.
    sun.direction = engine::vec3::Normalized({0.4f, -1.0f, 0.6f});
    sun.color = {1, 0.96f, 0.88f, 1};
    sun.intensity = 0.9f;
    scene.lights.push_back(sun);
    LightDesc lamp;
    lamp.kind = LightKind::Point;
    lamp.position = {-1, 1.5f, -2};
    lamp.color = {1, 0.5f, 0.2f, 1};
    lamp.intensity = 1.5f;
    lamp.range = 6;
    scene.lights.push_back(lamp);
    LightDesc spot;
    spot.kind = LightKind::Spot;
    spot.position = {3, 5, -1};
    spot.direction = engine::vec3::Normalized({-0.2f, -1, 0.3f});
    spot.color = {0.6f, 0.8f, 1, 1};
    spot.intensity = 2;
    spot.range = 12;
    spot.spotAngle = 50;
    scene.lights.push_back(spot);
    scene.ambient = {0.32f, 0.34f, 0.4f, 1};
    scene.fog.mode = FogMode::Linear;
    scene.fog.color = {0.68f, 0.74f, 0.8f, 1};
    // Linear fog is half strength midway, at 41 units. The box at z 35 is about 44 from the
    // camera, so (44 - 12) / 58 puts it at roughly 55 percent.
    scene.fog.start = 12;
    scene.fog.end = 70;
    scene.sky.blend = 0.15f;

    // ---- canvas ----
    DemoLayout layout;
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    UiCanvas& hud = ui.canvases.emplace_back();
    hud.sortOrder = 0;
    UiImage panel;
    // Centred, with a 20 pixel gap below: on a 1280 x 720 screen it starts at 280, 490 and ends at
    // y 700.
    panel.rect = {W * 0.5f - 360, H - 230, 720, 210};
    panel.color = {0.05f, 0.07f, 0.1f, 0.72f};
    hud.Image(panel);
    for (int i = 0; i < 4; ++i) {
        UiText text;
        // Rows are 48 apart and 44 high, so the last ends 200 pixels down, inside the panel's 210.
        // The width of 680 leaves 20 on each side.
        text.rect = {panel.rect.x + 20, panel.rect.y + 12 + 48.0f * static_cast<float>(i), 680, 44};
        text.text = kLines[i];
        text.size = 26;
        text.color = {1, 1, 1, 1};
        // Arabic reads from the right edge, as an Arabic reader expects.
        text.align = i == 2 ? TextAlign::Right : TextAlign::Left;
        text.valign = TextVAlign::Middle;
        hud.Text(text);
        layout.text[i] = text.rect;
    }

    UiImage barBack;
    barBack.rect = {24, 24, 260, 26};
    barBack.color = {0.1f, 0.1f, 0.1f, 0.8f};
    hud.Image(barBack);
    // Copies the background's rectangle so the two line up; at 0.5 the fill covers 130 of its 260
    // pixels.
    UiImage bar = barBack;
    bar.color = {0.95f, 0.65f, 0.1f, 1};
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    hud.Image(bar);
    layout.fillBar = barBack.rect;
    UiText barLabel;
    barLabel.rect = {24, 52, 260, 24};
    // Fixed text, so it has to change together with fillAmount.
    barLabel.text = "Fuel 50%";
    barLabel.size = 16;
    hud.Text(barLabel);

    UiImage button;
    // Tied to the right edge with a 24 pixel margin, so it moves with the screen width.
    button.rect = {W - 224, 24, 200, 56};
    button.color = {0.15f, 0.45f, 0.85f, 1};
    hud.Image(button);
    UiImage edge = button;
    // A darker strip over the bottom 4 pixels of the button, from y 76 to 80.
    edge.rect = {button.rect.x, button.rect.y + button.rect.height - 4, button.rect.width, 4};
    edge.color = {0.08f, 0.25f, 0.5f, 1};
    hud.Image(edge);
    UiText label;
    label.rect = button.rect;
    label.text = "Start";
    label.size = 24;
    label.weight = FontWeight::Bold;
    label.align = TextAlign::Center;
    label.valign = TextVAlign::Middle;
    hud.Text(label);
    layout.button = button.rect;

    // When this is skipped, layout.minimap keeps its default value.
    if (minimap_ != 0) {
        UiImage map;
        // Ends at W - 24, in line with the button above it.
        map.rect = {W - 184, 100, 160, 160};
        map.texture = minimap_;
        hud.Image(map);
        layout.minimap = map.rect;
        UiImage ring;
        // Centred on the map: both have their middle at W - 104, 180. A fill of 0.75 shows 270
        // degrees.
        ring.rect = {W - 184 + 70, 170, 20, 20};
        ring.color = {1, 0.2f, 0.2f, 0.9f};
        ring.fill = FillMethod::Radial360;
        ring.fillAmount = 0.75f;
        hud.Image(ring);
    }
    return layout;
}

void DemoScene::AddCrowd(SceneDrawList& scene, int count, int lights) {
    // The smallest square grid that holds them all: 10 items need a side of 4. A count of 0 gives
    // side 0, but then the loop that divides by it doesn't run.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        int gx = i % side, gz = i / side;
        // Relies on these four shapes being the enum's first values, in this order.
        PrimitiveMesh m = static_cast<PrimitiveMesh>(i % 4);  // cube, sphere, cylinder, capsule
        // Half the side is taken off to spread columns around x 0: a side of 4 gives -3.2, -1.6, 0
        // and 1.6.
        float x = (static_cast<float>(gx) - static_cast<float>(side) * 0.5f) * 1.6f;
        float z = 4.0f + static_cast<float>(gz) * 1.6f;
        // Seven tints against four shapes, so the same pairing comes back only after 28 items.
        float hue = static_cast<float>(i % 7) / 7.0f;
        scene.meshes.push_back(
            Mesh(m, Pose({x, 0.5f, z}, {0, static_cast<float>(i * 13 % 360), 0}, {0.5f, 0.5f, 0.5f}),
                 {0.4f + 0.6f * hue, 0.9f - 0.5f * hue, 0.5f, 1}));
    }
    for (int i = 0; i < lights; ++i) {
        LightDesc l;
        l.kind = i % 2 == 0 ? LightKind::Point : LightKind::Spot;
        // Four lights to a row at x -9, -3, 3 and 9, with rows 10 apart. Light 5 is a spot at x
        // -3, z 16. As kinds alternate, each column holds a single kind.
        l.position = {static_cast<float>(i % 4) * 6.0f - 9.0f, 3, 6.0f + static_cast<float>(i / 4) * 10.0f};
        l.direction = {0, -1, 0.2f};
        l.color = {1, 0.85f, 0.6f, 1};
        l.intensity = 1.5f;
        l.range = 10;
        l.spotAngle = 60;
        scene.lights.push_back(l);
    }
}

}  // namespace platform
