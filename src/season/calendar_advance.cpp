#include "season/calendar_advance.h"

#include "core/saved_numbers.h"
#include "duel/auto_match.h"
#include "persistence/highscore.h"
#include "season/tournament.h"
#include "world/calendar.h"
#include "world/career_caption.h"
#include "world/ranking.h"

#include <algorithm>
#include <cstdint>

namespace {

// The player is still in the tournament while a match of the current round
// that it stands in is still to come or has been won by it.
bool PlayerStillIn(const TGameState& g)
{
    for (int k = 0; k <= g.LastMatchIndex; ++k) {
        if (g.DrawSlots[2 * k] != kPlayer)
            continue;
        const bool won = g.MatchScores[2 * k] > g.MatchScores[2 * k + 1];
        if (won || k > g.CurrentMatch)
            return true;
    }
    return false;
}

// Every remaining match of every remaining round, played by the computer.
void PlayOutTournament(TGameState& g, Host& host)
{
    while (!TournamentComplete(g)) {
        // The player has lost or is not in the draw, so no match of its can
        // come; a draw from a hand-edited savegame may still hold one, and it
        // is played out like the others.
        if (StartNextMatch(g, host) == MatchStart::PlayerMatchStarted)
            AutoPlayMatch(g, host);
    }
}

// Between one tournament and the next, 16 to 20 LP and MP a rest day.
void Recover(TGameState& g, TMageRecord& mage, int restDays)
{
    const int r1 = g.Rng.Draw();
    const int r2 = g.Rng.Draw();
    const std::int64_t lp = mage.LP + static_cast<std::int64_t>(16 + r1 % 5) * restDays;
    const std::int64_t mp = mage.MP + static_cast<std::int64_t>(16 + r2 % 5) * restDays;
    mage.LP = static_cast<int>(std::min<std::int64_t>(lp, mage.MaxLP));
    mage.MP = static_cast<int>(std::min<std::int64_t>(mp, mage.MaxMP));
}

}  // namespace

void CloseTournament(TGameState& g, Host& host)
{
    const int t = g.CurrentTournament;
    g.CurrentTournament = t + 1;
    g.CareerPoints = AddHeld(g.CareerPoints, g.Player().TournamentPoints);
    // Before the year can change: the last tournament of the fifth season
    // still counts for the table.
    UpdateHighscore(g, host);

    const int restDays = CalendarEntry(t).RestDays;
    for (TMageRecord& mage : g.Roster) {
        // The slot of this tournament is overwritten: last season's edition
        // of it stops counting now.
        mage.Results[t] = mage.TournamentPoints;
        mage.Money = AddHeld(mage.Money, static_cast<std::int64_t>(kPrizePerPoint) * mage.TournamentPoints);
        Recover(g, mage, restDays);
    }

    if (g.CurrentTournament == kTournamentCount) {
        g.CurrentTournament = 0;
        g.YearsCompleted = AddHeld(g.YearsCompleted, 1, kLargestSavedYears);
        if (g.YearsCompleted == kHighscoreYears)
            ShowMessage(host,
                        TR_TEXT("Messages", "You completed your fifth year now. All further points will not be added "
                                            "to your highscore."),
                        {}, MsgButtons::Ok, MsgIcon::Information);
        host.SetCaption(CareerCaption(g, host));
    }
}

void NextTournament(TGameState& g, Host& host)
{
    if (!TournamentComplete(g)) {
        if (PlayerStillIn(g)) {
            ShowMessage(host, TR_TEXT("Messages", "You are still in the tournament!"), {}, MsgButtons::Ok,
                        MsgIcon::Warning);
            return;
        }
        if (ShowMessage(host, TR_TEXT("Messages", "Do you want to leave this tournament ?"), {}, MsgButtons::YesNo,
                        MsgIcon::Question) !=
            MsgAnswer::Yes)
            return;
        PlayOutTournament(g, host);
    }

    CloseTournament(g, host);
    UpdateRanking(g);
    EnterTournament(g, host);
    g.CurrentMatch = -1;
    BuyOfferedSpells(g);
}
