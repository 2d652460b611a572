// Match results: experience and levels, the decision on points with the
// tournament points it gives, and the forfeit.

#include "duel/match_result.h"

#include "duel_fixture.h"
#include "world/calendar.h"

namespace {

// Tests what a decided or forfeited match writes into the game state: experience and levels from
// GainExperience, score slots and tournament points from DecideMatch, and the scoring rule of
// ForfeitMatch. The fixture's Match puts mages 10 and 20 into match 3 of the first tournament of a
// class. It marks both tournament point totals with -7 and every score slot with -1, so any value
// a decision writes stands out against those markers. A separate Random replays the generator to
// check that a level-up draws twice and that nothing else draws.
class ResultTest : public DuelFixture {
protected:
    // Match 3 of a tournament of the given class and round: 10 against 20.
    void Match(int tournamentClass, int round, int firstPoints, int secondPoints)
    {
        MakeMage(10);
        MakeMage(20);
        g.Roster[10].TournamentPoints = g.Roster[20].TournamentPoints = -7;  // marks "unchanged"
        g.CurrentTournament = TournamentOfClass(tournamentClass);
        ASSERT_EQ(CalendarEntry(g.CurrentTournament).Class, tournamentClass);
        g.RoundCounter = round;
        g.CurrentMatch = 3;
        // Match 3 writes its two scores to slots 6 and 7, which the tests below read.
        g.MatchScores.fill(-1);
        SetUpMatch(g, 10, 20);
        g.FirstPoints = firstPoints;
        g.SecondPoints = secondPoints;
    }
    // The season's first tournament of the class.
    static int TournamentOfClass(int tournamentClass)
    {
        // If no earlier tournament has the class, the search stops on the last one, so the ASSERT
        // in Match reports the missing class instead of reading past the calendar.
        int t = 0;
        while (t + 1 < kTournamentCount && CalendarEntry(t).Class != tournamentClass)
            ++t;
        return t;
    }
    int FirstTP() const { return g.Roster[10].TournamentPoints; }
    int SecondTP() const { return g.Roster[20].TournamentPoints; }
};

// 98 + 9 = 107 crosses 100, so mage 1 reaches level 2 and its Ground talent goes to 2. The two
// draws raise each maximum by 15 to 24, while current LP and MP stay where they were.
TEST_F(ResultTest, LevelUpRaisesATalentAndTheMaxima)
{
    MakeMage(1);
    g.Roster[1].Experience = 98;
    g.Roster[1].LP = 250;
    g.Rng.Seed(11);
    Random ref(11);
    const int lpGain = 15 + ref.Draw() % 10;
    const int mpGain = 15 + ref.Draw() % 10;

    GainExperience(g, 1, 9, tGround);
    const TMageRecord& m = g.Roster[1];
    EXPECT_EQ(m.Experience, 107);
    EXPECT_EQ(m.Level, 2);
    EXPECT_EQ(m.Talent[tGround], 2);
    EXPECT_EQ(m.MaxLP, 300 + lpGain);
    EXPECT_EQ(m.MaxMP, 300 + mpGain);
    EXPECT_EQ(m.LP, 250);  // LP and MP stay
    EXPECT_EQ(m.MP, 300);
    // The generator must have moved by exactly the two draws that ref made.
    EXPECT_EQ(g.Rng.State(), ref.State());

    GainExperience(g, 1, 9, tGround);  // 116: no level, no draw
    EXPECT_EQ(m.Level, 2);
    EXPECT_EQ(g.Rng.State(), ref.State());
}

TEST_F(ResultTest, LaggingLevelsAreAllCaughtUp)
{
    MakeMage(1);
    g.Roster[1].Experience = 995;  // level 5 would be due at 700, 6 at 1000
    // 995 + 5 = 1000 brings five level-ups in one call; at 15 to 24 per level, the maximum LP
    // lands between 375 and 420 above 300.
    GainExperience(g, 1, 5, tElemental);
    EXPECT_EQ(g.Roster[1].Level, 6);
    EXPECT_EQ(g.Roster[1].Talent[tElemental], 6);
    EXPECT_GE(g.Roster[1].MaxLP, 300 + 5 * 15);
    EXPECT_LE(g.Roster[1].MaxLP, 300 + 5 * 24);
}

TEST_F(ResultTest, LevelUpsStopAtTheLargestNumbersASavegameHolds)
{
    // A hand-edited career: what the levels bring stops where the savegame's
    // bounds do, so the career can still be saved and loaded. The draws stay.
    MakeMage(1);
    // Adding 9 to 1,999,999,995 would pass 2,000,000,000, and adding a level's gain to the maxima
    // would pass 1,000,000,000. The expectations hold each value at those bounds instead, while
    // the level still rises and both draws are still used.
    TMageRecord& m = g.Roster[1];
    m.Level = 8942;
    m.Experience = 1'999'999'995;  // level 8943 is due at 1,999,654,750
    m.MaxLP = 999'999'990;
    m.MaxMP = 1'000'000'000;
    m.Talent[tFire] = 1'000'000'000;
    g.Rng.Seed(5);
    Random ref(5);
    ref.Draw();
    ref.Draw();

    GainExperience(g, 1, 9, tFire);
    EXPECT_EQ(m.Experience, 2'000'000'000);
    EXPECT_EQ(m.Level, 8943);
    EXPECT_EQ(m.Talent[tFire], 1'000'000'000);
    EXPECT_EQ(m.MaxLP, 1'000'000'000);
    EXPECT_EQ(m.MaxMP, 1'000'000'000);
    EXPECT_EQ(g.Rng.State(), ref.State());
}

// Each class and round is played twice, first with mage 10 winning 3 : 2 and then with mage 20
// winning 0 : 1, so both seats are checked. Only round 2 pays the winner; in other rounds the
// winner keeps -7. For example, class 2 in round 4 gives the loser loser[2][1] = 18.
TEST_F(ResultTest, TournamentPointsByClassAndRound)
{
    // Loser points by round 2..8 (rows) and class A..D (columns); -7: unchanged.
    const int loser[7][4] = {
        {65, 33, 20, 13}, {50, 25, 15, 8}, {36, 18, 10, 5}, {17, 10, 6, 2},
        {10, 6, 3, -7},   {5, 3, -7, -7},  {-7, -7, -7, -7},
    };
    const int finalWinner[4] = {80, 45, 30, 20};
    for (int cls = 1; cls <= 4; ++cls) {
        for (int round = 2; round <= 8; ++round) {
            SCOPED_TRACE(testing::Message() << "class " << cls << ", round " << round);
            Match(cls, round, 3, 2);
            DecideMatch(g);
            EXPECT_EQ(SecondTP(), loser[round - 2][cls - 1]);
            EXPECT_EQ(FirstTP(), round == 2 ? finalWinner[cls - 1] : -7);

            Match(cls, round, 0, 1);
            DecideMatch(g);
            EXPECT_EQ(FirstTP(), loser[round - 2][cls - 1]);
            EXPECT_EQ(SecondTP(), round == 2 ? finalWinner[cls - 1] : -7);
        }
    }
}

TEST_F(ResultTest, DecisionWritesTheScoreOfTheMatch)
{
    Match(1, 2, 3, 2);
    DecideMatch(g);
    EXPECT_TRUE(g.MatchDecided);
    // Match 3 writes its score into slots 2 × 3 and 2 × 3 + 1.
    EXPECT_EQ(g.MatchScores[6], 3);
    EXPECT_EQ(g.MatchScores[7], 2);

    Match(1, 5, 2, 2);  // a tie decides nothing
    DecideMatch(g);
    EXPECT_FALSE(g.MatchDecided);
    EXPECT_EQ(g.MatchScores[6], -1);
    EXPECT_EQ(FirstTP(), -7);
    EXPECT_EQ(SecondTP(), -7);
}

// The cases follow one rule: the loser keeps its points, and the winner ends with the larger of
// its own points and the loser's plus one. For example, 4 : 1 with the first mage retreating
// becomes 4 : 5. Class 2, round 4 gives the loser 18.
TEST_F(ResultTest, ForfeitMakesTheLoserLose)
{
    const struct {
        const char* What;
        int FirstPoints, SecondPoints;
        bool FirstLoses;
        int ExpectedFirst, ExpectedSecond;
    } cases[] = {
        {"first retreats while leading 4 to 1", 4, 1, true, 4, 5},
        {"first knocked out while level", 2, 2, true, 2, 3},
        {"first knocked out while trailing 0 to 2", 0, 2, true, 0, 2},
        {"second gives up at 0 to 0", 0, 0, false, 1, 0},
        {"second gives up while trailing", 3, 1, false, 3, 1},
        {"second gives up while leading 1 to 6", 1, 6, false, 7, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Match(2, 4, c.FirstPoints, c.SecondPoints);
        // A fresh host for each case, so the single repaint a forfeit asks for is counted on its
        // own.
        host = FakeHost{};
        ForfeitMatch(g, host, c.FirstLoses ? 10 : 20, TMatchEnd::GaveUp);
        EXPECT_TRUE(g.MatchDecided);
        EXPECT_EQ(g.FirstPoints, c.ExpectedFirst);
        EXPECT_EQ(g.SecondPoints, c.ExpectedSecond);
        EXPECT_EQ(g.MatchScores[6], c.ExpectedFirst);
        EXPECT_EQ(g.MatchScores[7], c.ExpectedSecond);
        EXPECT_EQ(c.FirstLoses ? FirstTP() : SecondTP(), 18);
        EXPECT_EQ(host.Repaints, 1);
    }
}

TEST_F(ResultTest, MatchOutsideADrawKeepsTheDrawUntouched)
{
    Match(1, 8, 2, 1);
    // A current match of -1 lies outside the draw: the match is still decided, but no score slot
    // is written.
    g.CurrentMatch = -1;
    DecideMatch(g);
    EXPECT_TRUE(g.MatchDecided);
    for (int score : g.MatchScores)
        EXPECT_EQ(score, -1);
}

}  // namespace
