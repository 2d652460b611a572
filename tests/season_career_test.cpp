// Whole seasons of a career played automatically, the player taking part or
// declining, fighting or retreating, leaving early or watching to the end,
// with the ranking and the tournament checked after every "Next" and the
// career saved and loaded at every season's end.

#include "persistence/savegame.h"
#include "persistence/settings_file.h"
#include "season/calendar_advance.h"
#include "season/tournament.h"
#include "support/career_fixture.h"
#include "world/calendar.h"
#include "world/career_caption.h"
#include "world/roster.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

constexpr const char* kStillIn = "You are still in the tournament!";
constexpr const char* kNotQualified = "Sorry, you are not qualified.";
constexpr const char* kFifthYear =
    "You completed your fifth year now. All further points will not be added to your highscore.";

// The points a mage can take from a tournament of the class.
std::set<int> PointsOfClass(int tournamentClass)
{
    switch (tournamentClass) {
    case 1: return {0, 5, 10, 17, 36, 50, 65, 80};
    case 2: return {0, 3, 6, 10, 18, 25, 33, 45};
    case 3: return {0, 3, 6, 10, 15, 20, 30};
    default: return {0, 2, 5, 8, 13, 20};
    }
}

void ExpectRankingSound(const TGameState& g)
{
    std::set<int> places(g.RankingOrder.begin(), g.RankingOrder.end());
    ASSERT_EQ(places.size(), static_cast<std::size_t>(kMageCount));
    for (const TMageRecord& mage : g.Roster)
        ASSERT_EQ(mage.RankingTotal, std::accumulate(mage.Results.begin(), mage.Results.end(), 0));
    for (int p = 0; p + 1 < kMageCount; ++p) {
        const TMageRecord& upper = g.Roster[g.RankingOrder[p]];
        const TMageRecord& lower = g.Roster[g.RankingOrder[p + 1]];
        ASSERT_GE(upper.RankingTotal, lower.RankingTotal) << "position " << p;
        if (upper.RankingTotal == lower.RankingTotal) {
            ASSERT_LT(g.RankingOrder[p], g.RankingOrder[p + 1]) << "tie at position " << p;
        }
    }
}

void ExpectFreshTournament(const TGameState& g, bool playerQualified)
{
    const int tournamentClass = CalendarEntry(g.CurrentTournament).Class;
    const int field = FieldSize(tournamentClass);
    ASSERT_EQ(g.CurrentMatch, -1);
    ASSERT_EQ(g.RoundCounter, EntryRoundCounter(tournamentClass));
    ASSERT_EQ(g.LastMatchIndex, field / 2 - 1);
    std::set<int> drawn;
    for (int slot = 0; slot < field; ++slot) {
        const int mage = g.DrawSlots[slot];
        ASSERT_TRUE(drawn.insert(mage).second) << "mage " << mage << " drawn twice";
        ASSERT_EQ(g.Roster[mage].Entered, 1);
        ASSERT_TRUE(slot % 2 == 0 || mage != kPlayer) << "the player second in its pair";
    }
    ASSERT_EQ(drawn.count(kPlayer) == 1, g.Player().Entered == 1 && playerQualified);
    for (const TMageRecord& mage : g.Roster) {
        ASSERT_EQ(mage.TournamentPoints, 0);
        ASSERT_LE(mage.LP, mage.MaxLP);
        ASSERT_LE(mage.MP, mage.MaxMP);
        ASSERT_GE(mage.Money, 0);
        ASSERT_GE(mage.Experience, mage.Level == 1 ? 0 : NextLevelThreshold(mage.Level - 1));
        ASSERT_LT(mage.Experience, NextLevelThreshold(mage.Level));
    }
}

TEST(Career, SixSeasonsPlayedAutomatically)
{
    CareerHost host;
    int tournamentNumber = 0;
    host.Decide = [&](const std::string& question) {
        if (question.rfind("Do you want to take part at ", 0) == 0)
            return tournamentNumber % 3 == 0 ? MsgAnswer::No : MsgAnswer::Yes;
        return MsgAnswer::Yes;  // leave the tournament
    };
    GamePtr g = NewCareer(host, 20240601u, true, "Career Tester");
    ExpectRankingSound(*g);
    ExpectFreshTournament(*g, true);

    constexpr int kSeasons = 6;
    int careerPoints = 0;
    std::string tableAfterFifthSeason;
    for (tournamentNumber = 1; tournamentNumber <= kSeasons * kTournamentCount; ++tournamentNumber) {
        SCOPED_TRACE("tournament " + std::to_string(tournamentNumber));
        const int t = g->CurrentTournament;
        const int tournamentClass = CalendarEntry(t).Class;
        const bool playerDrawn = NextOpponent(*g) != 0;

        if (playerDrawn) {
            host.Messages.clear();
            NextTournament(*g, host);  // too early
            ASSERT_EQ(host.MessageTexts(), std::vector<std::string>{kStillIn});
            PlayWhilePlayerIsIn(*g, host, tournamentNumber % 2 == 0 ? PlayerStyle::Fight : PlayerStyle::Retreat);
        }
        if (tournamentNumber % 4 == 0) {  // watch the rest on the tournament screen
            while (!TournamentComplete(*g))
                ASSERT_NE(StartNextMatch(*g, host), MatchStart::PlayerMatchStarted);
        }

        host.Messages.clear();
        const int yearsBefore = g->YearsCompleted;
        NextTournament(*g, host);  // leaves (Yes) when asked

        // The closed tournament's results.
        careerPoints += g->Player().Results[t];
        ASSERT_EQ(g->CareerPoints, careerPoints);
        int winners = 0;
        for (const TMageRecord& mage : g->Roster) {
            ASSERT_EQ(PointsOfClass(tournamentClass).count(mage.Results[t]), 1u) << mage.Results[t];
            winners += mage.Results[t] == *PointsOfClass(tournamentClass).rbegin();
        }
        ASSERT_EQ(winners, 1);
        if (!playerDrawn) {
            ASSERT_EQ(g->Player().Results[t], 0);
        }

        // The calendar and the season.
        ASSERT_EQ(g->CurrentTournament, tournamentNumber % kTournamentCount);
        ASSERT_EQ(g->YearsCompleted, tournamentNumber / kTournamentCount);
        ASSERT_EQ(host.Count(kFifthYear), g->YearsCompleted == 5 && yearsBefore == 4 ? 1 : 0);

        // The next tournament.
        ExpectRankingSound(*g);
        ExpectFreshTournament(*g, host.Count(kNotQualified) == 0);

        if (g->CurrentTournament == 0) {
            ASSERT_EQ(host.Caption, CareerCaption(*g));
            const std::string table = host.Files[host.SettingsFilePath()];
            if (g->YearsCompleted == 5)
                tableAfterFifthSeason = table;
            if (g->YearsCompleted > 5) {
                ASSERT_EQ(table, tableAfterFifthSeason) << "the sixth season leaves the table alone";
            }
            // Save, load into another game, and go on from the loaded one.
            host.SaveAnswers.push_back("career.sav");
            Saveas1Click(*g, host);
            GamePtr loaded = NewCareer(host, 1);
            host.OpenAnswers.push_back("career.sav");
            Open1Click(*loaded, host);
            ASSERT_EQ(WriteSavegame(*loaded), WriteSavegame(*g));
            loaded->Rng = g->Rng;  // the generator is not part of a savegame
            g = std::move(loaded);
        }
    }
    const TSettingsFile table(host.Files[host.SettingsFilePath()]);
    EXPECT_EQ(table.Value("High", "Name1"), "Career Tester");
    EXPECT_EQ(table.Value("High", "Years1"), "5");
}

}  // namespace
