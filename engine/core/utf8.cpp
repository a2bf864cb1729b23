#include "engine/core/utf8.h"

// ICU's header-only UTF macros: U8_NEXT_OR_FFFD walks one code point and implements the standard's
// maximal-subpart rule for ill-formed input, which is exactly the behaviour documented in utf8.h.
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine {
namespace {

// Calls fn(codePoint, begin, end) for each code point (U+FFFD for an ill-formed subpart) with its
// byte range in `text`; stops early when fn returns false.
template <typename Fn>
void ForEachCodePoint(std::string_view text, Fn&& fn) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    // ICU indexes with int32_t; strings past 2 GiB are not player text, so they are read in full
    // only up to that.
    const int32_t length = text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        int32_t begin = i;
        UChar32 c;
        U8_NEXT_OR_FFFD(s, i, length, c);
        if (!fn(static_cast<char32_t>(c), begin, i)) return;
    }
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const int32_t length = text.size() > INT32_MAX ? INT32_MAX : static_cast<int32_t>(text.size());
    if (static_cast<size_t>(length) != text.size()) return false;
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(s, i, length, c);  // c < 0 for an ill-formed subpart; a real U+FFFD stays valid
        if (c < 0) return false;
    }
    return true;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    ForEachCodePoint(text, [&](char32_t c, int32_t, int32_t) {
        units += U16_LENGTH(c);
        return true;
    });
    return units;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t c, int32_t, int32_t) {
        out += c;
        return true;
    });
    return out;
}

std::string EncodeUtf8(char32_t codePoint) {
    uint8_t buf[U8_MAX_LENGTH];
    int32_t n = 0;
    UBool error = false;
    U8_APPEND(buf, n, U8_MAX_LENGTH, codePoint, error);
    if (error) {
        n = 0;
        U8_APPEND_UNSAFE(buf, n, 0xFFFD);
    }
    return std::string(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) out += EncodeUtf8(c);
    return out;
}

std::string TruncateUtf16(std::string_view text, int maxUnits) {
    if (maxUnits <= 0) return {};
    int units = 0;
    size_t keep = 0;
    ForEachCodePoint(text, [&](char32_t c, int32_t, int32_t end) {
        units += U16_LENGTH(c);
        if (units > maxUnits) return false;
        keep = static_cast<size_t>(end);
        return true;
    });
    return std::string(text.substr(0, keep));
}

}  // namespace engine
