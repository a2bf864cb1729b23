#pragma once
// TextShaper: turns a UTF-8 string into positioned glyphs, so Turkish, English, Arabic and Hindi all
// read correctly. FriBiDi resolves the direction of every character (Arabic runs right to left inside
// a left-to-right line and the reverse), HarfBuzz shapes each run in the Noto face that covers its
// script (Arabic letters join, Devanagari conjuncts form), and FreeType rasterises single glyphs for
// the atlas. Line breaking happens on the logical text before runs are reordered for display.
//
// No GL here: the UI renderer owns the atlas texture; tests shape text headless. Layouts are cached
// per (string, size, weight, wrap width), so a label drawn every frame is shaped once.
//
// Coordinates are pixels, x to the right, y down from the top of the first line.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

namespace platform {

// One glyph, placed: its face (index into the shaper's faces), glyph id in that face, and pen
// position relative to the line's left end and baseline (y down, pixels).
struct ShapedGlyph {
    uint16_t face = 0;
    uint32_t glyph = 0;
    float x = 0, y = 0;
    float advance = 0;     // pen advance after this glyph, pixels
    uint32_t cluster = 0;  // index of the first character (UTF-32, within the text) it came from
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // left to right as displayed
    float width = 0;                  // advance width without trailing spaces, pixels
    int firstChar = 0, endChar = 0;   // logical character range [first, end)
    bool rtl = false;                 // the paragraph's base direction is right to left
};

struct TextLayout {
    std::vector<ShapedLine> lines;
    float ascender = 0;    // pixels above the baseline
    float descender = 0;   // pixels below the baseline (positive)
    float lineHeight = 0;  // baseline to baseline, pixels
    float width = 0;       // widest line
    float height() const { return lines.empty() ? 0.0f : lineHeight * static_cast<float>(lines.size()); }
    int glyphCount() const;
};

// A rasterised glyph: an 8-bit coverage bitmap and where it sits relative to the pen position.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;                 // pixels right of the pen to the bitmap's left edge
    int top = 0;                  // pixels above the baseline to the bitmap's top edge
    std::vector<uint8_t> pixels;  // width * height, row-major, top row first
};

enum class FontWeight { Regular, Bold };
// A paragraph's base direction: from its first strong character (Auto), or forced (a label known to
// be Arabic reads right to left even when it starts with a number).
enum class TextDirection { Auto, LeftToRight, RightToLeft };

class TextShaper {
public:
    // Loads Noto Sans (Latin, Greek, Cyrillic), Noto Sans Arabic and Noto Sans Devanagari, regular
    // and bold, from `fontDir`. A missing face is logged once; text in its script then falls back to
    // whatever face has the glyphs (or the missing-glyph box).
    explicit TextShaper(const std::string& fontDir);
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // True when at least the Latin face loaded.
    bool ok() const { return !faces_.empty() && faces_[0].ft != nullptr; }

    // Lays out `utf8` at `pixelSize` (the em size in pixels). maxWidth > 0 wraps lines at word
    // boundaries (or between clusters for a word longer than the line); '\n' always breaks.
    // lineSpacing scales the distance between baselines.
    std::shared_ptr<const TextLayout> Layout(std::string_view utf8, int pixelSize,
                                             FontWeight weight = FontWeight::Regular, float maxWidth = 0,
                                             float lineSpacing = 1,
                                             TextDirection direction = TextDirection::Auto);

    // Shapes one run of text as a single script and direction in the face chosen for its first
    // strong character, without line breaking: what the tests compare against the font's tables.
    std::vector<ShapedGlyph> ShapeSingleRun(std::string_view utf8, int pixelSize,
                                            FontWeight weight = FontWeight::Regular);

    // Rasterises a glyph at a pixel size; an empty bitmap for a space or a bad face index.
    GlyphBitmap Rasterize(uint16_t face, uint32_t glyph, int pixelSize);

    int faceCount() const { return static_cast<int>(faces_.size()); }
    std::string faceName(uint16_t face) const;
    size_t cachedLayouts() const { return cache_.size(); }
    // Layouts computed, as opposed to served from the cache (for tests and the overlay).
    uint64_t layoutsShaped() const { return layoutsShaped_; }

private:
    enum class Script { Latin, Arabic, Devanagari };
    struct Face {
        std::string name;
        FT_FaceRec_* ft = nullptr;
        hb_font_t* hb = nullptr;
        float unitsPerEm = 1000;
        int ftPixelSize = 0;  // the size FT_Set_Pixel_Sizes was last called with
    };
    struct Run {
        int start, end;  // logical character range
        int level;       // bidi embedding level; odd runs right to left
        uint16_t face;
        uint32_t script;  // hb_script_t
    };

    void LoadFace(const std::string& path, const std::string& name);
    uint16_t FaceFor(Script script, FontWeight weight, uint32_t codepoint) const;
    void LayoutParagraph(const std::vector<uint32_t>& text, int begin, int end, int pixelSize,
                         FontWeight weight, float maxWidth, TextDirection direction, TextLayout& out);
    // Shapes text[start, end) as one run; glyphs come out in visual order with x from 0.
    float ShapeRange(const std::vector<uint32_t>& text, int contextBegin, int contextEnd, const Run& run,
                     int pixelSize, std::vector<ShapedGlyph>& out);

    FT_LibraryRec_* library_ = nullptr;
    std::vector<Face> faces_;
    // faceIndex_[weight][script]: the preferred face, or -1.
    int faceIndex_[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
    hb_buffer_t* buffer_ = nullptr;

    // Bounded cache, least recently used evicted first.
    struct CacheEntry {
        std::string key;
        std::shared_ptr<const TextLayout> layout;
    };
    std::list<CacheEntry> lru_;
    std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
    static constexpr size_t kCacheLimit = 2048;
    uint64_t layoutsShaped_ = 0;
};

// Decodes UTF-8; malformed bytes become U+FFFD so player text never stops the game.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codepoint);

}  // namespace platform
