// Filling the placeholders of the game's texts, and the English words for a
// count, which the translations must leave byte for byte as they were.

#include "core/ordinal_text.h"
#include "core/text_args.h"
#include "core/translatable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextArgs, PlaceholdersAreFilledOnceInAnyOrder)
{
    const struct {
        const char* Text;
        std::initializer_list<std::string_view> Args;
        const char* Filled;
    } cases[] = {
        {"%1 defends with %2.", {"Ann", "Fireproof (1 MP)"}, "Ann defends with Fireproof (1 MP)."},
        {"%2 : %1", {"a", "b"}, "b : a"},
        // A name the player typed keeps its own placeholders and percent signs.
        {"You against %1, %2", {"%2 100%", "x"}, "You against %2 100%, x"},
        // A placeholder without its argument, and a lone %, stay as written.
        {"Works: %1 % (%3)", {"50"}, "Works: 50 % (%3)"},
        {"%1%2", {"7", "th"}, "7th"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillArgs(c.Text, c.Args), c.Filled) << c.Text;
}

TEST(TextArgs, EnglishChoosesTheWordForTheCount)
{
    const struct {
        const char* Source;
        int N;
        const char* Text;
    } cases[] = {
        {"%n title(s)", 1, "1 title"},
        {"%n title(s)", 0, "0 titles"},
        {"%n match(es)", 2, "2 matches"},
        // Brackets of the sentence stay; a text without a bracketed ending
        // keeps its words for every count.
        {"Season (%n knock-out(s))", 1, "Season (1 knock-out)"},
        {"You leave the tournament with %n tournament points.", 1,
         "You leave the tournament with 1 tournament points."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishCountText(c.Source, c.N), c.Text) << c.Source << " " << c.N;
        EXPECT_EQ(EnglishTexts().TextN(Translatable("Test", c.Source), c.N), c.Text);
    }
}

TEST(TextArgs, OrdinalsKeepEachRuleOfTheEnglish)
{
    EXPECT_EQ(OrdinalText(1, TOrdinalEnding::St, TOrdinalKind::Place, EnglishTexts()), "1st");
    EXPECT_EQ(OrdinalText(21, TOrdinalEnding::Th, TOrdinalKind::Year, EnglishTexts()), "21th");
    for (const auto& [n, ending] : {std::pair{11, "11th"}, std::pair{22, "22nd"}, std::pair{103, "103rd"},
                                     std::pair{112, "112th"}, std::pair{121, "121st"}})
        EXPECT_EQ(OrdinalText(n, EnglishEnding(n), TOrdinalKind::Place, EnglishTexts()), ending);
}

}  // namespace
