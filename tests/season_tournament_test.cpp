// Tournament entry, the draw, its rounds and the computer mages' purchases.

#include "season/tournament.h"

#include "support/career_fixture.h"
#include "world/calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Calendar places of one tournament of each class in the season.
constexpr int kClassA = 0, kClassD = 1, kClassC = 2, kClassB = 3;

// The live draw is two slots per match for matches 0 to LastMatchIndex: 128 slots when
// LastMatchIndex is 63, and 64 after one round advance to 31.
std::vector<int> Draw(const TGameState& g)
{
    return {g.DrawSlots.begin(), g.DrawSlots.begin() + 2 * (g.LastMatchIndex + 1)};
}

bool InDraw(const TGameState& g, int mage)
{
    const auto draw = Draw(g);
    return std::find(draw.begin(), draw.end(), mage) != draw.end();
}

// What every draw must be: a full field of distinct entered mages, the
// player's mage first in its pair.
void ExpectSoundDraw(const TGameState& g)
{
    const int tournamentClass = CalendarEntry(g.CurrentTournament).Class;
    const auto draw = Draw(g);
    // A freshly entered tournament must fill its whole field, 32 to 128 mages by class.
    ASSERT_EQ(static_cast<int>(draw.size()), FieldSize(tournamentClass));
    // Entry sets the round counter to the class's starting value, which then counts down to 2 at
    // the final.
    EXPECT_EQ(g.RoundCounter, EntryRoundCounter(tournamentClass));
    EXPECT_EQ(std::set<int>(draw.begin(), draw.end()).size(), draw.size()) << "a mage drawn twice";
    for (std::size_t i = 0; i < draw.size(); ++i) {
        ASSERT_GE(draw[i], 0);
        ASSERT_LT(draw[i], kMageCount);
        EXPECT_EQ(g.Roster[draw[i]].Entered, 1);
        // Odd slots hold the second mage of a pair; the player's mage must never sit there.
        if (i % 2 == 1) {
            EXPECT_NE(draw[i], kPlayer) << "the player's mage second in its pair";
        }
    }
    // Entry resets every mage's tournament points, not only those drawn.
    for (const TMageRecord& mage : g.Roster)
        EXPECT_EQ(mage.TournamentPoints, 0);
}

// Every test gets a fresh career from seed 4711, which has already been entered into the opening
// class A tournament.
struct TournamentTest : ::testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, 4711);

    void Enter(int calendarPlace)
    {
        g->CurrentTournament = calendarPlace;
        // Messages are cleared before each entry so that a test counts only what that entry asked
        // or said.
        host.Messages.clear();
        EnterTournament(*g, host);
    }
    // LP and MP at the smallest values that are at least tenths / 10 of the maxima.
    void SetFitness(int mage, int tenths)
    {
        TMageRecord& m = g->Roster[mage];
        // The + 9 rounds up: with MaxLP 95 and tenths 7, (665 + 9) / 10 = 67, the first whole
        // value not below 66.5.
        m.LP = (m.MaxLP * tenths + 9) / 10;
        m.MP = (m.MaxMP * tenths + 9) / 10;
    }
};

// The starting counter is log2 of the field plus 1, so it reaches 2, the final, with two mages
// left: 128 gives 8 and 32 gives 6.
TEST(TournamentRules, FieldSizeAndRoundsByClass)
{
    struct Row {
        int Class, Field, Rounds;
    };
    for (const Row row : {Row{1, 128, 8}, Row{2, 128, 8}, Row{3, 64, 7}, Row{4, 32, 6}}) {
        EXPECT_EQ(FieldSize(row.Class), row.Field) << "class " << row.Class;
        EXPECT_EQ(EntryRoundCounter(row.Class), row.Rounds) << "class " << row.Class;
    }
}

// Sorting the draw and comparing it with 0 up to kMageCount - 1 shows that every mage is in it
// exactly once.
TEST_F(TournamentTest, NewGameOpensTheFirstTournamentWithEveryMage)
{
    // New Game entered the class A opening tournament: no question.
    EXPECT_TRUE(host.Messages.empty());
    ExpectSoundDraw(*g);
    auto draw = Draw(*g);
    std::sort(draw.begin(), draw.end());
    for (int m = 0; m < kMageCount; ++m)
        EXPECT_EQ(draw[m], m);
}

TEST_F(TournamentTest, ClassesAAndBNeverAsk)
{
    for (const int place : {kClassA, kClassB}) {
        // LP 1 would be far below any fitness level, yet the player is still drawn in classes A
        // and B.
        g->Player().LP = 1;  // the player's fitness is never tested
        Enter(place);
        EXPECT_TRUE(host.Messages.empty()) << "place " << place;
        ExpectSoundDraw(*g);
        EXPECT_TRUE(InDraw(*g, kPlayer));
    }
}

// The expected draw replays the entry on a copy of the generator taken before it.
TEST_F(TournamentTest, TheDrawIsTheRankingShuffledByOneThousandAndOneExchanges)
{
    Random expectedRng = g->Rng;
    Enter(kClassA);

    std::vector<int> expected(g->RankingOrder.begin(), g->RankingOrder.end());
    for (int i = 0; i < 1001; ++i) {
        const int r1 = expectedRng.Draw();
        const int r2 = expectedRng.Draw();
        // There are 1001 exchanges of two positions, each drawn modulo 128, starting from the
        // ranking order.
        std::swap(expected[r1 % 128], expected[r2 % 128]);
    }
    // Afterwards the player, if second in a pair, swaps to first; no other pair is touched.
    for (int k = 0; k < 64; ++k)
        if (expected[2 * k + 1] == kPlayer)
            std::swap(expected[2 * k], expected[2 * k + 1]);
    EXPECT_EQ(Draw(*g), expected);
    // Matching generator states show that the entry consumed exactly the 2002 numbers of the
    // shuffle.
    EXPECT_EQ(g->Rng.State(), expectedRng.State()) << "the entry draws only the shuffle's numbers";
}

// For classes C and D the player is asked first. A No is the only message, so no not-qualified
// warning follows.
TEST_F(TournamentTest, DecliningLeavesThePlayerOutWithoutTheNotQualifiedMessage)
{
    host.Decide = [](const std::string&) { return MsgAnswer::No; };
    for (const int place : {kClassC, kClassD}) {
        Enter(place);
        ASSERT_EQ(host.Messages.size(), 1u);
        // The question keeps a space before the question mark.
        EXPECT_EQ(host.Messages[0].Text, "Do you want to take part at " + std::string(CalendarEntry(place).Name.source) + " ?");
        EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Question);
        EXPECT_EQ(host.Messages[0].Caption, "");
        EXPECT_EQ(g->Player().Entered, 0);
        EXPECT_FALSE(InDraw(*g, kPlayer));
        ExpectSoundDraw(*g);
    }
}

// Computer mages are set to 70 %, mage 10 to 100 % and mage 20 to exactly 80 %. In class D only
// the player, 10 and 20 are expected to qualify, and the 32-mage field is filled from 126 down to
// 98, 29 mages, while 127 stays out.
TEST_F(TournamentTest, AShortFieldIsFilledFrom126DownwardsAndNeverWith127)
{
    for (int m = 1; m < kMageCount; ++m)
        SetFitness(m, 7);  // fit for class C, not for class D
    SetFitness(10, 10);
    SetFitness(20, 8);  // just 80 %
    Enter(kClassD);

    std::set<int> expected{kPlayer, 10, 20};
    for (int m = 126; expected.size() < 32; --m)
        expected.insert(m);
    const auto draw = Draw(*g);
    EXPECT_EQ(std::set<int>(draw.begin(), draw.end()), expected);
    EXPECT_EQ(g->Roster[127].Entered, 0);
    EXPECT_EQ(host.Count("Sorry, you are not qualified."), 0);
    ExpectSoundDraw(*g);
}

// With every computer mage fit, class C's 64 places go to the 64 best-ranked. The player stays
// entered but outside the draw and gets one warning.
TEST_F(TournamentTest, AFullFieldTakesTheBestRankedAndTellsALowRankedPlayer)
{
    for (int m = 1; m < kMageCount; ++m)
        SetFitness(m, 10);
    // A new career's player has no points: it ranks below the 64 best.
    ASSERT_GE(std::find(g->RankingOrder.begin(), g->RankingOrder.end(), kPlayer) - g->RankingOrder.begin(), 64);
    Enter(kClassC);

    const auto draw = Draw(*g);
    EXPECT_EQ(std::set<int>(draw.begin(), draw.end()),
              std::set<int>(g->RankingOrder.begin(), g->RankingOrder.begin() + 64));
    EXPECT_EQ(g->Player().Entered, 1);
    EXPECT_EQ(g->Roster[g->RankingOrder[127]].Entered, 1) << "left out, but still entered";
    ASSERT_EQ(host.Count("Sorry, you are not qualified."), 1);
    EXPECT_EQ(host.Messages.back().Icon, MsgIcon::Warning);
    ExpectSoundDraw(*g);
}

// Each call moves CurrentMatch on by one from -1. A computer match is played at once and left
// decided with unequal scores. The loop ends at the first match holding the player's mage, which
// starts with every counter at zero.
TEST_F(TournamentTest, StartNextMatchPlaysComputerMatchesAndStopsAtThePlayers)
{
    int expectedMatch = -1;
    for (;;) {
        const MatchStart start = StartNextMatch(*g, host);
        ASSERT_EQ(g->CurrentMatch, ++expectedMatch);
        const int k = g->CurrentMatch;
        EXPECT_EQ(g->FirstMage, g->DrawSlots[2 * k]);
        EXPECT_EQ(g->SecondMage, g->DrawSlots[2 * k + 1]);
        if (start == MatchStart::PlayerMatchStarted) {
            EXPECT_EQ(g->FirstMage, kPlayer);
            EXPECT_FALSE(g->MatchDecided);
            EXPECT_TRUE(g->FirstAttacksNext);
            EXPECT_EQ(g->FirstPoints + g->SecondPoints + g->FirstAttacks + g->SecondAttacks, 0);
            break;
        }
        ASSERT_EQ(start, MatchStart::ComputerMatchPlayed);
        EXPECT_TRUE(g->MatchDecided);
        EXPECT_NE(g->MatchScores[2 * k], g->MatchScores[2 * k + 1]);
        EXPECT_EQ(g->MatchScores[2 * k], g->FirstPoints);
    }
    // Once the player's match has started it no longer counts as ahead, so there is no next
    // opponent.
    EXPECT_EQ(NextOpponent(*g), 0) << "the player's match has started";
}

// After the swaps, pair 0 is mage 2 against mage 1 and pair 1 is the player against mage 3. Scores
// of 2:3 and 4:1 make the winners mage 1, the player, and then mage 2k for each later pair k.
TEST_F(TournamentTest, RoundAdvanceMovesWinnersPutsThePlayerFirstAndRestsTheComputerMages)
{
    // Match 0: mage 1 beats mage 2; match 1: the player beats mage 3; every
    // other first-listed mage wins.
    std::iota(g->DrawSlots.begin(), g->DrawSlots.end(), 0);
    g->DrawSlots[0] = 2;
    g->DrawSlots[2] = kPlayer;
    for (int k = 0; k < 64; ++k) {
        g->MatchScores[2 * k] = k == 0 ? 2 : 4;
        g->MatchScores[2 * k + 1] = k == 0 ? 3 : 1;
    }
    for (TMageRecord& mage : g->Roster) {
        mage.LP = mage.MaxLP - 5;
        mage.MP = mage.MaxMP - 30;
    }
    // CurrentMatch at LastMatchIndex means the round's last match is done, so the next call
    // advances the round instead of starting a match.
    g->CurrentMatch = g->LastMatchIndex;
    g->TournamentPage = 3;

    EXPECT_EQ(StartNextMatch(*g, host), MatchStart::RoundAdvanced);

    // The winners of matches 0 and 1 form the new pair 0, and the player is put first although
    // mage 1 won the earlier match.
    std::vector<int> expected{kPlayer, 1};  // the player moved to the front of its pair
    for (int k = 2; k < 64; ++k)
        expected.push_back(2 * k);
    EXPECT_EQ(Draw(*g), expected);
    EXPECT_EQ(g->LastMatchIndex, 31);
    // Half the matches remain, index 63 becoming 31, and the round counter drops from 8 to 7.
    EXPECT_EQ(g->RoundCounter, 7);
    EXPECT_EQ(g->CurrentMatch, -1);
    EXPECT_EQ(g->TournamentPage, 1);
    for (int m = 0; m < kMageCount; ++m) {
        const TMageRecord& mage = g->Roster[m];
        const bool rests = m != kPlayer && InDraw(*g, m);
        EXPECT_EQ(mage.LP, rests ? mage.MaxLP : mage.MaxLP - 5) << "mage " << m;  // capped, not 15 above
        // Resting computer mages still in the draw gain 20 MP here, MaxMP - 30 becoming MaxMP -
        // 10; the player and the eliminated keep theirs.
        EXPECT_EQ(mage.MP, rests ? mage.MaxMP - 10 : mage.MaxMP - 30) << "mage " << m;
    }
}

TEST_F(TournamentTest, ComputerMagesBuyTheOfferedSpellWhenTheyCanPay)
{
    // Money and knowledge are reset for each spell, so the two passes do not affect each other.
    for (const int spell : {5, 40}) {  // an attack and a defence spell alike
        g->ShopSpell[g->CurrentTournament] = spell;
        g->ShopPrice[g->CurrentTournament] = 100;
        for (TMageRecord& mage : g->Roster) {
            mage.KnownSpell[spell] = 0;
            mage.Money = 500;
        }
        g->Roster[1].Money = 100;  // exactly the price
        g->Roster[2].KnownSpell[spell] = 1;
        g->Roster[3].Money = 99;
        BuyOfferedSpells(*g);

        EXPECT_EQ(g->Roster[1].Money, 0);
        EXPECT_EQ(g->Roster[1].KnownSpell[spell], 1);
        EXPECT_EQ(g->Roster[2].Money, 500) << "already knows it";
        EXPECT_EQ(g->Roster[3].Money, 99);
        EXPECT_EQ(g->Roster[3].KnownSpell[spell], 0);
        // An ordinary mage with 500 pays the price of 100.
        EXPECT_EQ(g->Roster[50].Money, 400);
        EXPECT_EQ(g->Player().Money, 500) << "the player buys in the shop only";
        EXPECT_EQ(g->Player().KnownSpell[spell], 0);
    }
}

// Counters 2, 3 and 4 are named Final, Semifinals and Quarterfinals in every class; higher
// counters are numbered from the class's starting counter. Class A starts at 8, so counter 6 is
// the 3rd round, and class D starts at 6, so counter 5 is the 2nd.
TEST(RoundTitles, ByClassAndRound)
{
    // The season opens with one tournament of each class.
    struct Opening {
        int Tournament;
        const char* Name;
        int Class;
    };
    constexpr Opening kA{0, "Darkland Spring Festival", 1}, kD{1, "Blue Hill Championships", 4},
        kC{2, "Witchhavn Open", 3}, kB{3, "Bramrock Castle", 2};
    struct Row {
        Opening Tournament;
        int RoundCounter;
        const char* Round;
    };
    const Row rows[] = {
        {kA, 8, "1st Round"},     {kB, 7, "2nd Round"},     {kA, 6, "3rd Round"},     {kB, 5, "4th Round"},
        {kC, 7, "1st Round"},     {kC, 6, "2nd Round"},     {kC, 5, "3rd Round"},     {kD, 6, "1st Round"},
        {kD, 5, "2nd Round"},     {kA, 4, "Quarterfinals"}, {kC, 4, "Quarterfinals"}, {kD, 4, "Quarterfinals"},
        {kB, 3, "Semifinals"},    {kD, 3, "Semifinals"},    {kA, 2, "Final"},         {kC, 2, "Final"},
        {kD, 2, "Final"},
    };
    TGameState g;
    for (const Row& row : rows) {
        // The class is asserted first, so a calendar that differs from this table fails here
        // rather than at the title.
        ASSERT_EQ(CalendarEntry(row.Tournament.Tournament).Class, row.Tournament.Class);
        g.CurrentTournament = row.Tournament.Tournament;
        g.RoundCounter = row.RoundCounter;
        EXPECT_EQ(RoundTitle(g, EnglishTexts()), std::string(row.Tournament.Name) + ", " + row.Round)
            << "class " << row.Tournament.Class << ", round " << row.RoundCounter;
    }
}

// The player's pair is match 3, in slots 6 and 7. Its opponent is reported while CurrentMatch is
// below 3, and no longer once CurrentMatch reaches 3.
TEST(NextOpponentRule, TheSecondMageOfThePlayersMatchStillToCome)
{
    TGameState g;
    g.RoundCounter = 5;
    g.LastMatchIndex = 7;
    std::iota(g.DrawSlots.begin(), g.DrawSlots.end(), 10);
    g.DrawSlots[6] = kPlayer;
    g.DrawSlots[7] = 42;

    g.CurrentMatch = -1;
    EXPECT_EQ(NextOpponent(g), 42);
    g.CurrentMatch = 2;
    EXPECT_EQ(NextOpponent(g), 42);
    g.CurrentMatch = 3;  // started: no longer ahead
    EXPECT_EQ(NextOpponent(g), 0);

    // The final: pending, it has an opponent; started, it is complete.
    g.RoundCounter = 2;
    g.LastMatchIndex = 0;
    g.DrawSlots[0] = kPlayer;
    g.DrawSlots[1] = 17;
    g.CurrentMatch = -1;
    EXPECT_FALSE(TournamentComplete(g));
    EXPECT_EQ(NextOpponent(g), 17);
    g.CurrentMatch = 0;
    EXPECT_TRUE(TournamentComplete(g));
    EXPECT_EQ(NextOpponent(g), 0);
}

}  // namespace
