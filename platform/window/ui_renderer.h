#pragma once
// UiRenderer: draws the UI canvases over the 3D view, in sort order, as batched textured quads:
// images (solid, from a texture, with a fill amount), and shaped text from the glyph atlas. One
// shader samples either the item's texture or the atlas, so a run of texts and solid rects costs one
// draw call; a new texture or clip rect starts a new batch.
//
// Called by the window runner after the scene renderer, with the same GL context.
#include <epoxy/gl.h>

#include <vector>

#include "platform/window/draw_list.h"
#include "platform/window/glyph_atlas.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/text_shaper.h"
#include "platform/window/texture_store.h"

namespace platform {

class UiRenderer {
public:
    UiRenderer(TextureStore& textures, TextShaper& shaper);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    bool ok() const { return program_ != 0; }

    void Render(const UiDrawList& ui, int screenWidth, int screenHeight, RenderStats& stats);

    const GlyphAtlas& atlas() const { return atlas_; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float mode;  // 0: image texture, 1: glyph coverage from the atlas (u, v in texels), 2: solid
    };
    struct Batch {
        size_t first = 0, count = 0;
        TextureId texture = 0;
        bool fixed = false;  // holds an item that needs `texture`
        bool clipped = false;
        engine::Rect clip;
    };

    void AddImage(const UiImage& image);
    void AddText(const UiText& text);
    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
              const engine::Color& c, float mode);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void Begin(TextureId texture, bool clipped, const engine::Rect& clip, bool anyTexture);
    void UploadAtlas();

    TextureStore& textures_;
    TextShaper& shaper_;
    GlyphAtlas atlas_;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, atlasTexture_ = 0;
    GLint screenLoc_ = -1, imageLoc_ = -1, atlasLoc_ = -1;
    uint64_t atlasGeneration_ = ~0ull;
    int atlasUploadedSize_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace platform
