/*
 * Turns a frame's UI canvases into one list of triangles and draws it over the screen in as few
 * batches as item order allows. Render sorts the canvases, and for each item calls Begin to pick a
 * batch and then AddImage or AddText to append vertices to it. Glyphs are placed in a CPU-side
 * atlas while text is added, so UploadAtlas runs after the last item and before the first draw
 * call. One shader serves images, glyphs and solid rects, told apart by a mode number in each
 * vertex.
 */
#include "platform/window/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/window/gl_util.h"

namespace platform {

namespace {

// Maps pixels with y down to clip space with y up. On an 800 by 600 screen, the point (200, 150)
// becomes (-0.5, 0.5).
const char* kUiVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Mode 0 is a tinted image, 1 a glyph and 2 a solid colour; the thresholds lie halfway between
// them. For glyphs vUv holds atlas texels rather than 0 to 1, and texelFetch reads without
// filtering, so glyph quads must be drawn at their exact bitmap size on whole pixels.
const char* kUiFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in float vMode;
out vec4 fragColor;
uniform sampler2D uImage;
uniform sampler2D uAtlas;
void main() {
    if (vMode > 1.5) {
        fragColor = vColor;
    } else if (vMode > 0.5) {
        float coverage = texelFetch(uAtlas, ivec2(vUv), 0).r;
        fragColor = vec4(vColor.rgb, vColor.a * coverage);
    } else {
        fragColor = texture(uImage, vUv) * vColor;
    }
}
)";

constexpr float kPi = 3.14159265358979f;

}  // namespace

UiRenderer::UiRenderer(TextureStore& textures, TextShaper& shaper) : textures_(textures), shaper_(shaper) {
    program_ = BuildProgram("ui", kUiVs, kUiFs);
    if (program_) {
        screenLoc_ = glGetUniformLocation(program_, "uScreen");
        imageLoc_ = glGetUniformLocation(program_, "uImage");
        atlasLoc_ = glGetUniformLocation(program_, "uAtlas");
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Attribute numbers 0 to 3 and their component counts must agree with the layout locations in
    // kUiVs, so a change to Vertex has to be made in both places.
    GLsizei stride = sizeof(Vertex);
    FloatAttribute(0, 2, stride, offsetof(Vertex, x));
    FloatAttribute(1, 2, stride, offsetof(Vertex, u));
    FloatAttribute(2, 4, stride, offsetof(Vertex, r));
    FloatAttribute(3, 1, stride, offsetof(Vertex, mode));
    glBindVertexArray(0);
    glGenTextures(1, &atlasTexture_);
    CheckGl("UiRenderer()");
}

UiRenderer::~UiRenderer() {
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

// Must run before any vertices are added, since Triangle counts them into the last batch. Only
// that last batch is considered for joining, which keeps items in drawing order. For example, text
// opens a batch, an image with texture 5 claims it, more text joins, and an image with texture 7
// starts a new one.
void UiRenderer::Begin(TextureId texture, bool clipped, const engine::Rect& clip, bool anyTexture) {
    if (!batches_.empty()) {
        Batch& b = batches_.back();
        bool sameClip = b.clipped == clipped && (!clipped || b.clip == clip);
        // Text and solid rects draw with whatever texture the batch has; a batch holding only those
        // can still take on the texture of the next image.
        if (sameClip && (anyTexture || !b.fixed || b.texture == texture)) {
            if (!anyTexture) {
                b.texture = texture;
                b.fixed = true;
            }
            return;
        }
    }
    Batch nb;
    nb.first = vertices_.size();
    nb.texture = texture;
    nb.fixed = !anyTexture;
    nb.clipped = clipped;
    nb.clip = clip;
    batches_.push_back(nb);
}

void UiRenderer::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    batches_.back().count += 3;
}

void UiRenderer::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                      const engine::Color& c, float mode) {
    Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, mode};
    Vertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, mode};
    Vertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, mode};
    Vertex e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, mode};
    Triangle(a, b, d);
    Triangle(a, d, e);
}

void UiRenderer::AddImage(const UiImage& im) {
    const engine::Rect& r = im.rect;
    if (r.width <= 0 || r.height <= 0 || im.color.a <= 0) return;
    // UI coordinates run from the top; textures are stored bottom row first.
    float u0 = im.uv.x, u1 = im.uv.x + im.uv.width;
    // v0 belongs to the top edge of the rect and v1 to the bottom. A uv with y 0 and height 0.25
    // gives v0 = 1 and v1 = 0.75, the top quarter of the image.
    float v0 = 1 - im.uv.y, v1 = 1 - (im.uv.y + im.uv.height);
    // A plain rect needs no texture at all, so it never breaks a batch.
    const float mode = im.texture == 0 ? 2.0f : 0.0f;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Polygon points are fractions of the rect and serve for both position and texture
    // coordinates. The fan starts at point 0, which suits convex shapes; fewer than three points
    // draw nothing. Slicing and fill are ignored here.
    if (!im.polygon.empty()) {
        auto vertex = [&](const engine::Vector2& p) {
            return Vertex{r.x + p.x * r.width, r.y + p.y * r.height, lerp(u0, u1, p.x),
                          lerp(v0, v1, p.y),   im.color.r,           im.color.g,
                          im.color.b,          im.color.a,           mode};
        };
        for (size_t i = 1; i + 1 < im.polygon.size(); ++i)
            Triangle(vertex(im.polygon[0]), vertex(im.polygon[i]), vertex(im.polygon[i + 1]));
        return;
    }
    float amount = std::clamp(im.fillAmount, 0.0f, 1.0f);
    const bool sliced = im.slice.x > 0 || im.slice.y > 0 || im.slice.z > 0 || im.slice.w > 0;
    // A partly filled image skips slicing and is drawn stretched by the fill code below.
    if (sliced && (im.fill == FillMethod::None || amount >= 1.0f)) {
        // Edges keep their size (shrunk together when the rect is smaller than both of them).
        float kx = std::min(1.0f, r.width / std::max(1e-3f, im.slice.x + im.slice.z));
        float ky = std::min(1.0f, r.height / std::max(1e-3f, im.slice.y + im.slice.w));
        // The slice fields are x left, y bottom, z right and w top. With a height of 30 and both
        // edges 20, ky is 0.75, each edge becomes 15 and the empty middle row is skipped in the
        // loop.
        const float xs[4] = {r.x, r.x + im.slice.x * kx, r.x + r.width - im.slice.z * kx, r.x + r.width};
        const float ys[4] = {r.y, r.y + im.slice.w * ky, r.y + r.height - im.slice.y * ky, r.y + r.height};
        // Slice texture offsets are fractions of the image's own uv area, so slicing also works
        // when that area is part of a larger texture.
        const float us[4] = {u0, lerp(u0, u1, im.sliceUv.x), lerp(u0, u1, 1 - im.sliceUv.z), u1};
        const float vs[4] = {v0, lerp(v0, v1, im.sliceUv.w), lerp(v0, v1, 1 - im.sliceUv.y), v1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    Quad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], im.color,
                         mode);
        return;
    }
    if (im.fill == FillMethod::None || amount >= 1.0f) {
        Quad(r.x, r.y, r.x + r.width, r.y + r.height, u0, v0, u1, v1, im.color, mode);
        return;
    }
    if (amount <= 0) return;
    // Linear fills cut the rect and its texture coordinates by the same fraction, so the image is
    // uncovered rather than squeezed. From the right, with x 100, width 200 and amount 0.25, the
    // quad starts at 250 and three quarters of the way along u.
    if (im.fill == FillMethod::Horizontal) {
        if (im.fillOrigin == 1) {  // from the right
            float x = r.x + r.width * (1 - amount);
            Quad(x, r.y, r.x + r.width, r.y + r.height, lerp(u0, u1, 1 - amount), v0, u1, v1, im.color, mode);
        } else {
            float x = r.x + r.width * amount;
            Quad(r.x, r.y, x, r.y + r.height, u0, v0, lerp(u0, u1, amount), v1, im.color, mode);
        }
        return;
    }
    if (im.fill == FillMethod::Vertical) {
        if (im.fillOrigin == 1) {  // from the top
            float y = r.y + r.height * amount;
            Quad(r.x, r.y, r.x + r.width, y, u0, v0, u1, lerp(v0, v1, amount), im.color, mode);
        } else {
            float y = r.y + r.height * (1 - amount);
            Quad(r.x, y, r.x + r.width, r.y + r.height, u0, lerp(v0, v1, 1 - amount), u1, v1, im.color, mode);
        }
        return;
    }
    // Radial: a fan from the centre, each ray cut where it leaves the rect. Screen y grows down, so
    // "clockwise" turns from +x toward +y.
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    const float startAngle[] = {kPi / 2, 0, -kPi / 2, kPi};  // bottom, right, top, left
    // The clamp keeps the table index in range. Origin 2 with amount 0.25 clockwise runs from
    // -pi/2 to 0, covering the top right quarter.
    float a0 = startAngle[std::clamp(im.fillOrigin, 0, 3)];
    float sweep = amount * 2 * kPi * (im.clockwise ? 1.0f : -1.0f);
    // Finds where a ray from the centre meets the rect: tx and ty are the distances to the side
    // and to the top or bottom edge, and the nearer one counts. A nearly parallel ray gets 1e30,
    // so it never wins and nothing divides by zero.
    auto point = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        float tx = std::abs(dx) > 1e-6f ? (r.width * 0.5f) / std::abs(dx) : 1e30f;
        float ty = std::abs(dy) > 1e-6f ? (r.height * 0.5f) / std::abs(dy) : 1e30f;
        float t = std::min(tx, ty);
        float x = cx + dx * t, y = cy + dy * t;
        float s = (x - r.x) / r.width, q = (y - r.y) / r.height;
        return Vertex{x,          y,   lerp(u0, u1, s), lerp(v0, v1, q), im.color.r, im.color.g, im.color.b,
                      im.color.a, mode};
    };
    Vertex center{cx,         cy,  lerp(u0, u1, 0.5f), lerp(v0, v1, 0.5f), im.color.r, im.color.g, im.color.b,
                  im.color.a, mode};
    // A full turn would take 96 steps, so a quarter takes 24; tiny amounts still get two.
    int steps = std::max(2, static_cast<int>(std::ceil(amount * 96)));
    Vertex prev = point(a0);
    for (int i = 1; i <= steps; ++i) {
        Vertex next = point(a0 + sweep * static_cast<float>(i) / static_cast<float>(steps));
        Triangle(center, prev, next);
        prev = next;
    }
}

void UiRenderer::AddText(const UiText& t) {
    // Empty text still goes through layout when caretIndex is set, because the caret is drawn from
    // the layout's lines.
    if (t.text.empty() && t.caretIndex < 0) return;
    const float wrapWidth = t.wrap ? t.rect.width : 0;
    int size = t.size;
    auto layout = shaper_.Layout(t.text, size, t.weight, wrapWidth, t.lineSpacing, t.direction);
    // Best fit: step down until the text fits the rect (both ways) or the smallest size is reached.
    while (t.minSize > 0 && size > t.minSize &&
           (layout->height() > t.rect.height || layout->width > t.rect.width + 0.5f)) {
        // Shrinks by about a tenth, and by at least one pixel so the loop ends: 40, 36, 33, 30.
        // The outer max stops it from passing minSize. Each size tried is cached by the shaper, so
        // repeating this every frame stays cheap.
        size = std::max(t.minSize, size - std::max(1, size / 10));
        layout = shaper_.Layout(t.text, size, t.weight, wrapWidth, t.lineSpacing, t.direction);
    }
    float y0 = t.rect.y;
    if (t.valign == TextVAlign::Middle)
        y0 += (t.rect.height - layout->height()) * 0.5f;
    else if (t.valign == TextVAlign::Bottom)
        y0 += t.rect.height - layout->height();
    for (size_t li = 0; li < layout->lines.size(); ++li) {
        const ShapedLine& line = layout->lines[li];
        float x0 = t.rect.x;
        if (t.align == TextAlign::Center)
            x0 += (t.rect.width - line.width) * 0.5f;
        else if (t.align == TextAlign::Right)
            x0 += t.rect.width - line.width;
        // Baseline and pen positions are rounded so that glyph bitmaps land on whole pixels, as
        // the texelFetch in the shader needs.
        float baseline = std::round(y0 + layout->ascender + layout->lineHeight * static_cast<float>(li));
        for (const ShapedGlyph& g : line.glyphs) {
            // Uses the size that best fit settled on, not t.size, so that the bitmap matches the
            // layout's positions.
            GlyphAtlas::Entry e = atlas_.Get(shaper_, g.face, g.glyph, size);
            if (e.width <= 0 || e.height <= 0) continue;
            float gx = std::round(x0 + g.x) + static_cast<float>(e.left);
            float gy = std::round(baseline + g.y) - static_cast<float>(e.top);
            Quad(gx, gy, gx + static_cast<float>(e.width), gy + static_cast<float>(e.height),
                 static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.x + e.width),
                 static_cast<float>(e.y + e.height), t.color, 1);
        }
        // The caret sits before the character at caretIndex, or after the line's last one.
        if (t.caretIndex >= line.firstChar &&
            (t.caretIndex < line.endChar || li + 1 == layout->lines.size())) {
            // Starts at the line's reading end, left for right-to-left text and right otherwise. A
            // caret after the last character matches no glyph cluster and stays there.
            float cx = line.rtl ? x0 : x0 + line.width;
            for (const ShapedGlyph& g : line.glyphs)
                if (static_cast<int>(g.cluster) == t.caretIndex) {
                    cx = x0 + g.x;
                    break;
                }
            Quad(std::round(cx), baseline - layout->ascender, std::round(cx) + 2,
                 baseline + layout->descender, 0, 0, 0, 0, t.color, 2);
        }
    }
}

// Sends the whole atlas when its generation or size has changed, otherwise just the rows touched
// since the last upload, or nothing. Rows are one byte per pixel, so an unpack alignment of 1
// keeps GL from assuming padding between them.
void UiRenderer::UploadAtlas() {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (atlas_.generation() != atlasGeneration_ || atlas_.size() != atlasUploadedSize_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas_.size(), atlas_.size(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas_.pixels());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        atlasGeneration_ = atlas_.generation();
        atlasUploadedSize_ = atlas_.size();
    } else if (atlas_.dirtyBottom() > atlas_.dirtyTop()) {
        int top = atlas_.dirtyTop();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, atlas_.size(), atlas_.dirtyBottom() - top, GL_RED,
                        GL_UNSIGNED_BYTE,
                        atlas_.pixels() + static_cast<size_t>(top) * static_cast<size_t>(atlas_.size()));
    }
    atlas_.MarkClean();
    // Later texture binds go to the active unit, so returning to unit 0 keeps them from replacing
    // the atlas on unit 1.
    glActiveTexture(GL_TEXTURE0);
}

void UiRenderer::Render(const UiDrawList& ui, int screenWidth, int screenHeight, RenderStats& stats) {
    if (!ok() || screenWidth <= 0 || screenHeight <= 0) return;
    vertices_.clear();
    batches_.clear();
    std::vector<const UiCanvas*> canvases;
    for (const UiCanvas& c : ui.canvases) canvases.push_back(&c);
    // A stable sort keeps canvases with equal sortOrder in list order, so overlapping ones do not
    // swap.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->sortOrder < b->sortOrder; });
    for (const UiCanvas* canvas : canvases) {
        for (const UiItem& item : canvas->items) {
            if (item.kind == UiItem::Kind::Image) {
                Begin(item.image.texture, item.clipped, item.clip, item.image.texture == 0);
                AddImage(item.image);
            } else {
                Begin(0, item.clipped, item.clip, true);
                AddText(item.text);
            }
        }
    }
    if (vertices_.empty()) return;
    UploadAtlas();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that blending keeps an opaque target opaque: 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenLoc_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(imageLoc_, 0);
    glUniform1i(atlasLoc_, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Batch& b : batches_) {
        // Begin may open a batch for an item that adds no vertices, such as a fully transparent
        // image.
        if (b.count == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            int x = static_cast<int>(std::floor(b.clip.x));
            // Scissor boxes are measured from the bottom of the screen: with height 600, a clip at
            // y 100 that is 50 high starts at 450.
            int y =
                static_cast<int>(std::floor(static_cast<float>(screenHeight) - (b.clip.y + b.clip.height)));
            glScissor(x, y, std::max(0, static_cast<int>(std::ceil(b.clip.width))),
                      std::max(0, static_cast<int>(std::ceil(b.clip.height))));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, textures_.texture(b.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++stats.drawCalls;
    }
    // Scissoring also limits glClear, so leaving it on would confine the next clear to the last
    // clip rect. Depth testing and culling stay off, so a pass that needs them must enable them
    // itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    CheckGl("UiRenderer::Render");
}

}  // namespace platform
