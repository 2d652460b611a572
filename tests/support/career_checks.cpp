/*
 * Checks a TGameState against the career's invariants and returns the message of the first check
 * that fails, or an empty string. Each public function makes a Checks and runs CheckCareer's
 * groups in order: the ranking, each mage, the freshly opened tournament, and a savegame round
 * trip. BrokenAfterClose first checks the closed tournament's results and the career points. Every
 * check runs even after a failure, but only the first message is kept, so the order of the calls
 * decides what is reported.
 */
#include "support/career_checks.h"

#include "duel/match_result.h"
#include "persistence/savegame.h"
#include "season/tournament.h"
#include "world/calendar.h"
#include "world/roster.h"

#include <numeric>
#include <set>

namespace {

// Keeps the first thing found broken.
class Checks {
public:
    // Records what only when the check fails and nothing has been recorded yet, so later failures
    // are ignored.
    void Expect(bool holds, const std::string& what)
    {
        if (!holds && first_.empty())
            first_ = what;
    }
    // An empty string means every check so far held.
    const std::string& First() const { return first_; }

private:
    std::string first_;
};

// The points a mage can take from a tournament of the class.
std::set<int> PointsOfClass(int tournamentClass)
{
    // The highest value in each set is the winner's points, which BrokenAfterClose counts. Any
    // class other than 1 to 3 takes the default set.
    switch (tournamentClass) {
    case 1: return {0, 5, 10, 17, 36, 50, 65, 80};
    case 2: return {0, 3, 6, 10, 18, 25, 33, 45};
    case 3: return {0, 3, 6, 10, 15, 20, 30};
    default: return {0, 2, 5, 8, 13, 20};
    }
}

void CheckRanking(const TGameState& g, Checks& c)
{
    const std::set<int> places(g.RankingOrder.begin(), g.RankingOrder.end());
    // The distinct entries must be exactly 0 through kMageCount - 1: as many as there are mages,
    // with the lowest 0 and the highest kMageCount - 1.
    c.Expect(places.size() == static_cast<std::size_t>(kMageCount) && *places.begin() == 0 &&
                 *places.rbegin() == kMageCount - 1,
             "the ranking holds every mage once");
    for (int p = 0; p + 1 < kMageCount; ++p) {
        const TMageRecord& upper = g.Roster[g.RankingOrder[p]];
        const TMageRecord& lower = g.Roster[g.RankingOrder[p + 1]];
        // A higher total comes first, and equal totals go by the lower roster index; two mages on
        // 20 points with indices 3 and 7 must appear as 3, then 7.
        c.Expect(upper.RankingTotal > lower.RankingTotal ||
                     (upper.RankingTotal == lower.RankingTotal && g.RankingOrder[p] < g.RankingOrder[p + 1]),
                 "the ranking is out of order at position " + std::to_string(p));
    }
}

void CheckMages(const TGameState& g, Checks& c)
{
    for (const TMageRecord& mage : g.Roster) {
        c.Expect(mage.RankingTotal == std::accumulate(mage.Results.begin(), mage.Results.end(), 0),
                 "a total is the sum of the results");
        // This holds only right after a tournament has opened, which is the only state these
        // checks accept.
        c.Expect(mage.TournamentPoints == 0, "no points yet in the new tournament");
        c.Expect(mage.LP >= 0 && mage.LP <= mage.MaxLP && mage.MP >= 0 && mage.MP <= mage.MaxMP,
                 "LP and MP within their maxima");
        c.Expect(mage.Money >= 0, "no debts");
        // Level L needs experience in the range from NextLevelThreshold(L - 1) up to but not
        // including NextLevelThreshold(L), and level 1 starts from 0.
        c.Expect(mage.Level >= 1 && mage.Experience >= (mage.Level == 1 ? 0 : NextLevelThreshold(mage.Level - 1)) &&
                     mage.Experience < NextLevelThreshold(mage.Level),
                 "the level fits the experience");
        for (const int known : mage.KnownSpell)
            c.Expect(known == 0 || known == 1, "spells known or not");
        for (const int talent : mage.Talent)
            c.Expect(talent >= 1, "talents at least 1");
    }
}

void CheckFreshTournament(const TGameState& g, Checks& c)
{
    const int tournamentClass = CalendarEntry(g.CurrentTournament).Class;
    // CurrentMatch -1 means no match of the round has been played yet; with a field of 16,
    // LastMatchIndex must be 16 / 2 - 1 = 7.
    c.Expect(g.CurrentMatch == -1 && g.RoundCounter == EntryRoundCounter(tournamentClass) &&
                 g.LastMatchIndex == FieldSize(tournamentClass) / 2 - 1,
             "the new tournament starts at its first round");
    std::set<int> drawn;
    for (int slot = 0; slot < FieldSize(tournamentClass); ++slot) {
        const int mage = g.DrawSlots[slot];
        // insert returns false for a mage already drawn, which catches a repeat in the draw.
        c.Expect(drawn.insert(mage).second && g.Roster[mage].Entered == 1, "the draw holds entered mages once");
        // The player may only sit in an even slot, the first of its pair; PlayerStillInTournament
        // relies on this.
        c.Expect(slot % 2 == 0 || mage != kPlayer, "the player first in its pair");
    }
}

void CheckKept(const TGameState& g, Checks& c)
{
    // Write, then read using g as the base, then write again, and compare the texts; fields the
    // savegame does not write are not compared.
    const std::string text = WriteSavegame(g);
    const std::optional<TGameState> loaded = ReadSavegame(text, g);
    c.Expect(loaded && WriteSavegame(*loaded) == text, "the state saves and loads back");
}

void CheckCareer(const TGameState& g, Checks& c)
{
    CheckRanking(g, c);
    CheckMages(g, c);
    CheckFreshTournament(g, c);
    CheckKept(g, c);
}

}  // namespace

std::string BrokenInCareer(const TGameState& g)
{
    Checks c;
    CheckCareer(g, c);
    return c.First();
}

std::string BrokenAfterClose(const TGameState& g, int closed, int careerPointsBefore)
{
    Checks c;
    // The career points must rise by exactly the player's result in the tournament just closed.
    c.Expect(g.CareerPoints == careerPointsBefore + g.Player().Results[closed], "career points add the result");
    const std::set<int> points = PointsOfClass(CalendarEntry(closed).Class);
    int winners = 0;
    for (const TMageRecord& mage : g.Roster) {
        c.Expect(points.count(mage.Results[closed]) == 1,
                 "a result of " + std::to_string(mage.Results[closed]) + " is none of the tournament's class");
        // The winner holds the class's top value, for example 80 in class 1, and exactly one mage
        // may hold it.
        winners += mage.Results[closed] == *points.rbegin();
    }
    c.Expect(winners == 1, "one winner");
    CheckCareer(g, c);
    return c.First();
}
