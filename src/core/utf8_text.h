#pragma once
// The few things the game does with UTF-8 text itself: names are counted and
// cut in characters (Unicode code points), never in bytes.

#include <cstddef>
#include <string>
#include <string_view>

// The code points of text; a byte that does not belong to a well-formed
// UTF-8 sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Whether every byte of text belongs to a well-formed UTF-8 sequence.
bool IsWellFormedUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
// Whether every byte of text belongs to a well-formed UTF-8 sequence.
bool IsWellFormedUtf8(std::string_view text);
// The first maxCharacters characters of text, never cutting a character in
// two. Bytes that are not well-formed UTF-8 count one character each and are
// kept as they are.
std::string CutToCharacters(std::string_view text, std::size_t maxCharacters);
// White space in Unicode's sense: the ASCII controls tab to carriage return,
// the blank, the next-line control and the space separators (no-break space,
// the typographic spaces, line and paragraph separators, ideographic space).
bool IsUnicodeWhiteSpace(char32_t c);
