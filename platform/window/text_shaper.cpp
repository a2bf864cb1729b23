/*
 * Turns UTF-8 text into lines of positioned glyphs and renders single glyphs to bitmaps. Layout
 * answers from a cache or decodes the text, splits it at newlines and passes each paragraph to
 * LayoutParagraph, which finds directions and scripts, cuts runs, breaks lines and shapes every
 * piece through ShapeRange. Rasterize takes the face index and glyph id that shaping produced. The
 * faces and the single HarfBuzz buffer are set up once by the constructor and reused by later
 * calls, each of which overwrites the buffer's contents.
 */
#include "platform/window/text_shaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cstring>

#include "engine/core/debug.h"

namespace platform {

namespace {

using Text = std::vector<uint32_t>;

// Characters after which a line may break, and which are trimmed from a line's end. Newline isn't
// among them because Layout has already split the text there.
bool IsSpace(uint32_t c) {
    return c == ' ' || c == '\t' || c == 0x00A0 || c == 0x3000;
}

// False for characters that belong to no script of their own, such as digits, punctuation and
// combining marks; these take the script of their neighbours.
bool IsRealScript(hb_script_t s) {
    return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

}  // namespace

// Never fails: malformed input becomes U+FFFD and decoding resumes one byte later, so a valid
// character after a bad byte isn't swallowed. The bytes E2 82 41 give U+FFFD, U+FFFD, 'A'.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            // The lead byte gives the top bits and each following byte six more: C3 A9 starts as
            // 3, then (3 << 6) | 0x29 = 0xE9.
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= s.size()) {  // cut short at the end
            // The lead byte promises more bytes than are left, so reading on would pass the end.
            // One U+FFFD stands for the whole remainder.
            out.push_back(0xFFFD);
            break;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // kMin is indexed by the number of following bytes and holds the smallest value that needs
        // that length. C0 AF decodes to 0x2F, which is below 0x80 and so is refused.
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The reverse of DecodeUtf8 for one character, with the length chosen by value: U+20AC falls in
// the three-byte case and gives E2 82 AC. The range isn't checked, so the caller must pass a valid
// code point.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Spaces trimmed at line ends have no glyphs and aren't counted.
int TextLayout::glyphCount() const {
    int n = 0;
    for (const ShapedLine& l : lines) n += static_cast<int>(l.glyphs.size());
    return n;
}

// When FreeType doesn't start, the buffer stays uncreated and no face is loaded; the methods that
// shape text test ok() first.
TextShaper::TextShaper(const std::string& fontDir) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        engine::Debug::LogOnce("text.freetype", engine::LogLevel::Error, "FreeType failed to start; no text");
        return;
    }
    buffer_ = hb_buffer_create();
    struct FaceFile {
        const char* file;
        int weight;
        Script script;
    };
    // The Latin face is loaded first: index 0 is the face of last resort.
    static constexpr FaceFile kFiles[] = {
        {"NotoSans-Regular.ttf", 0, Script::Latin},
        {"NotoSansArabic-Regular.ttf", 0, Script::Arabic},
        {"NotoSansDevanagari-Regular.ttf", 0, Script::Devanagari},
        {"NotoSans-Bold.ttf", 1, Script::Latin},
        {"NotoSansArabic-Bold.ttf", 1, Script::Arabic},
        {"NotoSansDevanagari-Bold.ttf", 1, Script::Devanagari},
    };
    for (const FaceFile& f : kFiles) {
        // LoadFace signals failure only by leaving the list as it was. Face numbers therefore
        // follow successful loads, not places in kFiles: if the second file is missing, the third
        // gets index 1. Look faces up through faceIndex_, where a negative value means none.
        size_t before = faces_.size();
        LoadFace(fontDir + "/" + f.file, f.file);
        if (faces_.size() > before)
            faceIndex_[f.weight][static_cast<int>(f.script)] = static_cast<int>(before);
    }
    // A missing bold face borrows the regular one.
    for (int s = 0; s < 3; ++s)
        if (faceIndex_[1][s] < 0) faceIndex_[1][s] = faceIndex_[0][s];
}

// Faces go before the library, because FT_Done_FreeType also destroys any face still open and a
// later FT_Done_Face would touch freed memory.
TextShaper::~TextShaper() {
    for (Face& f : faces_) {
        if (f.hb) hb_font_destroy(f.hb);
        if (f.ft) FT_Done_Face(f.ft);
    }
    if (buffer_) hb_buffer_destroy(buffer_);
    if (library_) FT_Done_FreeType(library_);
}

// Opens the same file twice, with FreeType for character lookup and rendering and with HarfBuzz
// for shaping. Both take face 0 of the file, so a glyph id from one is valid in the other.
void TextShaper::LoadFace(const std::string& path, const std::string& name) {
    FT_Face ft = nullptr;
    if (library_ == nullptr || FT_New_Face(library_, path.c_str(), 0, &ft) != 0) {
        engine::Debug::LogOnce("text.face." + name, engine::LogLevel::Warning,
                               "Font missing or unreadable: " + path);
        return;
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so the local references can be dropped at once.
    hb_blob_destroy(blob);
    Face f;
    f.name = name;
    f.ft = ft;
    f.unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    f.hb = hb_font_create(face);
    hb_face_destroy(face);
    // Shaping happens in font units and is scaled afterwards, so one hb_font serves every size.
    int upem = static_cast<int>(f.unitsPerEm);
    hb_font_set_scale(f.hb, upem, upem);
    faces_.push_back(std::move(f));
}

std::string TextShaper::faceName(uint16_t face) const {
    return face < faces_.size() ? faces_[face].name : std::string();
}

// Prefers the face of the script and weight, then any face that has the character, and finally the
// preferred face even without it. FreeType's character index 0 means the face lacks the character.
uint16_t TextShaper::FaceFor(Script script, FontWeight weight, uint32_t cp) const {
    int w = weight == FontWeight::Bold ? 1 : 0;
    int preferred = faceIndex_[w][static_cast<int>(script)];
    auto has = [&](int i) { return i >= 0 && FT_Get_Char_Index(faces_[static_cast<size_t>(i)].ft, cp) != 0; };
    if (has(preferred)) return static_cast<uint16_t>(preferred);
    // The asked weight is tried across all scripts before the other weight, so a bold text stays
    // bold where some bold face has the character.
    for (int ww : {w, 1 - w})
        for (int s = 0; s < 3; ++s)
            if (has(faceIndex_[ww][s])) return static_cast<uint16_t>(faceIndex_[ww][s]);
    // No face has the character; the preferred one then shows its missing-glyph shape, which keeps
    // the run in one face.
    if (preferred >= 0) return static_cast<uint16_t>(preferred);
    return 0;
}

// Appends the glyphs of one run to `out`, with x counted from the run's own left edge, and returns
// the run's width. The text from contextBegin to contextEnd is only looked at, so that Arabic
// letters at the edge of a run take the joined form their neighbours call for.
float TextShaper::ShapeRange(const std::vector<uint32_t>& text, int contextBegin, int contextEnd,
                             const Run& run, int pixelSize, std::vector<ShapedGlyph>& out) {
    const Face& face = faces_[run.face];
    hb_buffer_clear_contents(buffer_);
    // HarfBuzz numbers clusters from the start of the text it is given, here contextBegin. With a
    // context from 10, a run over 13 to 16 gets clusters 3 to 5, and adding contextBegin below
    // restores 13 to 15.
    hb_buffer_add_utf32(buffer_, text.data() + contextBegin, contextEnd - contextBegin,
                        static_cast<unsigned>(run.start - contextBegin), run.end - run.start);
    // Odd bidi levels run right to left. HarfBuzz returns glyphs in left-to-right display order
    // for both directions, so the pen below only moves forward.
    hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, static_cast<hb_script_t>(run.script));
    hb_buffer_set_language(buffer_, hb_language_get_default());
    hb_shape(face.hb, buffer_, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    // Font units to pixels: at 20 pixels and 1000 units per em, an advance of 600 becomes 12.
    float scale = static_cast<float>(pixelSize) / face.unitsPerEm;
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph g;
        g.face = run.face;
        // After shaping, this field holds a glyph id of the face and no longer a character.
        g.glyph = info[i].codepoint;
        g.x = pen + static_cast<float>(pos[i].x_offset) * scale;
        // HarfBuzz offsets point up, while y in a ShapedGlyph grows downward.
        g.y = -static_cast<float>(pos[i].y_offset) * scale;
        g.cluster = static_cast<uint32_t>(contextBegin) + info[i].cluster;
        g.advance = static_cast<float>(pos[i].x_advance) * scale;
        out.push_back(g);
        pen += g.advance;
    }
    return pen;
}

// Lays out text[begin, end), which holds no newline, and appends its lines to `out`. Runs,
// clusters and line bounds are indexes into the whole text, whereas levels, scripts and advances
// count from `begin`; mixing the two only shows up from the second paragraph on.
void TextShaper::LayoutParagraph(const std::vector<uint32_t>& text, int begin, int end, int pixelSize,
                                 FontWeight weight, float maxWidth, TextDirection direction,
                                 TextLayout& out) {
    const int n = end - begin;
    // An empty paragraph still adds a line, so blank lines take up height.
    if (n <= 0) {
        ShapedLine empty;
        empty.firstChar = empty.endChar = begin;
        out.lines.push_back(std::move(empty));
        return;
    }
    // Bidi levels of the paragraph; the base direction comes from its first strong character.
    std::vector<FriBidiChar> chars(text.begin() + begin, text.begin() + end);
    std::vector<FriBidiCharType> types(static_cast<size_t>(n));
    std::vector<FriBidiBracketType> brackets(static_cast<size_t>(n));
    std::vector<FriBidiLevel> levels(static_cast<size_t>(n), 0);
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    // FRIBIDI_PAR_ON leaves the choice to the text. The call below writes the direction it settled
    // on back into `base`, which is why `rtl` is read only afterwards.
    FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                    : FRIBIDI_PAR_ON;
    // A result of 0 means failure; the paragraph is then laid out left to right throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), 0);
        base = FRIBIDI_PAR_LTR;
    }
    const bool rtl = FRIBIDI_IS_RTL(base);

    // Scripts: spaces, digits and punctuation take the script of the text around them, so a space
    // between two Arabic words is shaped with them (in the Arabic face) and not split into a run.
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(static_cast<size_t>(n));
    // Stays invalid until the first character with a real script, so neutral characters at the
    // front are filled in afterwards.
    hb_script_t last = HB_SCRIPT_INVALID;
    for (int i = 0; i < n; ++i) {
        hb_script_t s = hb_unicode_script(ufuncs, text[static_cast<size_t>(begin + i)]);
        if (IsRealScript(s)) last = s;
        scripts[static_cast<size_t>(i)] = IsRealScript(s) ? s : last;
    }
    // In "1. " followed by Devanagari, the three leading characters become Devanagari too. A
    // paragraph of digits alone has no real script and stays Latin.
    hb_script_t first = HB_SCRIPT_LATIN;
    for (hb_script_t s : scripts)
        if (s != HB_SCRIPT_INVALID) {
            first = s;
            break;
        }
    // Stopping at the first valid entry is enough, since `last` never turns invalid again and gaps
    // exist only at the front.
    for (hb_script_t& s : scripts)
        if (s == HB_SCRIPT_INVALID)
            s = first;
        else
            break;

    // Chooses the face group only. Cyrillic or Greek go to the Latin faces, but the run keeps its
    // real script for HarfBuzz.
    auto scriptClass = [](hb_script_t s) {
        if (s == HB_SCRIPT_ARABIC) return Script::Arabic;
        if (s == HB_SCRIPT_DEVANAGARI) return Script::Devanagari;
        return Script::Latin;
    };
    // Runs of one level, one face and one script, in logical order.
    std::vector<Run> runs;
    for (int i = 0; i < n; ++i) {
        size_t k = static_cast<size_t>(i);
        uint16_t face = FaceFor(scriptClass(scripts[k]), weight, text[static_cast<size_t>(begin + i)]);
        int level = levels[k];
        uint32_t script = static_cast<uint32_t>(scripts[k]);
        // All three must match because a HarfBuzz call shapes with one font, one direction and one
        // script.
        if (!runs.empty() && runs.back().level == level && runs.back().face == face &&
            runs.back().script == script) {
            runs.back().end = begin + i + 1;
        } else {
            runs.push_back({begin + i, begin + i + 1, level, face, script});
        }
    }

    // Advance of every character in the paragraph's own shaping, for line breaking. A character that
    // starts no cluster (a mark, the second half of a ligature) can't take a break before it.
    std::vector<float> advance(static_cast<size_t>(n), 0.0f);
    std::vector<bool> clusterStart(static_cast<size_t>(n), false);
    // This first shaping only measures. The glyphs are discarded, and emitLine shapes each line
    // again with the line as its context.
    if (maxWidth > 0) {
        std::vector<ShapedGlyph> glyphs;
        for (const Run& r : runs) {
            glyphs.clear();
            ShapeRange(text, begin, end, r, pixelSize, glyphs);
            for (const ShapedGlyph& g : glyphs) {
                size_t c = g.cluster - static_cast<uint32_t>(begin);
                if (c >= advance.size()) continue;
                // Summed because a cluster can yield several glyphs, such as a letter and its
                // mark. The other characters of a cluster keep an advance of 0.
                advance[c] += g.advance;
                clusterStart[c] = true;
            }
        }
    }

    // Takes indexes into the whole text. Trailing spaces stay within endChar, so no character is
    // lost between lines, but they add neither glyphs nor width.
    auto emitLine = [&](int lineStart, int lineEnd) {
        ShapedLine line;
        line.firstChar = lineStart;
        line.endChar = lineEnd;
        line.rtl = rtl;
        int visibleEnd = lineEnd;
        while (visibleEnd > lineStart && IsSpace(text[static_cast<size_t>(visibleEnd - 1)])) --visibleEnd;
        // The runs cut to this line, then put in display order (rule L2: from the highest level down
        // to the lowest odd one, reverse every stretch of runs at that level or above).
        std::vector<Run> pieces;
        // 255 means no odd level was seen; the reordering loop then doesn't run and the pieces
        // stay in logical order.
        int maxLevel = 0, minOdd = 255;
        for (const Run& r : runs) {
            int s = std::max(r.start, lineStart), e = std::min(r.end, visibleEnd);
            if (s >= e) continue;
            pieces.push_back({s, e, r.level, r.face, r.script});
            maxLevel = std::max(maxLevel, r.level);
            if (r.level & 1) minOdd = std::min(minOdd, r.level);
        }
        // Pieces A B C D with levels 0 1 2 1: level 2 reverses C alone, level 1 reverses B C D,
        // giving A D C B. Whole pieces move here; the glyphs inside each are already in display
        // order.
        for (int lvl = maxLevel; lvl >= minOdd && lvl > 0; --lvl) {
            size_t i = 0;
            while (i < pieces.size()) {
                if (pieces[i].level < lvl) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < pieces.size() && pieces[j].level >= lvl) ++j;
                std::reverse(pieces.begin() + static_cast<long>(i), pieces.begin() + static_cast<long>(j));
                i = j;
            }
        }
        float pen = 0;
        std::vector<ShapedGlyph> glyphs;
        for (const Run& p : pieces) {
            glyphs.clear();
            // Context ends at the line: a word split over two lines shapes as two separate pieces.
            float w = ShapeRange(text, lineStart, visibleEnd, p, pixelSize, glyphs);
            for (ShapedGlyph& g : glyphs) {
                // ShapeRange starts every piece at 0, so the widths of the pieces to its left are
                // added.
                g.x += pen;
                line.glyphs.push_back(g);
            }
            pen += w;
        }
        line.width = pen;
        out.width = std::max(out.width, pen);
        out.lines.push_back(std::move(line));
    };

    if (maxWidth <= 0) {
        emitLine(begin, end);
        return;
    }
    // From here lineStart, lastBreak and i count from the paragraph's start, and `begin` is added
    // when a line is emitted.
    int lineStart = 0;
    int lastBreak = -1;  // where the next line would start after the last space
    float width = 0;
    for (int i = 0; i < n; ++i) {
        size_t k = static_cast<size_t>(i);
        bool space = IsSpace(chars[k]);
        // Spaces never force a break, so they may hang past the limit. Requiring i > lineStart
        // gives every line at least one character, even one wider than maxWidth, and keeps the
        // loop moving forward.
        if (!space && clusterStart[k] && i > lineStart && width + advance[k] > maxWidth) {
            // Breaks after the last space, or inside the word if the line has none. With maxWidth
            // 50 and 10 per character, "abc defg" overflows at 'e', and the next line starts at
            // 'd'.
            int brk = lastBreak > lineStart ? lastBreak : i;
            emitLine(begin + lineStart, begin + brk);
            lineStart = brk;
            lastBreak = -1;
            width = 0;
            // Characters between the break and i have moved to the new line, so their widths are
            // counted again; in that example, the 10 of 'd'.
            for (int j = lineStart; j < i; ++j) width += advance[static_cast<size_t>(j)];
        }
        width += advance[k];
        if (space) lastBreak = i + 1;
    }
    emitLine(begin + lineStart, end);
}

// The returned layout is shared with the cache and const. A caller's copy of the pointer stays
// valid after the entry is evicted.
std::shared_ptr<const TextLayout> TextShaper::Layout(std::string_view utf8, int pixelSize, FontWeight weight,
                                                     float maxWidth, float lineSpacing,
                                                     TextDirection direction) {
    // Clamped before the key is built, so out-of-range values share the entry of the limit they
    // are moved to.
    lineSpacing = std::clamp(lineSpacing, 0.1f, 10.0f);
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string key(utf8);
    key.push_back('\0');
    key += std::to_string(pixelSize);
    key.push_back(weight == FontWeight::Bold ? 'b' : 'r');
    // Widths are keyed in quarter pixels, so tiny changes reuse a layout: 100.1 and 100.2 both
    // give 400. Every parameter that affects the result must be part of the key, or a lookup could
    // return another setting's layout.
    key += std::to_string(maxWidth > 0 ? static_cast<int>(maxWidth * 4) : 0);
    key.push_back('/');
    key += std::to_string(static_cast<int>(lineSpacing * 100));
    key.push_back(static_cast<char>('0' + static_cast<int>(direction)));
    if (auto it = cache_.find(key); it != cache_.end()) {
        // Splicing moves the entry to the front without invalidating the iterator that cache_
        // holds.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->layout;
    }

    auto layout = std::make_shared<TextLayout>();
    ++layoutsShaped_;
    if (ok()) {
        // Line metrics come from the Latin face whatever the text's script, so lines of one size
        // and weight are equally high in every language.
        const Face& latin =
            faces_[static_cast<size_t>(std::max(0, faceIndex_[weight == FontWeight::Bold][0]))];
        hb_font_extents_t ext{};
        hb_font_get_h_extents(latin.hb, &ext);
        float scale = static_cast<float>(pixelSize) / latin.unitsPerEm;
        layout->ascender = static_cast<float>(ext.ascender) * scale;
        // HarfBuzz gives the descender as a negative number, stored here as a positive depth. With
        // ascender 800, descender -200, no gap and 1000 units per em, 20 pixels give 16 and 4, and
        // a spacing of 1.5 makes the line height 30.
        layout->descender = -static_cast<float>(ext.descender) * scale;
        layout->lineHeight =
            (layout->ascender + layout->descender + static_cast<float>(ext.line_gap) * scale) * lineSpacing;

        std::u32string decoded = DecodeUtf8(utf8);
        std::vector<uint32_t> text(decoded.begin(), decoded.end());
        int start = 0;
        // Runs one step past the last character so that the end closes a paragraph like a newline
        // does. Empty text gives one empty line, and "a\n" gives two lines.
        for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
            if (i == static_cast<int>(text.size()) || text[static_cast<size_t>(i)] == '\n') {
                int e = i;
                // Drops the carriage return of a CR LF pair, which would otherwise be shaped as a
                // character.
                if (e > start && text[static_cast<size_t>(e - 1)] == '\r') --e;
                LayoutParagraph(text, start, e, pixelSize, weight, maxWidth, direction, *layout);
                start = i + 1;
            }
        }
    }

    lru_.push_front({key, layout});
    cache_[key] = lru_.begin();
    // The back of the list is the least recently used entry. Its map entry is erased first, since
    // the key is read from the list node that pop_back destroys.
    if (cache_.size() > kCacheLimit) {
        cache_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return layout;
}

// Shapes the whole text as one run, with no bidi analysis, line breaking or cache. The first real
// script sets script and direction, and the first character alone decides the face.
std::vector<ShapedGlyph> TextShaper::ShapeSingleRun(std::string_view utf8, int pixelSize, FontWeight weight) {
    std::vector<ShapedGlyph> out;
    if (!ok()) return out;
    std::u32string decoded = DecodeUtf8(utf8);
    std::vector<uint32_t> text(decoded.begin(), decoded.end());
    if (text.empty()) return out;
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    hb_script_t script = HB_SCRIPT_LATIN;
    for (uint32_t c : text) {
        hb_script_t s = hb_unicode_script(ufuncs, c);
        if (IsRealScript(s)) {
            script = s;
            break;
        }
    }
    Script cls = script == HB_SCRIPT_ARABIC       ? Script::Arabic
                 : script == HB_SCRIPT_DEVANAGARI ? Script::Devanagari
                                                  : Script::Latin;
    // Level 1 makes ShapeRange shape right to left, 0 left to right.
    Run run{0, static_cast<int>(text.size()), script == HB_SCRIPT_ARABIC ? 1 : 0,
            FaceFor(cls, weight, text[0]), static_cast<uint32_t>(script)};
    ShapeRange(text, 0, static_cast<int>(text.size()), run, pixelSize, out);
    return out;
}

// An unknown face or a FreeType failure gives an empty bitmap. So does a glyph without ink, such
// as a space, though its left and top are still filled in.
GlyphBitmap TextShaper::Rasterize(uint16_t faceIndex, uint32_t glyph, int pixelSize) {
    GlyphBitmap bm;
    if (faceIndex >= faces_.size()) return bm;
    Face& face = faces_[faceIndex];
    // The pixel size is state of the FreeType face, so it is set only on a change, and remembered
    // only after FreeType accepted it.
    if (face.ftPixelSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(face.ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return bm;
        face.ftPixelSize = pixelSize;
    }
    // Light hinting keeps the horizontal shapes HarfBuzz measured and only snaps vertically.
    if (FT_Load_Glyph(face.ft, glyph, FT_LOAD_TARGET_LIGHT) != 0) return bm;
    if (FT_Render_Glyph(face.ft->glyph, FT_RENDER_MODE_NORMAL) != 0) return bm;
    const FT_GlyphSlot slot = face.ft->glyph;
    const FT_Bitmap& src = slot->bitmap;
    bm.width = static_cast<int>(src.width);
    bm.height = static_cast<int>(src.rows);
    // `left` runs from the pen position to the bitmap's left edge, `top` from the baseline up to
    // its first row.
    bm.left = slot->bitmap_left;
    bm.top = slot->bitmap_top;
    bm.pixels.resize(static_cast<size_t>(bm.width) * static_cast<size_t>(bm.height));
    for (int y = 0; y < bm.height; ++y) {
        // FreeType's rows may be padded, so they start `pitch` bytes apart. Copying row by row
        // leaves `pixels` packed at exactly `width` bytes per row.
        const unsigned char* row = src.buffer + static_cast<long>(y) * src.pitch;
        std::memcpy(bm.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bm.width), row,
                    static_cast<size_t>(bm.width));
    }
    return bm;
}

}  // namespace platform
