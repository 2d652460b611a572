// The career history: how a match decision counts, what a savegame alone
// gives, which companion histories fit a loaded state, and the record's
// small wordings.

#include "season/career_history.h"
#include "season/career_record.h"
#include "support/career_fixture.h"
#include "world/ranking.h"

#include <gtest/gtest.h>

namespace {

// Each case starts from a fresh history whose current entry is already marked as known, entered
// and in the draw, so a single decision is counted on its own. A match between two computer mages
// must leave every count untouched.
TEST(CareerHistory, EachKindOfDecisionCountsForThePlayerOnly)
{
    // Round is the round counter at the time of the match, and 2 is the final. Only a win at 2
    // sets TitleWon, while a loss at 2 counts as Lost like any earlier loss.
    const struct {
        const char* Name;
        TMatchReport Decision;
        int Round;
        // A retreat counts as a lost match but not as a knock-out taken. A knock-out counts both
        // as a win or a loss and in the knock-out columns.
        int Won, Lost, KnockOutsGiven, KnockOutsTaken;
        bool Title;
        // A win before the final leaves Outcome at Absent, the same value the computer mages'
        // match leaves.
        TTournamentOutcome Outcome;
    } cases[] = {
        {"won on points",
         {.How = TMatchEnd::OnPoints, .Winner = kPlayer, .Loser = 7},
         8,
         1,
         0,
         0,
         0,
         false,
         TTournamentOutcome::Absent},
        {"knocked out the opponent",
         {.How = TMatchEnd::KnockOut, .Winner = kPlayer, .Loser = 7},
         5,
         1,
         0,
         1,
         0,
         false,
         TTournamentOutcome::Absent},
        {"knocked out",
         {.How = TMatchEnd::KnockOut, .Winner = 7, .Loser = kPlayer},
         6,
         0,
         1,
         0,
         1,
         false,
         TTournamentOutcome::Lost},
        {"retreated",
         {.How = TMatchEnd::Retreat, .Winner = 7, .Loser = kPlayer},
         7,
         0,
         1,
         0,
         0,
         false,
         TTournamentOutcome::Lost},
        {"the opponent gave up in the final",
         {.How = TMatchEnd::GaveUp, .Winner = kPlayer, .Loser = 7},
         2,
         1,
         0,
         0,
         0,
         true,
         TTournamentOutcome::Title},
        {"lost the final",
         {.How = TMatchEnd::OnPoints, .Winner = 7, .Loser = kPlayer},
         2,
         0,
         1,
         0,
         0,
         false,
         TTournamentOutcome::Lost},
        {"two computer mages",
         {.How = TMatchEnd::KnockOut, .Winner = 7, .Loser = 9},
         8,
         0,
         0,
         0,
         0,
         false,
         TTournamentOutcome::Absent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TCareerHistory history;
        // The flags are set as for a player drawn into the tournament, and the decision is then
        // counted on top of zeroed counters.
        history.Current = {.MatchesKnown = true, .Entered = true, .InDraw = true};
        auto g = std::make_unique<TGameState>();
        // The round counter is the only field of the state this test sets; it tells the final (2)
        // apart from earlier rounds.
        g->RoundCounter = c.Round;
        RecordPlayerMatch(history, c.Decision, *g);
        const TTournamentEntry& e = history.Current;
        EXPECT_EQ(e.MatchesWon, c.Won);
        EXPECT_EQ(e.MatchesLost, c.Lost);
        EXPECT_EQ(e.KnockOutsGiven, c.KnockOutsGiven);
        EXPECT_EQ(e.KnockOutsTaken, c.KnockOutsTaken);
        EXPECT_EQ(e.TitleWon, c.Title);
        EXPECT_EQ(e.Outcome(), c.Outcome);
    }
}

// FollowTournamentClose reports true only once the state's current tournament has moved past the
// one being followed. It then files the followed entry into Entries with the state's figures and
// starts following the next tournament.
TEST(CareerHistory, AFollowedTournamentClosesWithWhatTheStateSaysAfterNext)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 11);
    TCareerHistory history = StartHistory(*g);
    EXPECT_EQ(history.Current.Year, 1);
    EXPECT_EQ(history.Current.Tournament, 0);
    EXPECT_TRUE(history.Current.InDraw) << "a class A tournament takes every mage";
    // With the calendar unmoved there is nothing to close, and Entries stays empty, which the size
    // check below relies on.
    EXPECT_FALSE(FollowTournamentClose(history, *g)) << "nothing has closed yet";

    // The state as "Next" leaves it: the tournament's result in its slot,
    // the prize paid, the ranking made again, the next tournament entered.
    g->Player().Results[0] = 36;
    g->Player().Money = 1234;
    g->Player().Level = 4;
    // Moving CurrentTournament on is what marks place 0 as closed; the result, money and level
    // above are read from the state at that moment.
    g->CurrentTournament = 1;
    // The ranking is rebuilt before the close so that the filed position reflects the 36 new
    // points.
    UpdateRanking(*g);
    ASSERT_TRUE(FollowTournamentClose(history, *g));
    ASSERT_EQ(history.Entries.size(), 1u);
    const TTournamentEntry& closed = history.Entries[0];
    EXPECT_EQ(closed.TournamentPoints, 36);
    // The prize is 8 per tournament point: 36 points give 288.
    EXPECT_EQ(closed.Prize, 8 * 36);
    EXPECT_EQ(closed.Money, 1234);
    EXPECT_EQ(closed.Level, 4);
    // RankingPositionOf counts from 0 while the entry keeps a 1-based place, so index 0 would be
    // filed as 1.
    EXPECT_EQ(closed.RankingPosition, RankingPositionOf(*g, kPlayer) + 1);
    EXPECT_EQ(history.Current.Tournament, 1);
    // A second call on the same state finds nothing new to close, so no entry is filed twice.
    EXPECT_FALSE(FollowTournamentClose(history, *g));
}

// Results holds one slot per calendar place, so a savegame alone yields the latest value of each
// slot. With YearsCompleted 1 and CurrentTournament 5, places 5 to 29 come from year 1 and places
// 0 to 4 from year 2, thirty entries in calendar order.
TEST(CareerHistory, ASavegameAloneGivesItsLastThirtyResultsInCalendarOrder)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 12);
    g->YearsCompleted = 1;
    g->CurrentTournament = 5;
    for (int t = 0; t < kTournamentCount; ++t)
        g->Player().Results[t] = t + 1;
    UpdateRanking(*g);

    const TCareerHistory history = RebuildHistory(*g, kNoteNoCompanion.source);
    EXPECT_EQ(history.Note, kNoteNoCompanion.source);
    ASSERT_EQ(history.Entries.size(), static_cast<std::size_t>(kTournamentCount));
    // Last season's tournaments from the current one on, then this season's.
    EXPECT_EQ(history.Entries.front().Year, 1);
    EXPECT_EQ(history.Entries.front().Tournament, 5);
    EXPECT_EQ(history.Entries.back().Year, 2);
    EXPECT_EQ(history.Entries.back().Tournament, 4);
    for (const TTournamentEntry& e : history.Entries) {
        EXPECT_EQ(e.TournamentPoints, e.Tournament + 1);
        // Rebuilt entries carry only points: they are not marked closed and their outcome stays
        // Unknown.
        EXPECT_FALSE(e.Closed);
        EXPECT_EQ(e.Outcome(), TTournamentOutcome::Unknown);
        // Only the newest entry, the current tournament's, gets a ranking place, taken from the
        // state's ranking; every older one keeps 0.
        EXPECT_EQ(e.RankingPosition, &e == &history.Entries.back() ? RankingPositionOf(*g, kPlayer) + 1 : 0);
    }
    EXPECT_TRUE(HistoryFits(history, *g)) << "what a savegame gives fits it";

    // In the first season there is no season before it to give results.
    g->YearsCompleted = 0;
    // With YearsCompleted 0 only places 0 to 4 of the current season are known, giving 5 entries.
    EXPECT_EQ(RebuildHistory(*g, "").Entries.size(), 5u);
}

// Each case below changes one thing on a copy of a fitting history: the player name, the current
// tournament or year, one entry's points, the number of entries or the newest ranking place. Any
// one of these must make the history stop fitting.
TEST(CareerHistory, OnlyAHistoryOfTheSameCareerAtTheSamePlaceFitsALoadedState)
{
    CareerHost host;
    GamePtr g = NewCareer(host, 13);
    g->CurrentTournament = 3;
    for (int t = 0; t < 3; ++t)
        g->Player().Results[t] = 10 * t;
    UpdateRanking(*g);
    // CurrentTournament 3 in the first season gives three entries, with points 0, 10 and 20.
    const TCareerHistory good = RebuildHistory(*g, "");
    ASSERT_TRUE(HistoryFits(good, *g));

    const struct {
        const char* Name;
        void (*Spoil)(TCareerHistory&);
    } cases[] = {
        {"another player", [](TCareerHistory& h) { h.PlayerName += "x"; }},
        {"another tournament", [](TCareerHistory& h) { h.Current.Tournament = 4; }},
        {"another season", [](TCareerHistory& h) { h.Current.Year = 2; }},
        {"other points", [](TCareerHistory& h) { h.Entries[1].TournamentPoints += 1; }},
        {"a tournament missing", [](TCareerHistory& h) { h.Entries.erase(h.Entries.begin() + 1); }},
        {"another ranking", [](TCareerHistory& h) { h.Entries.back().RankingPosition += 1; }},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so one failing change cannot hide behind another.
        TCareerHistory spoilt = good;
        c.Spoil(spoilt);
        EXPECT_FALSE(HistoryFits(spoilt, *g)) << c.Name;
    }
}

// CompanionPath swaps a final lower-case .sav for .history and otherwise appends .history. The
// match is case-sensitive, a .sav inside a directory name is left alone, and a name that is only
// .sav gets the suffix appended rather than being emptied.
TEST(CareerRecord, CompanionPathsAndOrdinals)
{
    const std::pair<const char*, const char*> paths[] = {
        {"/home/ann/career.sav", "/home/ann/career.history"},
        {"career", "career.history"},
        {"career.SAV", "career.SAV.history"},
        {"/saves.sav/career.txt", "/saves.sav/career.txt.history"},
        {".sav", ".sav.history"},
    };
    for (const auto& [savegame, companion] : paths)
        EXPECT_EQ(CompanionPath(savegame), companion) << savegame;

    // 11, 12, 13 and 111 take th although their last digit would give st, nd or rd; 21, 22 and 101
    // follow their last digit.
    const std::pair<int, const char*> places[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                  {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                                                  {22, "22nd"}, {101, "101st"}, {111, "111th"}, {128, "128th"}};
    for (const auto& [place, text] : places)
        EXPECT_EQ(PlaceOrdinal(place, EnglishTexts()), text);
}

// EndedSeasonSummary gives a text only once the entries hold a whole season; after 29 of them it
// still returns nothing.
TEST(CareerRecord, SeasonSummarySaysHowTheSeasonWent)
{
    TCareerHistory history;
    for (int t = 0; t < kTournamentCount; ++t) {
        // Twenty-nine ordinary entries each add 2 points, $16, one win and one loss, with places
        // running from 40 down to 12.
        TTournamentEntry e{.Year = 1,
                           .Tournament = t,
                           .RankingPosition = 40 - t,
                           .TournamentPoints = 2,
                           .Prize = 16,
                           .Closed = true,
                           .MatchesKnown = true,
                           .Entered = true,
                           .InDraw = true,
                           .MatchesWon = 1,
                           .MatchesLost = 1};
        // The last tournament, place 29, is a title with 80 points and $640. The totals are then
        // 29 × 2 + 80 = 138 points, 29 × 16 + 640 = $1104, 29 + 7 = 36 wins and 29 losses.
        if (t == 29)
            e = {.Year = 1,
                 .Tournament = t,
                 .RankingPosition = 11,
                 .TournamentPoints = 80,
                 .Prize = 640,
                 .Closed = true,
                 .MatchesKnown = true,
                 .Entered = true,
                 .InDraw = true,
                 .LastRound = 2,
                 .TitleWon = true,
                 .MatchesWon = 7,
                 .KnockOutsGiven = 2};
        history.Entries.push_back(e);
        if (t == 28) {
            EXPECT_FALSE(EndedSeasonSummary(history, EnglishTexts())) << "the season is not over yet";
        }
    }
    const auto summary = EndedSeasonSummary(history, EnglishTexts());
    ASSERT_TRUE(summary);
    // The 11th is both the final entry's place and the season's best, since the other entries end
    // at 12.
    EXPECT_EQ(*summary, "Season 1 is over: ranked 11th with 138 tournament points, $1104 in prize money; 1 title, "
                        "36 matches won and 29 lost, 2 knock-outs given and 0 taken.");
    // CareerTables lists each title and the single best-ranked entry; here both are the title at
    // place 29.
    const TCareerTables tables = CareerTables(history);
    ASSERT_EQ(tables.Titles.size(), 1u);
    EXPECT_EQ(tables.Titles[0].Tournament, 29);
    ASSERT_TRUE(tables.BestRanking);
    EXPECT_EQ(tables.BestRanking->RankingPosition, 11);
}

}  // namespace

namespace {

// Thirty entries of INT32_MAX prize add up to 64424509410, and thirty of a billion points to
// 30000000000. Both are beyond an int, and the tables and the summary are expected to carry them
// in full.
TEST(CareerRecord, TheLargestNumbersAFileMayHoldAddUpWithoutRunningOver)
{
    // A hand-edited career at the edge of every bound: its season's points
    // and prize money pass what an int holds.
    TCareerHistory history;
    for (int t = 0; t < kTournamentCount; ++t)
        history.Entries.push_back({.Year = 1,
                                   .Tournament = t,
                                   .TournamentPoints = 1'000'000'000,
                                   .Prize = INT32_MAX,
                                   .Closed = true,
                                   .Level = 9'000,
                                   .Money = 1'000'000'000});
    const TCareerTables tables = CareerTables(history);
    ASSERT_EQ(tables.PrizeBySeason.size(), 1u);
    // The factor is widened to int64 before multiplying, so the expectation itself cannot
    // overflow.
    EXPECT_EQ(tables.PrizeBySeason[0].Prize, std::int64_t{INT32_MAX} * kTournamentCount);
    const std::optional<std::string> summary = EndedSeasonSummary(history, EnglishTexts());
    ASSERT_TRUE(summary);
    // Only the totals are searched for, since the rest of the sentence does not depend on these
    // bounds.
    EXPECT_NE(summary->find("30000000000 tournament points, $64424509410 in prize money"), std::string::npos)
        << *summary;
}

}  // namespace
