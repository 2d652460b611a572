// The UTF-8 helpers: which byte sequences are well-formed text, and that the
// check agrees with the decoder, which turns every stray byte into U+FFFD.

#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Each case checks that the validator and the decoder agree: a sequence is rejected exactly when
// decoding it yields a replacement character.
TEST(Utf8Text, WellFormedSequencesAndTheFaultsAroundThem)
{
    const struct {
        const char* Name;
        std::string Bytes;
        bool WellFormed;
    } cases[] = {
        {"empty", "", true},
        {"ASCII", "Ann Example", true},
        {"two bytes", "J\xC3\xBCrgen", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes, the last code point", "\xF4\x8F\xBF\xBF", true},
        {"a second byte that does not continue", "\xC3\x28", false},
        {"cut off at the end", "Ann \xE2\x82", false},
        {"a lone continuation byte", "\x80", false},
        {"an over-long slash", "\xC0\xAF", false},
        {"an over-long three-byte form", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"a lead byte no sequence starts with", "\xF8\x88\x80\x80\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsWellFormedUtf8(c.Bytes), c.WellFormed) << c.Name;
        const std::u32string decoded = DecodeUtf8(c.Bytes);
        // Finding U+FFFD marks stray bytes only because no well-formed case encodes U+FFFD itself.
        const bool replaced = std::find(decoded.begin(), decoded.end(), U'\uFFFD') != decoded.end();
        EXPECT_EQ(replaced, !c.WellFormed) << c.Name;
    }
}

}  // namespace
