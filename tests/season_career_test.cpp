// Whole seasons of a career played automatically, the player taking part or
// declining, fighting or retreating, leaving early or watching to the end,
// with the ranking and the tournament checked after every "Next" and the
// career saved and loaded at every season's end.

#include "persistence/savegame.h"
#include "persistence/settings_file.h"
#include "season/calendar_advance.h"
#include "season/tournament.h"
#include "support/career_checks.h"
#include "support/career_fixture.h"
#include "world/calendar.h"
#include "world/career_caption.h"
#include "world/roster.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kStillIn = "You are still in the tournament!";
constexpr const char* kNotQualified = "Sorry, you are not qualified.";
constexpr const char* kFifthYear =
    "You completed your fifth year now. All further points will not be added to your highscore.";

// What the season's own rules add to the career's invariants: the player
// is in the draw exactly when it entered and qualified.
void ExpectPlayerDrawn(const TGameState& g, bool playerQualified)
{
    bool drawn = false;
    for (int slot = 0; slot < FieldSize(CalendarEntry(g.CurrentTournament).Class); ++slot)
        drawn = drawn || g.DrawSlots[slot] == kPlayer;
    EXPECT_EQ(drawn, g.Player().Entered == 1 && playerQualified);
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
    ASSERT_EQ(BrokenInCareer(*g), "");
    ExpectPlayerDrawn(*g, true);

    constexpr int kSeasons = 6;
    std::string tableAfterFifthSeason;
    for (tournamentNumber = 1; tournamentNumber <= kSeasons * kTournamentCount; ++tournamentNumber) {
        SCOPED_TRACE("tournament " + std::to_string(tournamentNumber));
        const int t = g->CurrentTournament;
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
        const int careerPointsBefore = g->CareerPoints;
        NextTournament(*g, host);  // leaves (Yes) when asked

        // The closed tournament, the ranking and the next tournament.
        ASSERT_EQ(BrokenAfterClose(*g, t, careerPointsBefore), "");
        ExpectPlayerDrawn(*g, host.Count(kNotQualified) == 0);
        if (!playerDrawn) {
            ASSERT_EQ(g->Player().Results[t], 0);
        }

        // The calendar and the season.
        ASSERT_EQ(g->CurrentTournament, tournamentNumber % kTournamentCount);
        ASSERT_EQ(g->YearsCompleted, tournamentNumber / kTournamentCount);
        ASSERT_EQ(host.Count(kFifthYear), g->YearsCompleted == 5 && yearsBefore == 4 ? 1 : 0);

        if (g->CurrentTournament == 0) {
            ASSERT_EQ(host.Caption, CareerCaption(*g, EnglishTexts()));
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
