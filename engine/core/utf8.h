#pragma once
// UTF-8 helpers for player text. All game strings are UTF-8; the rules the game enforces on names and
// plates count UTF-16 code units (a character outside the Basic Multilingual Plane, such as most
// emoji, counts two), and the input fields' character limits are in the same units.
//
// Ill-formed input (overlong forms, surrogates, code points past U+10FFFF, stray or missing
// continuation bytes) never crashes anything here. Each maximal ill-formed subpart (the longest
// prefix of a sequence that could still have become valid, or one byte when none could) stands for a
// single U+FFFD REPLACEMENT CHARACTER, as the Unicode standard recommends: it decodes to U+FFFD,
// counts one UTF-16 unit, and TruncateUtf16 keeps or drops its bytes whole.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True when `text` is well-formed UTF-8 (the empty string is).
bool IsValidUtf8(std::string_view text);

// The number of UTF-16 code units `text` would take, with ill-formed subparts counted as U+FFFD (1).
int Utf16Length(std::string_view text);

// The code points of `text`, with ill-formed subparts as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// The UTF-8 form of one code point; a surrogate or a value past U+10FFFF gives U+FFFD's bytes.
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// The longest prefix of `text` that fits in `maxUnits` UTF-16 units, cut only between characters (a
// character needing two units is dropped whole when only one is left). maxUnits <= 0 gives "".
// Ill-formed bytes are kept as they are, so a valid input gives a valid output.
std::string TruncateUtf16(std::string_view text, int maxUnits);

}  // namespace engine
