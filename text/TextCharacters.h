#pragma once
// The characters of a line as the layout and the font check see them: decoded from UTF-8,
// control characters gone, and told apart by what they need from a face.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TextCharacters {

inline constexpr uint32_t kReplacement = 0xFFFD;  // stands for bytes that are no UTF-8
// The characters of one line that are laid out; the rest of a longer line is left out, so
// that the shaper's and the bidirectional algorithm's (int) indices cannot overflow.
inline constexpr size_t kMaxLineCharacters = size_t(1) << 24;

// The code points of UTF-8 text. Bytes that do not decode (a stray byte, an overlong form,
// an encoded surrogate, a value past U+10FFFF) become U+FFFD, one for each longest start
// of a sequence that went wrong. Control characters (general category Cc) are dropped, except that a tab
// becomes a space so the gap it made stays.
std::vector<uint32_t> Decode(std::string_view utf8);

// One line of text as it is laid out: Decode, cut to kMaxLineCharacters.
std::vector<uint32_t> DecodeLine(std::string_view utf8);

// The UTF-8 form of a code point (which must be a scalar value).
std::string Encode(uint32_t c);

// A blank takes room but needs no glyph: a space separator (the Ogham space mark excepted,
// it has a visible form), or a line or paragraph separator.
bool IsBlank(uint32_t c);
// A combining mark (Mn, Mc, Me): it belongs with the character before it.
bool IsMark(uint32_t c);
// Default-ignorable characters draw nothing by themselves (joiners, variation selectors,
// bidirectional controls, the soft hyphen): the shaper uses and then hides them.
bool IsDefaultIgnorable(uint32_t c);

}  // namespace TextCharacters
