// UTF-8 validation, UTF-16 lengths and character-safe truncation of player text.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Hex(std::string_view s) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

TEST(Utf8, ValidityLengthAndDecodingOfWellAndIllFormedText) {
    struct Case {
        std::string bytes;
        bool valid;
        int utf16;
        std::u32string decoded;
    };
    const char32_t R = 0xFFFD;
    const Case cases[] = {
        {"", true, 0, U""},
        {"Haulier", true, 7, U"Haulier"},
        {"\xC4\x9F\xC3\xBC\xC5\x9F\xC4\xB0", true, 4, U"\u011F\u00FC\u015F\u0130"},  // ğüşİ
        {"\xE2\x82\xAC", true, 1, U"\u20AC"},                                        // €
        {"\xF0\x9F\x98\x80", true, 2, U"\U0001F600"},                                // astral: two units
        {"a\xF0\x9F\x9A\x9A"
         "b",
         true, 4, U"a\U0001F69Ab"},
        {"\xF4\x8F\xBF\xBF", true, 2, U"\U0010FFFF"},
        {"\xEF\xBF\xBD", true, 1, {R}},  // a real U+FFFD is valid text
        {std::string("a\0b", 3), true, 3, std::u32string(U"a\0b", 3)},
        // Overlong forms: each byte that can't start or continue a valid sequence is its own U+FFFD.
        {"\xC0\xAF", false, 2, {R, R}},
        {"\xE0\x80\xAF", false, 3, {R, R, R}},
        {"\xF0\x80\x80\xAF", false, 4, {R, R, R, R}},
        // Surrogates and code points past U+10FFFF.
        {"\xED\xA0\x80", false, 3, {R, R, R}},
        {"\xF4\x90\x80\x80", false, 4, {R, R, R, R}},
        {"\xF5\x80\x80\x80", false, 4, {R, R, R, R}},
        // Truncated sequences: the cut prefix is one maximal subpart.
        {"\xE2\x82", false, 1, {R}},
        {"a\xF0\x9F\x98", false, 2, {U'a', R}},
        {"\xF0\x9F\x98"
         "a",
         false,
         2,
         {R, U'a'}},
        // Stray continuation bytes.
        {"\x80", false, 1, {R}},
        {"a\xBF\xBFz", false, 4, {U'a', R, R, U'z'}},
        {"\xFF", false, 1, {R}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(Utf16Length(c.bytes), c.utf16);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.decoded);
        if (c.valid) {
            EXPECT_EQ(EncodeUtf8(c.decoded), c.bytes);
        }
    }
}

// Every scalar value encodes to valid UTF-8 that decodes back to itself with the right UTF-16 length;
// surrogates and values past U+10FFFF encode as U+FFFD.
TEST(Utf8, EveryCodePointRoundTrips) {
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF && failures < 5; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::string s = EncodeUtf8(c);
        size_t expectedBytes = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        bool ok = s.size() == expectedBytes && IsValidUtf8(s) && Utf16Length(s) == (c > 0xFFFF ? 2 : 1) &&
                  DecodeUtf8(s) == std::u32string(1, c);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(char32_t{0xDFFF}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(char32_t{0xFFFFFFFF}), "\xEF\xBF\xBD");
}

TEST(Utf8, TruncateNeverSplitsACharacter) {
    struct Case {
        std::string text;
        int maxUnits;
        std::string expected;
    };
    const std::string smile = "\xF0\x9F\x98\x80";  // two units
    const Case cases[] = {
        {"Haulier", 4, "Haul"},
        {"Haulier", 7, "Haulier"},
        {"Haulier", 100, "Haulier"},
        {"Haulier", 0, ""},
        {"Haulier", -3, ""},
        {"a" + smile, 2, "a"},
        {"a" + smile, 3, "a" + smile},
        {smile, 1, ""},
        {smile + smile, 3, smile},
        {"\xC4\x9F\xC3\xBC", 1, "\xC4\x9F"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
        // An ill-formed subpart counts one unit and is kept or dropped whole.
        {"a\xE2\x82"
         "b",
         2, "a\xE2\x82"},
        {"a\xE2\x82"
         "b",
         1, "a"},
        {"", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.text) + "/ " + std::to_string(c.maxUnits));
        std::string cut = TruncateUtf16(c.text, c.maxUnits);
        EXPECT_EQ(cut, c.expected);
        EXPECT_LE(Utf16Length(cut), std::max(c.maxUnits, 0));
        if (IsValidUtf8(c.text)) {
            EXPECT_TRUE(IsValidUtf8(cut));
        }
    }
}

}  // namespace
}  // namespace engine
