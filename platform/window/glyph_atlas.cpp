/*
 * Packs glyph coverage bitmaps into one square image and remembers where each went. Get is the way
 * in: it looks up the key, otherwise rasterises, finds room with Place, and falls back to Grow and
 * then Wipe. Changed rows are gathered in the dirty range for whoever uploads the image.
 */
#include "platform/window/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
constexpr int kPadding = 1;  // a clear texel between glyphs so linear filtering never bleeds
// Face, size and glyph fill separate bit ranges: face 1, size 16, glyph 5 gives
// 0x0001001000000005.
uint64_t KeyOf(uint16_t face, uint32_t glyph, int size) {
    return (static_cast<uint64_t>(face) << 48) | (static_cast<uint64_t>(size & 0xFFFF) << 32) | glyph;
}
}  // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(kInitialSize) * kInitialSize, 0) {}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > size_ || h + kPadding > size_) return false;
    // In a 1024-wide image with shelfX_ at 1010, a glyph 20 wide needs 21 and would end at 1031,
    // so it opens a new shelf below the tallest glyph of this one.
    if (shelfX_ + w + kPadding > size_) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

void GlyphAtlas::Grow() {
    int newSize = size_ * 2;
    std::vector<uint8_t> bigger(static_cast<size_t>(newSize) * static_cast<size_t>(newSize), 0);
    // Rows are copied one at a time because the stride doubles: row 3 moves from byte 3072 to 6144
    // when 1024 becomes 2048.
    for (int row = 0; row < size_; ++row)
        std::memcpy(bigger.data() + static_cast<size_t>(row) * static_cast<size_t>(newSize),
                    pixels_.data() + static_cast<size_t>(row) * static_cast<size_t>(size_),
                    static_cast<size_t>(size_));
    pixels_.swap(bigger);
    // Shelves continue below the old image's content: the old right margin stays unused.
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
    size_ = newSize;
    dirtyTop_ = 0;
    dirtyBottom_ = size_;
    ++generation_;
}

void GlyphAtlas::Wipe() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = size_;
    ++generation_;
}

GlyphAtlas::Entry GlyphAtlas::Get(TextShaper& shaper, uint16_t face, uint32_t glyph, int pixelSize) {
    uint64_t key = KeyOf(face, glyph, pixelSize);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;

    GlyphBitmap bm = shaper.Rasterize(face, glyph, pixelSize);
    Entry e;
    e.left = bm.left;
    e.top = bm.top;
    e.width = bm.width;
    e.height = bm.height;
    if (bm.width > 0 && bm.height > 0) {
        int x = 0, y = 0;
        // Each failed pass doubles the image, empties it or gives up, so the loop ends. A glyph
        // side can be at most 4095, as padding takes one texel.
        while (!Place(bm.width, bm.height, x, y)) {
            if (size_ < kMaxSize)
                Grow();
            else if (!entries_.empty())
                Wipe();
            else {  // a glyph larger than the whole atlas: draw nothing for it
                e.width = e.height = 0;
                break;
            }
        }
        if (e.width > 0) {
            e.x = x;
            e.y = y;
            for (int row = 0; row < bm.height; ++row)
                std::memcpy(pixels_.data() + static_cast<size_t>(y + row) * static_cast<size_t>(size_) +
                                static_cast<size_t>(x),
                            bm.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bm.width),
                            static_cast<size_t>(bm.width));
            // Equal bounds mean nothing is pending. Otherwise the range widens to cover both: rows
            // 10 to 26 plus 40 to 52 become 10 to 52.
            if (dirtyTop_ == dirtyBottom_) {
                dirtyTop_ = y;
                dirtyBottom_ = y + bm.height;
            } else {
                dirtyTop_ = std::min(dirtyTop_, y);
                dirtyBottom_ = std::max(dirtyBottom_, y + bm.height);
            }
        }
    }
    // Inserted after any Wipe, which would have erased it. Empty glyphs such as spaces are stored
    // too, so they are not rasterised again.
    return entries_.emplace(key, e).first->second;
}

}  // namespace platform
