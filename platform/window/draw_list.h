#pragma once
// What the window backend draws in one frame, as plain data: the 3D views (cameras with their mesh
// draws, lights, fog and sky) and the UI canvases. The engine-side model (cameras, renderers,
// canvases...) is read into these lists once a frame by a thin adapter, so the GL code never touches
// game objects and a test or benchmark can fill the lists directly.
//
// Conventions: world space is the engine's (left-handed, +Y up, +Z forward, metres, degrees). UI
// rects are in pixels with the origin at the top-left corner of the screen and y growing downward.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/window/text_shaper.h"

namespace platform {

// The built-in meshes, sized as the engine creates them: a 1 m cube, a sphere of 1 m diameter, a
// cylinder and a capsule 2 m tall and 1 m across, a 10 m plane facing +Y, a 1 m quad facing -Z.
enum class PrimitiveMesh : uint8_t { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Count };

// Texture handles come from the renderer's texture store; 0 means "none" (plain white).
using TextureId = uint32_t;
// Handles of meshes uploaded to the scene renderer; 0 means "a built-in shape".
using MeshHandle = uint32_t;

struct MeshDraw {
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    MeshHandle customMesh = 0;      // when set, drawn instead of `mesh`
    engine::Matrix4x4 model{1.0f};  // local to world
    engine::Color color = engine::Color::white();
    TextureId texture = 0;
    engine::Vector2 textureScale{1, 1};
    bool unlit = false;  // ignores lights and fog (signs, the sun disc)
    int layer = 0;       // 0..31, matched against a camera's culling mask
    // Blended after the opaque meshes even at full colour alpha: the texture's own alpha cuts the
    // shape out (a world text label's glyphs).
    bool blended = false;
    // A plane or quad is seen from both sides unless this is set (text would read mirrored from behind).
    bool singleSided = false;
};

enum class LightKind : uint8_t { Directional, Point, Spot };

struct LightDesc {
    LightKind kind = LightKind::Directional;
    engine::Vector3 position{0.0f};
    engine::Vector3 direction{0, 0, 1};  // where the light shines (its transform's forward)
    engine::Color color = engine::Color::white();
    float intensity = 1.0f;
    float range = 10.0f;      // metres, point and spot
    float spotAngle = 30.0f;  // full cone angle, degrees
};

enum class FogMode : uint8_t { Off, Linear, Exponential, ExponentialSquared };

struct FogDesc {
    FogMode mode = FogMode::Off;
    engine::Color color{0.5f, 0.5f, 0.5f, 1};
    float start = 0, end = 300;  // metres, linear
    float density = 0.01f;       // per metre, exponential
};

// Two sky colours (day and night, say) mixed by `blend` (0 = the first), brighter toward the horizon.
struct SkyDesc {
    engine::Color first{0.35f, 0.55f, 0.85f, 1};
    engine::Color second{0.02f, 0.03f, 0.08f, 1};
    float blend = 0;
};

enum class ClearMode : uint8_t { Skybox, SolidColor, DepthOnly, Nothing };

struct CameraView {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;                 // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;  // metres
    bool orthographic = false;
    float orthographicSize = 5;         // half the view height, metres
    engine::Rect viewport{0, 0, 1, 1};  // normalised, origin bottom-left (as the engine's cameras)
    ClearMode clear = ClearMode::Skybox;
    engine::Color background{0.19f, 0.3f, 0.47f, 1};
    float depth = 0;             // lower draws first
    uint32_t cullingMask = ~0u;  // layers drawn
    TextureId target = 0;        // a render texture, or 0 for the screen
    float cullDistance = 0;      // metres; 0 = farClip. Objects beyond it are skipped
};

struct DebugLine {
    engine::Vector3 from{0.0f}, to{0.0f};
    engine::Color color = engine::Color::green();
};

struct SceneDrawList {
    std::vector<CameraView> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<LightDesc> lights;
    engine::Color ambient{0.25f, 0.25f, 0.28f, 1};
    FogDesc fog;
    SkyDesc sky;
    std::vector<DebugLine> debugLines;  // drawn over the first screen camera when the overlay is on
    // The share of the window's width and height the screen cameras draw at (0.25..1); the picture
    // is then stretched to the window with linear filtering, under the UI. Render textures keep
    // their own size.
    float renderScale = 1.0f;
    void Clear() {
        cameras.clear();
        meshes.clear();
        lights.clear();
        debugLines.clear();
    }
};

// ---- UI ----

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct UiImage {
    engine::Rect rect;  // pixels, top-left origin
    engine::Color color = engine::Color::white();
    TextureId texture = 0;
    engine::Rect uv{0, 0, 1, 1};  // texture coordinates, origin top-left of the image
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool clockwise = true;  // radial fills
    // Nine-slice: screen pixels at the left, bottom, right and top edges that keep their size while
    // the middle stretches, and the matching fractions of the uv rect. All zero: one stretched quad.
    engine::Vector4 slice{0.0f};
    engine::Vector4 sliceUv{0.0f};
    // When not empty, drawn instead of the rect (and of any fill): a convex polygon as a triangle fan
    // from its first point, in fractions of the rect ((0, 0) its top-left corner). The UI model's
    // filled images hand theirs over this way.
    std::vector<engine::Vector2> polygon;
};

struct UiText {
    engine::Rect rect;
    std::string text;  // UTF-8, drawn as it is (never a format string)
    int size = 16;     // pixels per em
    FontWeight weight = FontWeight::Regular;
    engine::Color color = engine::Color::white();
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;
    TextDirection direction = TextDirection::Auto;
    int minSize = 0;      // > 0: shrink down to this size until the text fits the rect ("best fit")
    int caretIndex = -1;  // a character index to draw an input field's caret before; -1 none
};

struct UiItem {
    enum class Kind : uint8_t { Image, Text } kind = Kind::Image;
    UiImage image;
    UiText text;
    bool clipped = false;
    engine::Rect clip;  // pixels; items are cut to it when `clipped`
};

struct UiCanvas {
    int sortOrder = 0;          // higher draws later (on top)
    std::vector<UiItem> items;  // in drawing order
    void Image(const UiImage& image) {
        UiItem it;
        it.image = image;
        items.push_back(std::move(it));
    }
    void Text(UiText text) {
        UiItem it;
        it.kind = UiItem::Kind::Text;
        it.text = std::move(text);
        items.push_back(std::move(it));
    }
};

struct UiDrawList {
    std::vector<UiCanvas> canvases;
    void Clear() { canvases.clear(); }
};

}  // namespace platform
