/*
 * Decodes, checks, encodes and cuts UTF-8 text by code point. SequenceAt reads one well-formed
 * sequence at the front of a view, and DecodeUtf8, IsWellFormedUtf8 and CutToCharacters all walk
 * the text by it. Where it finds none, each of them treats that single byte as one character and
 * moves on by one byte. EncodeUtf8 goes the other way and writes U+FFFD for surrogates and values
 * past U+10FFFF.
 */
#include "core/utf8_text.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed UTF-8 sequence at the start of text and its
// code point; length 0 when the first byte does not start one.
std::size_t SequenceAt(std::string_view text, char32_t& codePoint)
{
    // The text must not be empty, since byte(0) reads the first byte unchecked; every caller tests
    // for emptiness first.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // C0 and C1 are left out because they could only start over-long two-byte forms. F5 to FF, and
    // continuation bytes 80 to BF, never start a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // For E2 82 AC the value goes 0x2, then 0x82, then 0x20AC, which is at least 0x800, so the
        // length is 3.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Over-long forms, surrogates and values beyond Unicode are not UTF-8.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    codePoint = value;
    return length;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, c);
        result.push_back(length == 0 ? kReplacement : c);
        // A bad byte advances by one byte only, so valid text after it is still read. For example,
        // E2 82 'A' decodes to U+FFFD, U+FFFD, 'A'.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return result;
}

bool IsWellFormedUtf8(std::string_view text)
{
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text, c);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string result;
    for (char32_t c : codePoints) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = kReplacement;
        if (c < 0x80) {
            result += static_cast<char>(c);
        } else if (c < 0x800) {
            result += static_cast<char>(0xC0 | (c >> 6));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            result += static_cast<char>(0xE0 | (c >> 12));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Here c is at most 0x10FFFF, so c >> 18 is at most 4 and the lead byte at most F4.
            result += static_cast<char>(0xF0 | (c >> 18));
            result += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            result += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            result += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return result;
}

std::string CutToCharacters(std::string_view text, std::size_t maxCharacters)
{
    std::size_t bytes = 0;
    // This stops at whichever comes first: the count or the end of text. A sequence never runs
    // past the end, so bytes never exceeds text.size(). A maxCharacters of 0 gives an empty
    // string.
    for (std::size_t count = 0; count < maxCharacters && bytes < text.size(); ++count) {
        char32_t c = 0;
        const std::size_t length = SequenceAt(text.substr(bytes), c);
        bytes += length == 0 ? 1 : length;
    }
    return std::string(text.substr(0, bytes));
}

bool IsUnicodeWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}
