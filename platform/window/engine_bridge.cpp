/*
 * Reads the engine's cameras, renderers, lights, world labels and UI into the plain draw lists of
 * the window backend. Collect runs once a frame: it clears the lists, fills them and ends with a
 * sweep of the cached GPU resources. Textures, meshes and label pictures are cached between
 * frames, marked as used while the lists are filled and freed by the sweep when a frame passes
 * without them. The bridge also registers itself as the engine's render device, and in that role
 * draws a camera off screen and copies the pixels back into an engine texture or cube map.
 */
#include "platform/window/engine_bridge.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics_optimizer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_model.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/world_text.h"
#ifdef HAULIER_WINDOW_HAS_PHYSICS
#include "engine/physics/physics_world.h"
#endif

namespace platform {

namespace {

// Turns a bottom-up screen rect into the top-down one the UI lists use. The new y is the distance
// from the screen's top to the rect's top edge: on a screen 1080 high, y 100 with height 50
// becomes 930.
engine::Rect FlipY(const engine::Rect& r, float screenHeight) {
    return {r.x, screenHeight - r.y - r.height, r.width, r.height};
}

// A rect given bottom-up in 0..1 texture terms, as the UI draw list's top-down uv rect.
engine::Rect TopDownUv(const engine::Rect& uv) {
    // The same flip with a height of 1: the bottom quarter of a texture (y 0, height 0.25) starts
    // at 0.75 from the top.
    return {uv.x, 1.0f - uv.y - uv.height, uv.width, uv.height};
}

// Relies on the anchors being numbered row by row, three to a row, from the top left. The
// remainder by 3 gives the column and the quotient the row: 5 gives 2 and 1, so right and middle.
void ApplyAnchor(engine::TextAnchor a, UiText& t) {
    int i = static_cast<int>(a);
    t.align = i % 3 == 0 ? TextAlign::Left : (i % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    t.valign = i / 3 == 0 ? TextVAlign::Top : (i / 3 == 1 ? TextVAlign::Middle : TextVAlign::Bottom);
}

FontWeight WeightOf(engine::FontStyle s) {
    return s == engine::FontStyle::Bold || s == engine::FontStyle::BoldAndItalic ? FontWeight::Bold
                                                                                 : FontWeight::Regular;
}

// RGBA rows top first into the engine's bottom-first pixels.
std::vector<engine::Color32> BottomUp(const RgbaImage& img) {
    std::vector<engine::Color32> out(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    for (int y = 0; y < img.height; ++y) {
        // Output row y comes from source row height - 1 - y: in a picture 4 rows high, row 0 is
        // read from row 3. The source must hold width * height * 4 bytes.
        const uint8_t* src =
            &img.pixels[static_cast<size_t>(img.height - 1 - y) * static_cast<size_t>(img.width) * 4];
        for (int x = 0; x < img.width; ++x) {
            engine::Color32& c =
                out[static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)];
            c = {src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
        }
    }
    return out;
}

// Copies an engine mesh into the renderer's vertex layout. Missing texture coordinates become
// zero, and triangles with an index out of range are dropped rather than uploaded.
MeshData ToMeshData(const engine::Mesh& mesh) {
    MeshData data;
    const size_t n = mesh.vertices.size();
    std::vector<engine::Vector3> normals = mesh.normals;
    // Normals are used only when there is one for each vertex; a shorter or longer list is
    // discarded whole and rebuilt from the triangles.
    if (normals.size() != n) {
        // No normals given: average the faces around each vertex.
        normals.assign(n, engine::Vector3(0.0f));
        // Testing t + 2 stops before an incomplete last triangle, so 7 indices give two triangles
        // and the seventh is ignored.
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
            if (a >= n || b >= n || c >= n) continue;
            // Clockwise front faces in a left-handed world: cross(b - a, c - a) points out.
            engine::Vector3 f =
                glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
            // The cross product is not normalised before it is added, so its length grows with the
            // triangle's area and large faces pull the average harder than small ones.
            normals[a] += f;
            normals[b] += f;
            normals[c] += f;
        }
        for (auto& v : normals) v = engine::vec3::Normalized(v);
    }
    data.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector3& p = mesh.vertices[i];
        engine::Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : engine::Vector2(0.0f);
        data.vertices[i] = {{p.x, p.y, p.z}, {normals[i].x, normals[i].y, normals[i].z}, {uv.x, uv.y}};
        // The radius is measured from the mesh's local origin, not from the middle of its
        // vertices, so a mesh modelled away from its origin gets a larger sphere.
        data.boundingRadius = std::max(data.boundingRadius, glm::length(p));
    }
    data.indices.reserve(mesh.triangles.size());
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        // The warning's key holds the mesh name, so a mesh with many bad triangles does not log
        // one line for each.
        if (a >= n || b >= n || c >= n) {
            engine::Debug::LogOnce(
                "mesh.index." + mesh.name, engine::LogLevel::Warning,
                "Mesh " + mesh.name + " has triangle indices past its vertices; they are skipped");
            continue;
        }
        data.indices.insert(data.indices.end(), {a, b, c});
    }
    return data;
}

// World text is shaped at this size and scaled to its metres: sharp enough for a sign read from a
// cab, small enough that a long name stays one modest texture.
constexpr int kWorldTextPixelsPerEm = 64;
// Added on both sides of the picture, so a layout 100 pixels wide makes a texture 104 wide.
constexpr int kWorldTextPadding = 2;  // pixels round the glyphs, so linear filtering never bleeds

}  // namespace

EngineBridge::EngineBridge(GameWindow& window) : window_(window) {
    // The index is cast to the engine's enum here and back to PrimitiveMesh in MeshOf, so both
    // enums must list their shapes in the same order.
    for (int i = 0; i < static_cast<int>(PrimitiveMesh::Count); ++i)
        primitives_.push_back(engine::Mesh::Primitive(static_cast<engine::PrimitiveType>(i)));
    engine::RenderDevice::SetCurrent(this);
    engine::Screen::SetResolution(window.width(), window.height(), window.fullscreen());
}

EngineBridge::~EngineBridge() {
    // Unregisters only if this bridge is still the current device, so that destroying an old
    // bridge does not remove one registered after it.
    if (engine::RenderDevice::current() == this) engine::RenderDevice::SetCurrent(nullptr);
    // The caches hold handles into the window's stores, so the window must outlive the bridge.
    for (auto& [key, t] : textures_) window_.textures().Release(t.id);
    for (auto& [key, m] : meshes_) window_.sceneRenderer().ReleaseMesh(m.handle);
    for (auto& [key, t] : worldTexts_) window_.textures().Release(t.id);
}

// Finds or makes the GPU copy of an engine texture and marks it as used for the next Sweep.
// Returns 0, which draws as plain white, for null and for kinds it does not handle.
TextureId EngineBridge::TextureOf(const std::shared_ptr<const engine::Texture>& texture) {
    if (!texture) return 0;
    // The first lookup of a texture creates an empty entry with id 0, which the tests below read
    // as not uploaded yet.
    CachedTexture& c = textures_[texture.get()];
    // A different texture at a freed one's address starts over.
    if (c.id != 0 && c.owner.expired()) {
        window_.textures().Release(c.id);
        c = CachedTexture{};
    }
    // The entry only watches the texture and does not keep it alive; Sweep drops the entry once
    // the owner has expired.
    c.owner = texture;
    c.used = true;
    TextureStore& store = window_.textures();
    // Render textures are checked by size, not by version: nothing is uploaded for them, but a new
    // size needs a new GPU target. The old one is released first.
    if (auto* rt = dynamic_cast<const engine::RenderTexture*>(texture.get())) {
        if (c.id == 0 || c.width != rt->width() || c.height != rt->height()) {
            store.Release(c.id);
            c.id = store.CreateRenderTexture(rt->width(), rt->height());
            c.width = rt->width();
            c.height = rt->height();
        }
        return c.id;
    }
    if (auto* t2 = dynamic_cast<const engine::Texture2D*>(texture.get())) {
        if (c.id == 0 || c.version != t2->version()) {
            const auto& px = t2->GetPixels32();
            // While the pixel count does not match the size, the last good upload stays in use, or
            // 0 if there was none. The version is not recorded, so the next call tries again.
            if (px.size() != static_cast<size_t>(t2->width()) * static_cast<size_t>(t2->height()))
                return c.id;
            // The current handle is passed in and the result replaces it, with no Release here as
            // there is for a render texture. Wrap and filter modes are read only at this upload.
            c.id =
                store.CreateBottomUp(t2->width(), t2->height(), reinterpret_cast<const uint8_t*>(px.data()),
                                     t2->wrapMode == engine::TextureWrapMode::Repeat,
                                     t2->filterMode != engine::FilterMode::Point, c.id);
            c.version = t2->version();
        }
        return c.id;
    }
    engine::Debug::LogOnce("bridge.texture.kind", engine::LogLevel::Warning,
                           "A cube map was given where a flat texture is drawn; drawing white");
    return 0;
}

// Sets either the built-in shape or the uploaded mesh's handle on the draw, and returns false when
// there is nothing to draw. The mesh must not be null, as its version and vertices are read
// directly.
bool EngineBridge::MeshOf(const std::shared_ptr<const engine::Mesh>& mesh, MeshDraw& draw) {
    for (size_t i = 0; i < primitives_.size(); ++i)
        if (mesh == primitives_[i]) {
            // The match is by pointer, so only the engine's own primitive objects take this path;
            // a separate mesh with the same vertices is uploaded as a custom one.
            draw.mesh = static_cast<PrimitiveMesh>(i);
            return true;
        }
    CachedMesh& c = meshes_[mesh.get()];
    // Guards against a new mesh allocated at a freed one's address: without it the old handle and
    // version could be taken for the new mesh's.
    if (c.handle != 0 && c.owner.expired()) {
        window_.sceneRenderer().ReleaseMesh(c.handle);
        c = CachedMesh{};
    }
    c.owner = mesh;
    c.used = true;
    if (c.handle == 0 || c.version != mesh->version()) {
        // A mesh that has been emptied is not drawn, but its earlier upload stays in the cache. As
        // the version is not updated, it is uploaded again once it has data.
        if (mesh->vertices.empty() || mesh->triangles.empty()) return false;
        c.handle = window_.sceneRenderer().UploadMesh(ToMeshData(*mesh), c.handle);
        c.version = mesh->version();
    }
    draw.customMesh = c.handle;
    return c.handle != 0;
}

// Copies a camera into plain data. RenderToTexture passes withTarget as false because it binds its
// own framebuffer, and the camera's own target must not come into it.
CameraView EngineBridge::ViewOf(const engine::Camera& cam, bool withTarget) {
    CameraView v;
    v.position = cam.transform()->position();
    v.rotation = cam.transform()->rotation();
    v.fieldOfView = cam.fieldOfView;
    v.nearClip = cam.nearClipPlane;
    v.farClip = engine::EffectiveFarClipPlane(cam);
    v.orthographic = cam.orthographic;
    v.orthographicSize = cam.orthographicSize;
    v.viewport = cam.rect;
    v.depth = cam.depth;
    v.cullingMask = static_cast<uint32_t>(cam.cullingMask);
    v.background = cam.backgroundColor;
    switch (cam.clearFlags) {
        case engine::CameraClearFlags::Skybox:
            // A skybox clear without a skybox material falls back to the background colour, so the
            // sky colours are not read when CollectScene has not set them.
            v.clear = engine::RenderSettings::skybox ? ClearMode::Skybox : ClearMode::SolidColor;
            break;
        case engine::CameraClearFlags::SolidColor:
            v.clear = ClearMode::SolidColor;
            break;
        case engine::CameraClearFlags::Depth:
            v.clear = ClearMode::DepthOnly;
            break;
        case engine::CameraClearFlags::Nothing:
            v.clear = ClearMode::Nothing;
            break;
    }
    if (withTarget && cam.targetTexture) v.target = TextureOf(cam.targetTexture);
    return v;
}

// Appends cameras, meshes and lights without clearing, so the caller must pass a fresh or cleared
// list. Collect and both off-screen paths share it.
void EngineBridge::CollectScene(SceneDrawList& scene) {
    engine::RenderFrame frame = engine::CollectRenderFrame();
    for (engine::Camera* cam : frame.cameras) scene.cameras.push_back(ViewOf(*cam));
    for (engine::MeshRenderer* r : frame.renderers) {
        if (!r->mesh) continue;
        MeshDraw d;
        if (!MeshOf(r->mesh, d)) continue;
        d.model = r->transform()->localToWorldMatrix();
        d.layer = r->gameObject()->layer;
        // A renderer without a material keeps the defaults of MeshDraw: white, lit and untextured.
        if (std::shared_ptr<engine::Material> m = r->sharedMaterial()) {
            d.color = m->color();
            d.unlit = m->shader == "Unlit";
            d.texture = TextureOf(m->mainTexture());
        }
        scene.meshes.push_back(d);
    }
    for (engine::Light* l : frame.lights) {
        LightDesc d;
        d.kind = l->type == engine::LightType::Directional ? LightKind::Directional
                 : l->type == engine::LightType::Point     ? LightKind::Point
                                                           : LightKind::Spot;
        d.position = l->transform()->position();
        d.direction = l->transform()->forward();
        d.color = l->color;
        d.intensity = l->intensity;
        d.range = l->range;
        d.spotAngle = l->spotAngle;
        scene.lights.push_back(d);
    }
    using engine::RenderSettings;
    scene.ambient = RenderSettings::ambientLight * RenderSettings::ambientIntensity;
    // Alpha is set after the multiplication, so the ambient intensity scales only the colour.
    scene.ambient.a = 1;
    if (RenderSettings::fog) {
        // Modes other than linear and exponential are drawn as exponential squared.
        scene.fog.mode = RenderSettings::fogMode == engine::FogMode::Linear ? FogMode::Linear
                         : RenderSettings::fogMode == engine::FogMode::Exponential
                             ? FogMode::Exponential
                             : FogMode::ExponentialSquared;
        scene.fog.color = RenderSettings::fogColor;
        scene.fog.start = RenderSettings::fogStartDistance;
        scene.fog.end = RenderSettings::fogEndDistance;
        scene.fog.density = RenderSettings::fogDensity;
    } else {
        // SceneDrawList::Clear leaves the fog alone, so without this line fog that was switched
        // off would stay in a reused list.
        scene.fog.mode = FogMode::Off;
    }
    if (const auto& sky = RenderSettings::skybox) {
        scene.sky.first = sky->GetColor("_Tint");
        scene.sky.second = sky->GetColor("_Tint2");
        scene.sky.blend = sky->GetFloat("_Blend");
    }
}

// Builds two canvases: one with the engine's UI items in the order they arrive, and one above it
// for the immediate-mode labels.
void EngineBridge::CollectUi(float seconds, UiDrawList& ui) {
    const float H = static_cast<float>(window_.height());
    // Focused input fields show a caret after their text, blinking twice a second.
    std::set<const engine::Text*> carets;
    // The caret is shown in the first half of each second: at 12.3 s the remainder 0.3 shows it,
    // at 12.7 s the set stays empty and it is hidden.
    if (std::fmod(seconds, 1.0f) < 0.5f)
        for (engine::InputField* f : engine::FindObjectsOfType<engine::InputField>())
            if (f->isFocused() && f->textComponent) carets.insert(f->textComponent.get());

    // This reference points into the vector, and the second emplace_back below may move the
    // elements. Everything for this canvas must be added before then.
    UiCanvas& canvas = ui.canvases.emplace_back();
    for (const engine::UiDrawItem& d : engine::CollectUiDrawList()) {
        UiItem item;
        item.clipped = d.clipped;
        item.clip = FlipY(d.clipRect, H);
        engine::Rect rect = FlipY(d.rect, H);
        if (d.image) {
            item.kind = UiItem::Kind::Image;
            UiImage& im = item.image;
            im.rect = rect;
            im.color = d.color;
            if (const auto& sprite = d.image->sprite; sprite && sprite->texture) {
                im.texture = TextureOf(sprite->texture);
                // A width or height of 0 is raised to 1 so that the divisions below stay finite.
                float tw = static_cast<float>(std::max(1, sprite->texture->width()));
                float th = static_cast<float>(std::max(1, sprite->texture->height()));
                im.uv = TopDownUv({sprite->rect.x / tw, sprite->rect.y / th, sprite->rect.width / tw,
                                   sprite->rect.height / th});
                if (d.image->type == engine::ImageType::Sliced) {
                    // Border pixels of the sprite at 100 per canvas unit, as the canvas scales them.
                    const engine::Vector4 b = sprite->border;
                    // With a scale factor of 2 and 100 pixels per unit, px is 2, so a border of 10
                    // sprite pixels covers 20 screen pixels. The lower bound keeps a zero
                    // pixelsPerUnit from dividing by zero.
                    float px = d.scaleFactor * 100.0f / std::max(1e-3f, sprite->pixelsPerUnit);
                    im.slice = b * px;
                    float sw = std::max(1.0f, sprite->rect.width), sh = std::max(1.0f, sprite->rect.height);
                    // The same borders as fractions of the sprite, in the order left, bottom,
                    // right, top: 16 pixels of a sprite 64 wide give 0.25.
                    im.sliceUv = {b.x / sw, b.y / sh, b.z / sw, b.w / sh};
                }
                if (d.image->preserveAspect && sprite->rect.height > 0 && rect.height > 0) {
                    // Fit the sprite's shape inside the rect, centred.
                    float aspect = sprite->rect.width / sprite->rect.height;
                    // The rect is wider than the sprite, so the height is kept and the width
                    // reduced. A square sprite in a 200 by 100 rect becomes 100 wide and moves
                    // right by 50.
                    if (rect.width / rect.height > aspect) {
                        float w = rect.height * aspect;
                        im.rect = {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
                    } else {
                        float h = rect.width / aspect;
                        im.rect = {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
                    }
                }
            }
            if (d.image->type == engine::ImageType::Filled) {
                std::vector<engine::Vector2> poly = d.image->FillPolygon();
                // The item must be skipped here: an empty polygon in UiImage means the whole rect,
                // so an image filled to zero would otherwise be drawn in full.
                if (poly.size() < 3) continue;  // nothing filled
                // The fill polygon has y growing upward, while UiImage measures its points from
                // the top-left corner.
                for (engine::Vector2& p : poly) p.y = 1.0f - p.y;
                im.polygon = std::move(poly);
            }
        } else if (d.rawImage) {
            item.kind = UiItem::Kind::Image;
            UiImage& im = item.image;
            im.rect = rect;
            im.color = d.color;
            im.texture = TextureOf(d.rawImage->texture);
            im.uv = TopDownUv(d.rawImage->uvRect);
            // Unlike a filled image, an empty shape here is passed on and draws the plain rect.
            std::vector<engine::Vector2> shape = d.rawImage->ShapePolygon();
            for (engine::Vector2& p : shape) p.y = 1.0f - p.y;
            im.polygon = std::move(shape);
        } else if (d.text) {
            item.kind = UiItem::Kind::Text;
            UiText& t = item.text;
            const engine::Text& src = *d.text;
            t.rect = rect;
            t.text = src.text();
            // Rounded to whole pixels but never below 1, so a very small canvas scale cannot ask
            // for size 0.
            t.size = std::max(1, static_cast<int>(std::lround(d.fontPixels)));
            t.weight = WeightOf(src.fontStyle);
            t.color = d.color;
            t.wrap = src.wrap;
            t.lineSpacing = src.lineSpacing;
            t.direction = src.rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto;
            // The minimum size follows the canvas scale as the font does: 10 at a scale of 1.5
            // gives 15 pixels. Without best fit, minSize stays 0 and the text is not shrunk.
            if (src.bestFit)
                t.minSize = std::max(
                    1, static_cast<int>(std::lround(static_cast<float>(src.minFontSize) * d.scaleFactor)));
            ApplyAnchor(src.alignment, t);
            // The index counts decoded characters, not bytes, so a two-byte letter followed by a
            // digit puts the caret at 2, after the text.
            if (carets.count(d.text)) t.caretIndex = static_cast<int>(DecodeUtf8(t.text).size());
        } else {
            continue;
        }
        canvas.items.push_back(std::move(item));
    }

    // The immediate-mode labels go over every canvas.
    UiCanvas& gui = ui.canvases.emplace_back();
    // The canvas above keeps sort order 0, so this value of 1048576 draws the labels last.
    gui.sortOrder = 1 << 20;
    for (const engine::GuiLabel& l : engine::GUI::drawList()) {
        UiText t;
        // Copied without a flip, as these rects are already measured from the top.
        t.rect = l.rect;
        t.text = l.text;
        t.size = std::max(1, l.style.fontSize);
        t.weight = WeightOf(l.style.fontStyle);
        t.color = l.color;
        t.wrap = l.style.wordWrap;
        ApplyAnchor(l.style.alignment, t);
        gui.Text(std::move(t));
    }
}

// Returns the cached picture of a text in one weight, drawing it on first use. An id of 0 means
// there is nothing to show, and callers must check for it.
const EngineBridge::CachedWorldText& EngineBridge::WorldTextPicture(const std::string& text,
                                                                    FontWeight weight) {
    // One leading letter holds the weight, so the same text in bold and regular gets two entries
    // that cannot collide.
    std::string key(1, weight == FontWeight::Bold ? 'b' : 'r');
    key += text;
    CachedWorldText& c = worldTexts_[key];
    c.used = true;
    if (c.id != 0) return c;
    TextShaper& shaper = window_.shaper();
    const std::shared_ptr<const TextLayout> layout = shaper.Layout(text, kWorldTextPixelsPerEm, weight);
    // The entry stays with id 0, so a text that cannot be laid out is tried again on the next
    // request.
    if (!layout || layout->lines.empty()) return c;
    const int w = static_cast<int>(std::ceil(layout->width)) + 2 * kWorldTextPadding;
    const float lines = static_cast<float>(layout->lines.size());
    const float inked = layout->ascender + layout->descender + layout->lineHeight * (lines - 1.0f);
    const int h = static_cast<int>(std::ceil(std::max(layout->height(), inked))) + 2 * kWorldTextPadding;
    if (w <= 2 * kWorldTextPadding || h <= 2 * kWorldTextPadding) return c;
    // White everywhere, the coverage as alpha; rows bottom first, as the texture store keeps them.
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    // Starting at 3 and stepping by 4 touches only the alpha bytes. The colour stays white under
    // clear pixels too, so filtering at a glyph's edge does not darken it.
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    for (size_t li = 0; li < layout->lines.size(); ++li) {
        const ShapedLine& line = layout->lines[li];
        const float x0 = kWorldTextPadding + (layout->width - line.width) * 0.5f;  // lines centred
        const float baseline =
            kWorldTextPadding + layout->ascender + layout->lineHeight * static_cast<float>(li);
        for (const ShapedGlyph& g : line.glyphs) {
            const GlyphBitmap bm = shaper.Rasterize(g.face, g.glyph, kWorldTextPixelsPerEm);
            const int gx = static_cast<int>(std::lround(x0 + g.x)) + bm.left;
            // Rows count downward here, so the bitmap's top edge lies bm.top pixels above the
            // baseline.
            const int gy = static_cast<int>(std::lround(baseline + g.y)) - bm.top;
            for (int y = 0; y < bm.height; ++y) {
                const int row = gy + y;  // from the top
                // Glyphs may reach outside the measured box; pixels beyond the picture are
                // dropped, as writing them would run past the buffer.
                if (row < 0 || row >= h) continue;
                for (int x = 0; x < bm.width; ++x) {
                    const int col = gx + x;
                    if (col < 0 || col >= w) continue;
                    // Rows are stored bottom first, so in a picture 40 high, row 0 from the top
                    // goes to row 39.
                    uint8_t& a = pixels[(static_cast<size_t>(h - 1 - row) * static_cast<size_t>(w) +
                                         static_cast<size_t>(col)) *
                                            4 +
                                        3];
                    // Where glyph boxes overlap the stronger coverage wins, so the empty corner of
                    // one bitmap does not erase its neighbour.
                    a = std::max(a, bm.pixels[static_cast<size_t>(y) * static_cast<size_t>(bm.width) +
                                              static_cast<size_t>(x)]);
                }
            }
        }
    }
    c.id = window_.textures().CreateBottomUp(w, h, pixels.data(), false, true);
    c.width = w;
    c.height = h;
    return c;
}

// Adds a textured quad for each enabled label with text. It runs before Sweep, since the lookup
// marks the picture as used.
void EngineBridge::CollectWorldTexts(SceneDrawList& scene) {
    for (engine::WorldText* label : engine::FindObjectsOfType<engine::WorldText>()) {
        if (!label->enabled() || label->text().empty()) continue;
        const CachedWorldText& picture = WorldTextPicture(label->text(), WeightOf(label->fontStyle));
        if (picture.id == 0) continue;
        const engine::Vector2 size =
            label->BoxSize(static_cast<float>(picture.width), static_cast<float>(picture.height),
                           static_cast<float>(kWorldTextPixelsPerEm));
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        // The quad is 1 m, centred on its origin: move it so the anchor's point of the box sits on
        // the label's origin, then stretch it to the box.
        const engine::Vector2 f = engine::AnchorFraction(label->anchor);
        // For an anchor fraction of 0 and a box 2 m wide the quad moves 1 m to the right, which
        // puts its left edge on the label's origin. A fraction of 0.5 leaves it centred.
        const glm::vec3 offset((0.5f - f.x) * size.x, (0.5f - f.y) * size.y, 0.0f);
        MeshDraw d;
        d.mesh = PrimitiveMesh::Quad;
        // The scale is applied to the quad first, then the offset, then the label's own transform,
        // so the offset is in the label's units and is not stretched by the box size.
        d.model = glm::scale(glm::translate(label->transform()->localToWorldMatrix(), offset),
                             glm::vec3(size.x, size.y, 1.0f));
        d.color = label->color;
        d.texture = picture.id;
        d.unlit = true;
        d.blended = true;
        d.singleSided = true;
        d.layer = label->gameObject()->layer;
        scene.meshes.push_back(d);
    }
}

// Adds wireframes of the physics shapes to the debug lines. It does nothing without a running
// engine, without a physics module or in a build without physics.
void EngineBridge::CollectPhysicsShapes(SceneDrawList& scene) {
#ifdef HAULIER_WINDOW_HAS_PHYSICS
    engine::Engine* e = engine::Engine::current();
    engine::PhysicsWorld* world = e ? e->GetModule<engine::PhysicsWorld>() : nullptr;
    if (!world) return;
    auto line = [&](const engine::Vector3& a, const engine::Vector3& b, const engine::Color& c) {
        scene.debugLines.push_back({a, b, c});
    };
    auto circle = [&](const engine::Vector3& centre, const engine::Vector3& u, const engine::Vector3& v,
                      float r, const engine::Color& c) {
        // Each segment covers 15 degrees, and the last one ends at a full turn, which closes the
        // ring.
        const int n = 24;
        for (int i = 0; i < n; ++i) {
            float a0 = 2 * engine::Mathf::PI * static_cast<float>(i) / n;
            float a1 = 2 * engine::Mathf::PI * static_cast<float>(i + 1) / n;
            line(centre + (u * std::cos(a0) + v * std::sin(a0)) * r,
                 centre + (u * std::cos(a1) + v * std::sin(a1)) * r, c);
        }
    };
    for (const engine::PhysicsDebugShape& s : world->DebugShapes()) {
        // The trigger test comes first, so a trigger on a body gets the trigger colour.
        engine::Color c = s.isTrigger ? engine::Color(1, 0.8f, 0.1f, 0.9f)
                          : s.onBody  ? engine::Color(0.2f, 1, 0.3f, 0.9f)
                                      : engine::Color(0.3f, 0.7f, 1, 0.7f);
        const engine::Vector3 ax = s.rotation * engine::vec3::right, ay = s.rotation * engine::vec3::up,
                              az = s.rotation * engine::vec3::forward;
        switch (s.kind) {
            case engine::PhysicsDebugShape::Kind::Box: {
                engine::Vector3 h = s.halfExtents;
                // The three low bits of i choose the side on x, y and z: corner 5 has bits 1 and 4
                // set, so it lies at +x, -y, +z.
                auto corner = [&](int i) {
                    return s.position + ax * (i & 1 ? h.x : -h.x) + ay * (i & 2 ? h.y : -h.y) +
                           az * (i & 4 ? h.z : -h.z);
                };
                // An edge joins two corners that differ in one bit and is drawn from the one where
                // that bit is clear, so each of the 12 edges appears once.
                for (int i = 0; i < 8; ++i)
                    for (int bit : {1, 2, 4})
                        if (!(i & bit)) line(corner(i), corner(i | bit), c);
                break;
            }
            case engine::PhysicsDebugShape::Kind::Sphere:
                circle(s.position, ax, ay, s.radius, c);
                circle(s.position, ay, az, s.radius, c);
                circle(s.position, az, ax, s.radius, c);
                break;
            case engine::PhysicsDebugShape::Kind::Capsule: {
                const engine::Vector3 axes[3] = {ax, ay, az};
                // The axis is clamped to 0..2 before it indexes the array, and the two side axes
                // follow it cyclically: for axis 1 they are 2 and 0.
                engine::Vector3 up = axes[std::clamp(s.axis, 0, 2)];
                engine::Vector3 side1 = axes[(std::clamp(s.axis, 0, 2) + 1) % 3];
                engine::Vector3 side2 = axes[(std::clamp(s.axis, 0, 2) + 2) % 3];
                // Half the length of the straight part: a height of 2 and a radius of 0.5 give
                // 0.5. A height below the diameter gives 0, and the capsule is drawn as a ball.
                float half = std::max(0.0f, s.height * 0.5f - s.radius);
                engine::Vector3 top = s.position + up * half, bottom = s.position - up * half;
                circle(top, side1, side2, s.radius, c);
                circle(bottom, side1, side2, s.radius, c);
                circle(top + up * 0.0f, side1, up, s.radius, c);
                circle(bottom, side1, up, s.radius, c);
                for (const engine::Vector3& d : {side1, -side1, side2, -side2})
                    line(top + d * s.radius, bottom + d * s.radius, c);
                break;
            }
            case engine::PhysicsDebugShape::Kind::WheelRay:
                line(s.position, s.end,
                     s.grounded ? engine::Color(1, 0.3f, 0.3f, 1) : engine::Color(0.6f, 0.6f, 0.6f, 1));
                // The wheel's centre is one radius above the ray's end, so the ring touches that
                // point from above.
                circle(s.end + ay * s.radius, ay, az, s.radius, c);
                break;
        }
    }
#else
    (void)scene;
#endif
}

// Frees what was not marked since the last sweep and clears the marks on the rest. It must run
// after the collecting steps; run earlier, it would release handles that the lists are about to
// use.
void EngineBridge::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.used || it->second.owner.expired()) {
            window_.textures().Release(it->second.id);
            it = textures_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    // Label pictures are keyed by text and have no owner to expire, so the mark alone decides. A
    // label whose text changes leaves its old picture to be freed here.
    for (auto it = worldTexts_.begin(); it != worldTexts_.end();) {
        if (!it->second.used) {
            window_.textures().Release(it->second.id);
            it = worldTexts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.used || it->second.owner.expired()) {
            window_.sceneRenderer().ReleaseMesh(it->second.handle);
            it = meshes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// Returns true when there is at least one camera or UI item to draw. The lists must be drawn
// before the next call, whose sweep may release handles they hold.
bool EngineBridge::Collect(float seconds, SceneDrawList& scene, UiDrawList& ui) {
    scene.Clear();
    ui.Clear();
    // Set before anything is collected, so engine code that reads the screen size while the lists
    // are built sees the window's present size.
    engine::Screen::SetResolution(window_.width(), window_.height(), window_.fullscreen());
    CollectScene(scene);
    CollectWorldTexts(scene);
    scene.renderScale = engine::QualitySettings::renderScale();
    CollectUi(seconds, ui);
    if (window_.overlayVisible) {
        CollectPhysicsShapes(scene);
        for (const engine::DebugLine& l : engine::DebugLines::all())
            scene.debugLines.push_back({l.from, l.to, l.color});
    }
    Sweep();
    bool anyUi = false;
    // CollectUi adds two canvases even when they are empty, so their items are tested and not the
    // number of canvases.
    for (const UiCanvas& c : ui.canvases) anyUi = anyUi || !c.items.empty();
    return !scene.cameras.empty() || anyUi;
}

// Draws into a temporary GPU target, reads it back and replaces the pixels of the engine's
// texture. On failure it returns false and leaves those pixels unchanged.
bool EngineBridge::RenderToTexture(const engine::Camera& camera, engine::RenderTexture& target) {
    if (target.width() <= 0 || target.height() <= 0) return false;
    SceneDrawList scene;
    CollectScene(scene);
    CameraView view = ViewOf(camera, false);
    TextureStore& store = window_.textures();
    TextureId rt = store.CreateRenderTexture(target.width(), target.height());
    if (rt == 0) return false;
    RenderStats stats;
    glBindFramebuffer(GL_FRAMEBUFFER, store.framebuffer(rt));
    window_.sceneRenderer().RenderCamera(scene, view, 0, 0, target.width(), target.height(), stats);
    // The read-back must come before Release, which gives up the target that holds the picture.
    RgbaImage img = store.ReadBack(rt);
    store.Release(rt);
    // Binds the default framebuffer again, so later drawing does not go to the released target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<engine::Color32> pixels = BottomUp(img);
    if (pixels.size() != target.pixels().size()) return false;
    target.pixels() = std::move(pixels);
    target.MarkRendered();
    return true;
}

// Draws the scene around the camera's position and copies the chosen faces. Bit f of the mask
// selects face f, so a mask of 5 copies faces 0 and 2; the mask is not passed to the renderer.
bool EngineBridge::RenderToCubemap(const engine::Camera& camera, engine::Cubemap& target, int faceMask) {
    if (target.width() <= 0) return false;
    SceneDrawList scene;
    CollectScene(scene);
    auto faces =
        window_.sceneRenderer().RenderCubeFaces(scene, camera.transform()->position(), target.width(),
                                                camera.nearClipPlane, engine::EffectiveFarClipPlane(camera));
    bool all = true;
    for (int f = 0; f < 6; ++f) {
        if (!(faceMask & (1 << f))) continue;
        // A face of the wrong width counts as failed and is skipped, while the remaining ones are
        // still copied.
        if (faces[static_cast<size_t>(f)].width != target.width()) {
            all = false;
            continue;
        }
        // SetPixels stands before the && so that it runs even when an earlier face has failed; the
        // other way round, one failure would stop the later copies.
        all =
            target.SetPixels(static_cast<engine::CubemapFace>(f), BottomUp(faces[static_cast<size_t>(f)])) &&
            all;
    }
    target.MarkRendered();
    return all;
}

}  // namespace platform
