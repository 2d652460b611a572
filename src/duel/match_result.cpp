#include "duel/match_result.h"

#include "core/saved_numbers.h"
#include "world/calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int kUnchanged = -1;  // the loser keeps the points it has
constexpr int kFinalRound = 2;

// The points a loser takes from the tournament, by the round it lost in
// (RoundCounter 2 = the final .. 8 = the round of 128) and the class A..D.
constexpr std::array<std::array<int, 4>, 9> kLoserPoints = {{
    {kUnchanged, kUnchanged, kUnchanged, kUnchanged},  // 0: no round
    {kUnchanged, kUnchanged, kUnchanged, kUnchanged},  // 1: no round
    {65, 33, 20, 13},                                  // 2: final
    {50, 25, 15, 8},                                   // 3: semifinals
    {36, 18, 10, 5},                                   // 4: quarterfinals
    {17, 10, 6, 2},                                    // 5: round of 16
    {10, 6, 3, kUnchanged},                            // 6: round of 32
    {5, 3, kUnchanged, kUnchanged},                    // 7: round of 64
    {kUnchanged, kUnchanged, kUnchanged, kUnchanged},  // 8: round of 128
}};

// The points of the final's winner, by class A..D.
constexpr std::array<int, 4> kFinalWinnerPoints = {80, 45, 30, 20};

// The class of the tournament in progress as 0..3 for A..D, or -1 when the
// calendar holds no such tournament.
int ClassColumn(const TGameState& g)
{
    if (g.CurrentTournament < 0 || g.CurrentTournament >= kTournamentCount)
        return -1;
    const int cls = CalendarEntry(g.CurrentTournament).Class;
    return cls >= 1 && cls <= 4 ? cls - 1 : -1;
}

void AwardFinalWinnerPoints(TGameState& g, int winner)
{
    const int column = ClassColumn(g);
    if (g.RoundCounter == kFinalRound && column >= 0)
        g.Roster[winner].TournamentPoints = kFinalWinnerPoints[column];
}

}  // namespace

TExperienceReport GainExperience(TGameState& g, int mage, int points, int talent)
{
    TMageRecord& m = g.Roster[mage];
    const int levelBefore = m.Level;
    const int maxLPBefore = m.MaxLP;
    const int maxMPBefore = m.MaxMP;
    m.Experience = AddHeld(m.Experience, points, kLargestSavedExperience);
    // A mage may lag several levels behind its experience (a loaded career):
    // it catches up on all of them now, each with its own rewards. The
    // threshold is compared in 64 bits so that no level count overflows it.
    while (m.Experience >= 25LL * m.Level * m.Level + 75LL * m.Level) {
        ++m.Level;
        m.Talent[talent] = AddHeld(m.Talent[talent], 1);
        m.MaxLP = AddHeld(m.MaxLP, 15 + g.Rng.Draw() % 10);
        m.MaxMP = AddHeld(m.MaxMP, 15 + g.Rng.Draw() % 10);
    }
    return {.Points = points,
            .ExperienceAfter = m.Experience,
            .LevelBefore = levelBefore,
            .LevelAfter = m.Level,
            .Talent = talent,
            .TalentAfter = m.Talent[talent],
            .MaxLPGained = m.MaxLP - maxLPBefore,
            .MaxLPAfter = m.MaxLP,
            .MaxMPGained = m.MaxMP - maxMPBefore,
            .MaxMPAfter = m.MaxMP};
}

std::optional<int> LoserPoints(int roundCounter, int tournamentClass)
{
    if (tournamentClass < 1 || tournamentClass > 4 || roundCounter < 0 ||
        roundCounter >= static_cast<int>(kLoserPoints.size()))
        return std::nullopt;
    const int points = kLoserPoints[roundCounter][tournamentClass - 1];
    return points == kUnchanged ? std::nullopt : std::optional<int>(points);
}

int FinalWinnerPoints(int tournamentClass)
{
    return tournamentClass >= 1 && tournamentClass <= 4 ? kFinalWinnerPoints[tournamentClass - 1] : 0;
}

void AwardLoserPoints(TGameState& g, int loser)
{
    const int column = ClassColumn(g);
    if (column < 0 || g.RoundCounter < 0 || g.RoundCounter >= static_cast<int>(kLoserPoints.size()))
        return;
    const int points = kLoserPoints[g.RoundCounter][column];
    if (points != kUnchanged)
        g.Roster[loser].TournamentPoints = points;
}

std::optional<TMatchReport> DecideMatch(TGameState& g)
{
    TMatchReport report;
    const bool decided = g.FirstPoints != g.SecondPoints;
    if (decided) {
        const bool firstWins = g.FirstPoints > g.SecondPoints;
        report.Winner = firstWins ? g.FirstMage : g.SecondMage;
        report.Loser = firstWins ? g.SecondMage : g.FirstMage;
        AwardLoserPoints(g, report.Loser);
        g.MatchDecided = true;
        AwardFinalWinnerPoints(g, report.Winner);
    }
    // The draw keeps the score; a match outside any draw has no slot for it.
    if (g.MatchDecided && g.CurrentMatch >= 0 && 2 * g.CurrentMatch + 1 < kMageCount) {
        g.MatchScores[2 * g.CurrentMatch] = g.FirstPoints;
        g.MatchScores[2 * g.CurrentMatch + 1] = g.SecondPoints;
    }
    if (!decided)
        return std::nullopt;
    report.FirstPoints = g.FirstPoints;
    report.SecondPoints = g.SecondPoints;
    report.WinnerTournamentPoints = g.Roster[report.Winner].TournamentPoints;
    report.LoserTournamentPoints = g.Roster[report.Loser].TournamentPoints;
    return report;
}

std::optional<TMatchReport> ForfeitMatch(TGameState& g, Host& host, int loser, TMatchEnd how)
{
    // The winner is given one point more than the loser, unless it leads already.
    if (loser == g.FirstMage && g.FirstPoints >= g.SecondPoints)
        g.SecondPoints = g.FirstPoints + 1;
    if (loser == g.SecondMage && g.SecondPoints >= g.FirstPoints)
        g.FirstPoints = g.SecondPoints + 1;
    std::optional<TMatchReport> report = DecideMatch(g);
    host.Repaint();
    if (report)
        report->How = how;
    return report;
}
