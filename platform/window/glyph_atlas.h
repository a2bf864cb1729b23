#pragma once
// GlyphAtlas: the CPU side of the text texture. Glyphs are rasterised by the TextShaper on first use
// and packed on shelves into one 8-bit coverage image; the UI renderer uploads the rows that changed
// before it draws. When the image is full it doubles (up to kMaxSize), and past that it is wiped and
// refilled from the glyphs the next frames ask for; `generation` tells the renderer to re-upload.
//
// Entries hold texel coordinates, not 0..1 ones, so growing the image keeps every entry valid.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/window/text_shaper.h"

namespace platform {

class GlyphAtlas {
public:
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0;  // texels in the atlas
        int left = 0, top = 0;                    // bitmap offset from the pen (see GlyphBitmap)
    };
    static constexpr int kInitialSize = 1024;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    // The glyph's place in the atlas, rasterising it with `shaper` on first use.
    Entry Get(TextShaper& shaper, uint16_t face, uint32_t glyph, int pixelSize);

    int size() const { return size_; }
    const uint8_t* pixels() const { return pixels_.data(); }
    // Rows [dirtyTop, dirtyBottom) changed since MarkClean; empty when equal.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void MarkClean() { dirtyTop_ = dirtyBottom_ = 0; }
    // Bumped when the image is resized or wiped (every earlier entry must be looked up again).
    uint64_t generation() const { return generation_; }
    size_t glyphCount() const { return entries_.size(); }

private:
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    void Wipe();

    int size_ = kInitialSize;
    std::vector<uint8_t> pixels_;
    std::unordered_map<uint64_t, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace platform
