// "Next": finishing or leaving a tournament, closing it, the season's turn.

#include "season/calendar_advance.h"

#include "duel/match_result.h"
#include "persistence/savegame.h"
#include "season/tournament.h"
#include "support/career_fixture.h"
#include "world/calendar.h"
#include "world/career_caption.h"

#include <gtest/gtest.h>

namespace {

// The warning shown when "Next" is refused because the player still has a match to play in the
// current tournament.
constexpr const char* kStillIn = "You are still in the tournament!";
constexpr const char* kLeave = "Do you want to leave this tournament ?";
// Shown when a season is closed; the season-turn test expects it after the fifth season only,
// never again.
constexpr const char* kFifthYear =
    "You completed your fifth year now. All further points will not be added to your highscore.";

// Everything "Next" could change, in one comparable text.
std::string Snapshot(const TGameState& g)
{
    // The savegame text alone would miss the random generator's position and the tournament page,
    // so both are appended; an unchanged snapshot proves no state changed and no draw was made.
    return WriteSavegame(g) + std::to_string(g.Rng.State()) + "/" + std::to_string(g.TournamentPage);
}

// Each test starts from a new career seeded with 2024, right after the entry into the opening
// tournament.
struct NextTournamentTest : ::testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, 2024);

    // "Play" until the player's own match has started.
    void PlayToPlayersMatch()
    {
        // Computer matches are played one by one; the assertion stops the loop if the tournament
        // ends without the player's match ever starting.
        while (StartNextMatch(*g, host) != MatchStart::PlayerMatchStarted)
            ASSERT_FALSE(TournamentComplete(*g));
    }
    // A refusal must show exactly one warning with an empty caption and leave the whole snapshot,
    // random state included, as it was.
    void ExpectRefusedUnchanged()
    {
        const std::string before = Snapshot(*g);
        host.Messages.clear();
        NextTournament(*g, host);
        ASSERT_EQ(host.Messages.size(), 1u);
        EXPECT_EQ(host.Messages[0].Text, kStillIn);
        EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Warning);
        EXPECT_EQ(host.Messages[0].Caption, "");
        EXPECT_EQ(Snapshot(*g), before);
    }
    // The next tournament is open: closed and entered as the calendar says.
    void ExpectNextTournamentOpened(int closed)
    {
        // CurrentMatch of -1 means no match of the new tournament has started; the ranking order
        // must then be sorted by descending RankingTotal, checked pair by pair over neighbours.
        EXPECT_EQ(g->CurrentTournament, closed + 1);
        EXPECT_EQ(g->CurrentMatch, -1);
        EXPECT_EQ(g->RoundCounter, EntryRoundCounter(CalendarEntry(closed + 1).Class));
        for (int p = 0; p + 1 < kMageCount; ++p)
            EXPECT_GE(g->Roster[g->RankingOrder[p]].RankingTotal, g->Roster[g->RankingOrder[p + 1]].RankingTotal);
    }
};

TEST_F(NextTournamentTest, RefusedWhileThePlayersMatchIsStillToCome)
{
    ExpectRefusedUnchanged();  // right after the entry
    PlayToPlayersMatch();
    // Stepping the match index back by one makes the player's match look still to come, as before
    // the round reached it.
    g->CurrentMatch -= 1;  // the round's matches before the player's are played
    ExpectRefusedUnchanged();
}

TEST_F(NextTournamentTest, RefusedAfterThePlayerWonAMatchOfTheRound)
{
    PlayToPlayersMatch();
    // The opponent gives up, so the player has won a match of this round and is still in the
    // tournament.
    ForfeitMatch(*g, host, g->SecondMage, TMatchEnd::GaveUp);
    ExpectRefusedUnchanged();
    // Also once the whole round has been played.
    while (g->CurrentMatch < g->LastMatchIndex)
        ASSERT_EQ(StartNextMatch(*g, host), MatchStart::ComputerMatchPlayed);
    ExpectRefusedUnchanged();
}

TEST_F(NextTournamentTest, AfterALostMatchNoKeepsEverythingAndYesPlaysOutTheRest)
{
    PlayToPlayersMatch();
    PlayPlayersMatch(*g, host, PlayerStyle::Retreat);

    // Answering No to the leave question must keep everything, like a refusal, but with a Yes/No
    // question instead of a warning.
    host.Decide = [](const std::string&) { return MsgAnswer::No; };
    const std::string before = Snapshot(*g);
    host.Messages.clear();
    NextTournament(*g, host);
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, kLeave);
    EXPECT_EQ(host.Messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Question);
    EXPECT_EQ(Snapshot(*g), before);

    // Answering Yes plays out the rest of tournament 0, closes it and opens tournament 1.
    host.Decide = [](const std::string&) { return MsgAnswer::Yes; };
    std::array<int, kMageCount> pointsWon{};
    host.Messages.clear();
    NextTournament(*g, host);
    EXPECT_EQ(host.Count(kLeave), 1);
    ExpectNextTournamentOpened(0);
    // The played-out tournament: a winner with the class A final's 80, a
    // runner-up with 65, and the points in every mage's result slot.
    int winners = 0, runnersUp = 0;
    for (int m = 0; m < kMageCount; ++m) {
        pointsWon[m] = g->Roster[m].Results[0];
        winners += pointsWon[m] == 80;
        runnersUp += pointsWon[m] == 65;
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(runnersUp, 1);
    // A player out in the first round books nothing for tournament 0.
    EXPECT_EQ(pointsWon[kPlayer], 0) << "lost in the first round";
}

TEST_F(NextTournamentTest, ADeclinedTournamentIsLeftAtOnceAndPlayedWhole)
{
    // Close the opening tournament the quick way: the player retreats.
    PlayWhilePlayerIsIn(*g, host, PlayerStyle::Retreat);
    // Only the leave question gets Yes; every other question, such as entering the class D
    // tournament, gets No, so the player stays out of tournament 1.
    host.Decide = [](const std::string& question) {
        return question == kLeave ? MsgAnswer::Yes : MsgAnswer::No;  // declines class D
    };
    NextTournament(*g, host);
    ASSERT_EQ(g->CurrentTournament, 1);
    ASSERT_EQ(g->Player().Entered, 0);

    host.Messages.clear();
    // Even a tournament the player never entered asks the leave question, then plays it whole and
    // closes it.
    NextTournament(*g, host);
    ASSERT_GE(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, kLeave);
    ExpectNextTournamentOpened(1);
    int finalists = 0;
    for (const TMageRecord& mage : g->Roster)
        finalists += mage.Results[1] == 20 || mage.Results[1] == 13;  // class D final
    EXPECT_EQ(finalists, 2);
}

TEST_F(NextTournamentTest, ACompleteTournamentClosesWithoutAQuestion)
{
    PlayWhilePlayerIsIn(*g, host, PlayerStyle::Fight);
    while (!TournamentComplete(*g))
        if (StartNextMatch(*g, host) == MatchStart::PlayerMatchStarted)
            PlayPlayersMatch(*g, host, PlayerStyle::Fight);
    host.Messages.clear();
    NextTournament(*g, host);
    // Once the tournament is complete, neither the leave question nor the warning may appear.
    EXPECT_EQ(host.Count(kLeave), 0);
    EXPECT_EQ(host.Count(kStillIn), 0);
    ExpectNextTournamentOpened(0);
}

struct CloseTournamentTest : NextTournamentTest {};

TEST_F(CloseTournamentTest, BooksResultsPaysPrizesAndRestsEveryMage)
{
    // Four rest days mean every mage recovers four days' worth of LP and MP.
    const int t = 7;  // the "Fishworth Meeting", four days before the next
    ASSERT_EQ(CalendarEntry(t).RestDays, 4);
    g->CurrentTournament = t;
    // Career points grow by the player's tournament points: 100 plus 17 gives 117.
    g->CareerPoints = 100;
    for (TMageRecord& mage : g->Roster) {
        mage.TournamentPoints = 0;
        // The old 99 must be overwritten with this season's points.
        mage.Results[t] = 99;  // last season's edition of this tournament
        mage.Money = 1000;
        mage.LP = mage.MaxLP - 200;
        mage.MP = mage.MaxMP - 200;
    }
    g->Player().TournamentPoints = 17;
    g->Roster[3].TournamentPoints = 45;
    g->Roster[4].LP = g->Roster[4].MaxLP - 10;
    g->Roster[4].MP = g->Roster[4].MaxMP - 63;
    Random rng = g->Rng;

    CloseTournament(*g, host);

    EXPECT_EQ(g->CurrentTournament, t + 1);
    EXPECT_EQ(g->CareerPoints, 117);
    // The expected sums are eight per point: 45 points give 360, 17 give 136.
    EXPECT_EQ(g->Roster[3].Money, 1360);
    EXPECT_EQ(g->Player().Money, 1136);
    EXPECT_EQ(g->Roster[3].Results[t], 45);
    EXPECT_EQ(g->Roster[3].TournamentPoints, 45) << "cleared by the next entry, not here";
    for (int m = 0; m < kMageCount; ++m) {
        const TMageRecord& mage = g->Roster[m];
        EXPECT_EQ(mage.Results[t], mage.TournamentPoints) << "mage " << m;
        // Two draws a mage in roster order: first its LP, then its MP.
        const int lpPerDay = 16 + rng.Draw() % 5;
        const int mpPerDay = 16 + rng.Draw() % 5;
        // Mage 4 still uses its two draws but is checked separately below.
        if (m == 4)
            continue;
        EXPECT_EQ(mage.LP, mage.MaxLP - 200 + 4 * lpPerDay) << "mage " << m;
        EXPECT_EQ(mage.MP, mage.MaxMP - 200 + 4 * mpPerDay) << "mage " << m;
    }
    // Two draws a mage and no more: the states must match exactly.
    EXPECT_EQ(g->Rng.State(), rng.State());
    // Mage 4 lacks 10 LP and 63 MP, both below the least recovery of 64, so both end at the
    // maximum.
    EXPECT_EQ(g->Roster[4].LP, g->Roster[4].MaxLP) << "capped at the maximum";
    EXPECT_EQ(g->Roster[4].MP, g->Roster[4].MaxMP);
}

TEST_F(CloseTournamentTest, TheSeasonTurnsAfterTheThirtiethAndTheFifthYearIsAnnouncedOnce)
{
    for (int year = 0; year < 7; ++year) {
        // Closing the last tournament wraps to the first and counts a finished season.
        g->CurrentTournament = kTournamentCount - 1;
        host.Messages.clear();
        CloseTournament(*g, host);
        EXPECT_EQ(g->CurrentTournament, 0);
        EXPECT_EQ(g->YearsCompleted, year + 1);
        // The host's caption is refreshed to name the new season.
        EXPECT_EQ(host.Caption, CareerCaption(*g, EnglishTexts()));
        EXPECT_EQ(host.Count(kFifthYear), year + 1 == 5 ? 1 : 0) << "after season " << year + 1;
    }
    // Closing any other tournament must not change the season count.
    g->CurrentTournament = 3;
    CloseTournament(*g, host);
    EXPECT_EQ(g->YearsCompleted, 7) << "only the thirtieth tournament turns the season";
}

TEST_F(CloseTournamentTest, TheSeasonCountStopsWhereASavegameCanStillHoldIt)
{
    // A hand-edited career one season short of the largest count a savegame
    // takes: two more seasons leave it there, and it still loads.
    g->YearsCompleted = 999'999;
    for (int season = 0; season < 2; ++season) {
        g->CurrentTournament = kTournamentCount - 1;
        CloseTournament(*g, host);
    }
    EXPECT_EQ(g->YearsCompleted, 1'000'000);
    EXPECT_EQ(g->CurrentTournament, 0);
    // The saved text is read back over a fresh career; it must load with the season count
    // unchanged.
    const std::optional<TGameState> loaded = ReadSavegame(WriteSavegame(*g), *NewCareer(host, 1));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->YearsCompleted, 1'000'000);
}

TEST(CareerCaptionRule, OrdinalOfTheSeason)
{
    TGameState g;
    g.Player().Name = "Ann Example";
    const std::pair<int, const char*> rows[] = {
        {0, "Zandrel Championships - Ann Example, 1st year"},
        {1, "Zandrel Championships - Ann Example, 2nd year"},
        {2, "Zandrel Championships - Ann Example, 3rd year"},
        {3, "Zandrel Championships - Ann Example, 4th year"},
        {20, "Zandrel Championships - Ann Example, 21th year"},
    };
    // The caption names the season now being played, YearsCompleted plus one: 0 gives "1st year".
    for (const auto& [years, caption] : rows) {
        g.YearsCompleted = years;
        EXPECT_EQ(CareerCaption(g, EnglishTexts()), caption);
    }
}

}  // namespace
