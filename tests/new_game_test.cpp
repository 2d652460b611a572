// New game: the dialog's answer, the reset, the first tournament, the name rule.

#include "season/new_game.h"

#include "persistence/savegame.h"
#include "season/tournament.h"
#include "support/career_fixture.h"
#include "world/mage_names.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Concatenates text times over; a count of zero or less gives an empty string. The rows below use
// it to build names just past the 59-character limit.
std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Each row pairs typed text with what TakeTypedName keeps. Each white-space character becomes one
// blank, including non-breaking and ideographic spaces, so CR LF gives two blanks. The limit
// counts characters, not bytes: 70 two-byte letters keep 59 of them (118 bytes). With 58 letters,
// a four-byte character and z, the four-byte character is kept whole as the 59th and z is dropped.
TEST(TakeTypedName, WhiteSpaceBecomesBlanksAndTheNameIsCutAt59Characters)
{
    const std::pair<std::string, std::string> rows[] = {
        {"Ann Example", "Ann Example"},
        {" leading blank", " leading blank"},
        {"Ann\tExample", "Ann Example"},
        {"two\r\nlines", "two  lines"},
        {"no\u00A0break\u3000space", "no break space"},
        {"", ""},
        {Repeat("x", 60), Repeat("x", 59)},
        {Repeat("\u00E9", 70), Repeat("\u00E9", 59)},          // counted in characters, not bytes
        {Repeat("x", 58) + "\U0001F409z", Repeat("x", 58) + "\U0001F409"},  // never half a character
        {"bad\xFFtail", "bad\uFFFDtail"},  // not UTF-8: one replacement character
    };
    for (const auto& [typed, taken] : rows)
        EXPECT_EQ(TakeTypedName(typed), taken) << typed;
}

// Every test starts from a fresh host and the career NewCareer builds for it with the argument 99.
struct NewGameTest : ::testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, 99);
};

TEST_F(NewGameTest, CancelChangesNothing)
{
    g->CurrentScreen = scRanking;
    host.Caption = "before";
    // The whole savegame text, the screen, the caption and the repaint count are taken first, so a
    // cancel that touched any written value shows as a difference.
    const std::string before = WriteSavegame(*g);
    const int repaints = host.Repaints;
    New1Click(*g, host);  // nothing queued: the dialog is cancelled
    EXPECT_EQ(WriteSavegame(*g), before);
    EXPECT_EQ(g->CurrentScreen, scRanking);
    EXPECT_EQ(host.Caption, "before");
    EXPECT_EQ(host.Repaints, repaints);
}

// The fields are first set away from their starting values, so each one the new game resets can be
// seen to change.
TEST_F(NewGameTest, ANewCareerReplacesTheOneInProgress)
{
    // A career some seasons in, on another screen, with a file of its own.
    g->YearsCompleted = 6;
    g->CurrentTournament = 17;
    g->CareerPoints = 2345;
    g->CurrentScreen = scMageInfo;
    g->CursorState = 3;
    g->RankingPage = 3;
    g->TournamentPage = 2;
    g->InfoPosition = 77;
    g->SaveFileName = "old-career.sav";

    // The typed name holds a tab, which TakeTypedName turns into a blank; the second value asks
    // for hard mode.
    host.NewGameAnswers.push_back(NewGameChoice{"Bo\tNew", true});
    New1Click(*g, host);

    EXPECT_TRUE(g->HardMode);
    EXPECT_EQ(g->Player().Name, "Bo New");
    EXPECT_EQ(g->CurrentScreen, scTown);
    EXPECT_EQ(g->CursorState, 0);
    EXPECT_EQ(g->RankingPage, 1);
    EXPECT_EQ(g->TournamentPage, 1);
    EXPECT_EQ(g->InfoPosition, 0);
    EXPECT_EQ(g->CurrentTournament, 0);
    EXPECT_EQ(g->YearsCompleted, 0);
    EXPECT_EQ(g->CareerPoints, 0);
    EXPECT_EQ(g->SaveFileName, "") << "the first Save of the new career asks for a name";
    EXPECT_EQ(host.Caption, "Zandrel Championships - Bo New, 1st year");
    EXPECT_GT(host.Repaints, 0);

    // The first tournament is open, none of its matches played; the
    // player's mage starts from nothing.
    EXPECT_EQ(g->CurrentMatch, -1);
    // A CurrentMatch of -1 together with a round counter of 8 is the state before the tournament's
    // first match.
    EXPECT_EQ(g->RoundCounter, 8);
    EXPECT_EQ(g->Player().Level, 1);
    EXPECT_EQ(g->Player().RankingTotal, 0);
    // The player's index appears in exactly one draw slot. The ranking order runs from the highest
    // RankingTotal down, and the loop checks each adjacent pair.
    EXPECT_EQ(std::count(g->DrawSlots.begin(), g->DrawSlots.end(), kPlayer), 1);
    for (int p = 0; p + 1 < kMageCount; ++p)
        EXPECT_GE(g->Roster[g->RankingOrder[p]].RankingTotal, g->Roster[g->RankingOrder[p + 1]].RankingTotal);
}

TEST_F(NewGameTest, AnEmptyNameKeepsTheFirstNameOfTheList)
{
    // An empty typed name leaves the player with the first entry of kMageNames; false here gives
    // normal mode.
    host.NewGameAnswers.push_back(NewGameChoice{"", false});
    New1Click(*g, host);
    EXPECT_FALSE(g->HardMode);
    EXPECT_EQ(g->Player().Name, kMageNames[0]);
    EXPECT_EQ(host.Caption, std::string("Zandrel Championships - ") + kMageNames[0] + ", 1st year");
}

}  // namespace
