// The text shaper against the Noto fonts: Arabic joins and runs right to left, Devanagari forms
// conjuncts and reorders its vowel signs, mixed lines keep each script's order, and lines wrap.
#include "platform/window/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/glyph_atlas.h"

namespace platform {
namespace {

class NotoShaper : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shaper_ = new TextShaper(HAULIER_FONT_DIR); }
    static void TearDownTestSuite() {
        delete shaper_;
        shaper_ = nullptr;
    }
    void SetUp() override {
        if (!shaper_->ok()) GTEST_SKIP() << "Noto fonts not installed in " HAULIER_FONT_DIR;
    }
    static TextShaper* shaper_;
};
TextShaper* NotoShaper::shaper_ = nullptr;

std::vector<uint32_t> Ids(const std::vector<ShapedGlyph>& glyphs) {
    std::vector<uint32_t> ids;
    for (const ShapedGlyph& g : glyphs) ids.push_back(g.glyph);
    return ids;
}

uint32_t IsolatedGlyph(TextShaper& shaper, const char* letter) {
    auto g = shaper.ShapeSingleRun(letter, 32);
    return g.size() == 1 ? g[0].glyph : 0;
}

TEST_F(NotoShaper, ArabicLettersJoinAndRunRightToLeft) {
    // beh, yeh, teh: initial, medial and final forms, none of them the isolated glyph.
    const char* word = "\u0628\u064A\u062A";
    auto joined = shaper_->ShapeSingleRun(word, 32);
    ASSERT_EQ(joined.size(), 3u);
    const char* letters[] = {"\u0628", "\u064A", "\u062A"};
    for (const ShapedGlyph& g : joined) {
        ASSERT_LT(g.cluster, 3u);
        uint32_t isolated = IsolatedGlyph(*shaper_, letters[g.cluster]);
        EXPECT_NE(isolated, 0u);
        EXPECT_NE(g.glyph, isolated) << "letter " << g.cluster << " kept its isolated form";
        EXPECT_EQ(shaper_->faceName(g.face), "NotoSansArabic-Regular.ttf");
    }
    // Through the full layout the first letter (logical index 0) is the rightmost glyph.
    auto layout = shaper_->Layout(word, 32);
    ASSERT_EQ(layout->lines.size(), 1u);
    const auto& glyphs = layout->lines[0].glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_TRUE(layout->lines[0].rtl);
    EXPECT_EQ(glyphs.back().cluster, 0u);
    EXPECT_EQ(glyphs.front().cluster, 2u);
    EXPECT_EQ(Ids(glyphs), Ids(joined));
}

TEST_F(NotoShaper, DevanagariConjunctsAndVowelSigns) {
    // ka + virama + ssa is one conjunct glyph in Noto Sans Devanagari, not ka, virama, ssa.
    auto ksha = shaper_->ShapeSingleRun("\u0915\u094D\u0937", 32);
    ASSERT_EQ(ksha.size(), 1u);
    EXPECT_NE(ksha[0].glyph, IsolatedGlyph(*shaper_, "\u0915"));
    EXPECT_NE(ksha[0].glyph, IsolatedGlyph(*shaper_, "\u0937"));
    EXPECT_EQ(shaper_->faceName(ksha[0].face), "NotoSansDevanagari-Regular.ttf");

    // "Hindi": six code points, five glyphs (na + virama becomes a half form before da), and the short i sign
    // is drawn before the consonant it follows in memory.
    auto hindi = shaper_->Layout("\u0939\u093F\u0928\u094D\u0926\u0940", 32);
    ASSERT_EQ(hindi->lines.size(), 1u);
    const auto& g = hindi->lines[0].glyphs;
    ASSERT_EQ(g.size(), 5u);
    EXPECT_EQ(g[1].glyph, IsolatedGlyph(*shaper_, "\u0939"));  // ha, after its i sign
    EXPECT_LT(g[0].x, g[1].x);
    EXPECT_FALSE(hindi->lines[0].rtl);
}

TEST_F(NotoShaper, EveryLanguageFindsItsGlyphs) {
    // No .notdef (glyph 0) in any of the game's four languages, and each script lands in its face.
    struct Case {
        const char* text;
        const char* face;
    };
    const Case cases[] = {
        {"\u0130stanbul \u015Fo\u00F6r \u011F\u0131", "NotoSans-Regular.ttf"},
        {"Deliver the cargo", "NotoSans-Regular.ttf"},
        {"\u0627\u0644\u0634\u062D\u0646", "NotoSansArabic-Regular.ttf"},
        {"\u0921\u094D\u0930\u093E\u0907\u0935\u0930", "NotoSansDevanagari-Regular.ttf"},
    };
    for (const Case& c : cases) {
        auto layout = shaper_->Layout(c.text, 24);
        ASSERT_EQ(layout->lines.size(), 1u) << c.text;
        EXPECT_GT(layout->width, 0.0f) << c.text;
        for (const ShapedGlyph& g : layout->lines[0].glyphs) {
            EXPECT_NE(g.glyph, 0u) << c.text;
            EXPECT_EQ(shaper_->faceName(g.face), c.face) << c.text;
        }
    }
}

TEST_F(NotoShaper, MixedDirectionsKeepEachScriptsOrder) {
    // An English sentence holding an Arabic word: the Arabic letters run right to left inside a
    // left-to-right line, and the English words stay on their own sides.
    auto layout = shaper_->Layout("go \u0628\u064A\u062A now", 24);
    ASSERT_EQ(layout->lines.size(), 1u);
    const auto& g = layout->lines[0].glyphs;
    EXPECT_FALSE(layout->lines[0].rtl);
    ASSERT_GE(g.size(), 9u);
    EXPECT_EQ(g.front().cluster, 0u);  // 'g' leftmost
    std::vector<uint32_t> arabicOrder;
    for (const ShapedGlyph& s : g)
        if (s.cluster >= 3 && s.cluster <= 5) arabicOrder.push_back(s.cluster);
    EXPECT_EQ(arabicOrder, (std::vector<uint32_t>{5, 4, 3}));
    EXPECT_EQ(g.back().cluster, 9u);  // 'w' rightmost

    // And the reverse: an Arabic paragraph is right to left as a whole, its Latin word left to right.
    auto rtl = shaper_->Layout("\u0628\u064A\u062A OK", 24);
    ASSERT_EQ(rtl->lines.size(), 1u);
    EXPECT_TRUE(rtl->lines[0].rtl);
    const auto& r = rtl->lines[0].glyphs;
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].cluster, 4u);  // 'O' is leftmost, then 'K', then the space, then the word
    EXPECT_EQ(r[1].cluster, 5u);
    EXPECT_EQ(r.back().cluster, 0u);
}

TEST_F(NotoShaper, ForcedDirectionAndLineSpacing) {
    // "OK" then an Arabic word: on its own the paragraph is left to right (its first strong letter
    // is Latin); forced right to left, the Arabic word comes first from the right, so leftmost.
    const char* text = "OK \u0628\u064A\u062A";
    auto natural = shaper_->Layout(text, 24);
    auto forced = shaper_->Layout(text, 24, FontWeight::Regular, 0, 1, TextDirection::RightToLeft);
    ASSERT_EQ(natural->lines.size(), 1u);
    ASSERT_EQ(forced->lines.size(), 1u);
    EXPECT_FALSE(natural->lines[0].rtl);
    EXPECT_TRUE(forced->lines[0].rtl);
    EXPECT_EQ(natural->lines[0].glyphs.front().cluster, 0u);
    EXPECT_EQ(forced->lines[0].glyphs.back().cluster, 1u);  // 'K' is now at the right end

    auto spaced = shaper_->Layout("a\nb", 20, FontWeight::Regular, 0, 1.5f);
    auto plain = shaper_->Layout("a\nb", 20);
    EXPECT_FLOAT_EQ(spaced->lineHeight, plain->lineHeight * 1.5f);
}

TEST_F(NotoShaper, LinesWrapAtWordsAndBreakOnNewlines) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    auto one = shaper_->Layout(text, 20);
    ASSERT_EQ(one->lines.size(), 1u);
    float full = one->width;

    float maxWidth = full / 2.5f;
    auto wrapped = shaper_->Layout(text, 20, FontWeight::Regular, maxWidth);
    ASSERT_GE(wrapped->lines.size(), 3u);
    std::u32string chars = DecodeUtf8(text);
    for (const ShapedLine& line : wrapped->lines) {
        EXPECT_LE(line.width, maxWidth + 0.01f);
        EXPECT_GT(line.width, 0.0f);
        // Lines start at words: never just after a letter.
        if (line.firstChar > 0) {
            EXPECT_EQ(chars[static_cast<size_t>(line.firstChar - 1)], U' ');
        }
    }
    EXPECT_EQ(wrapped->lines.back().endChar, static_cast<int>(chars.size()));
    EXPECT_FLOAT_EQ(wrapped->height(), wrapped->lineHeight * static_cast<float>(wrapped->lines.size()));

    // A word wider than the line is broken between letters rather than overflowing.
    auto longWord = shaper_->Layout("Supercalifragilistic", 20, FontWeight::Regular, 40);
    EXPECT_GT(longWord->lines.size(), 2u);
    for (const ShapedLine& line : longWord->lines) EXPECT_FALSE(line.glyphs.empty());

    auto newlines = shaper_->Layout("one\ntwo\r\n\nthree", 20);
    ASSERT_EQ(newlines->lines.size(), 4u);
    EXPECT_TRUE(newlines->lines[2].glyphs.empty());
}

TEST_F(NotoShaper, LayoutsAreCachedPerStringSizeAndWeight) {
    uint64_t before = shaper_->layoutsShaped();
    auto a = shaper_->Layout("Cached label", 18);
    auto b = shaper_->Layout("Cached label", 18);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(shaper_->layoutsShaped(), before + 1);
    auto bigger = shaper_->Layout("Cached label", 24);
    auto bold = shaper_->Layout("Cached label", 18, FontWeight::Bold);
    EXPECT_NE(bigger.get(), a.get());
    EXPECT_NE(bold.get(), a.get());
    EXPECT_GT(bigger->width, a->width);
    EXPECT_EQ(shaper_->layoutsShaped(), before + 3);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {
        {"a\xC3\xA7", U"a\u00E7"},                  // well-formed two-byte
        {"\xE0\xA4\x95", U"\u0915"},                // three-byte
        {"\xF0\x9F\x9A\x9A", U"\U0001F69A"},        // four-byte
        {"a\xFFz", U"a\uFFFDz"},                    // a byte that starts nothing
        {"a\xC3", U"a\uFFFD"},                      // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong '/'
        {"\xED\xA0\x80x", U"\uFFFD\uFFFD\uFFFDx"},  // a surrogate
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
    std::string back;
    for (char32_t cp : DecodeUtf8("\u015Fo\u00F6r \u0915\U0001F69A")) AppendUtf8(back, cp);
    EXPECT_EQ(back, "\u015Fo\u00F6r \u0915\U0001F69A");
}

TEST_F(NotoShaper, AtlasKeepsGlyphsAcrossGrowth) {
    GlyphAtlas atlas;
    auto layout = shaper_->Layout("Haulier \u0628\u064A\u062A \u0915\u094D\u0937", 48);
    std::vector<GlyphAtlas::Entry> first;
    for (const ShapedGlyph& g : layout->lines[0].glyphs)
        first.push_back(atlas.Get(*shaper_, g.face, g.glyph, 48));
    EXPECT_GT(atlas.dirtyBottom(), atlas.dirtyTop());
    // Fill the atlas with large glyphs until it has to grow.
    uint64_t generation = atlas.generation();
    for (uint32_t gid = 1; atlas.generation() == generation && gid < 3000; ++gid)
        atlas.Get(*shaper_, 0, gid, 200);
    ASSERT_GT(atlas.size(), GlyphAtlas::kInitialSize);
    size_t i = 0;
    for (const ShapedGlyph& g : layout->lines[0].glyphs) {
        GlyphAtlas::Entry again = atlas.Get(*shaper_, g.face, g.glyph, 48);
        EXPECT_EQ(again.x, first[i].x);
        EXPECT_EQ(again.y, first[i].y);
        // The coverage is still where the entry says it is.
        if (again.width > 0) {
            int sum = 0;
            for (int y = 0; y < again.height; ++y)
                for (int x = 0; x < again.width; ++x)
                    sum +=
                        atlas.pixels()[static_cast<size_t>(again.y + y) * static_cast<size_t>(atlas.size()) +
                                       static_cast<size_t>(again.x + x)];
            EXPECT_GT(sum, 0);
        }
        ++i;
    }
}

}  // namespace
}  // namespace platform
