/*
 * Drives a career for the tests. CareerHost records each message box and answers questions through
 * Decide. NewCareer seeds the generator before StartNewGame, so one seed always gives the same new
 * game. PlayWhilePlayerIsIn calls StartNextMatch until the player is out, and whenever the
 * player's own match starts, PlayPlayersMatch plays it: with Fight it casts the cheapest spell it
 * can pay each exchange, and otherwise it retreats.
 */
#include "support/career_fixture.h"

#include "duel/duel_turn.h"
#include "duel/match_result.h"
#include "season/new_game.h"
#include "season/tournament.h"
#include "world/spell_catalogue.h"

#include <algorithm>

MsgAnswer CareerHost::ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons,
                                  MsgIcon icon)
{
    Messages.push_back({std::string(text), std::string(caption), buttons, icon});
    // A box with only Ok is answered Ok without asking Decide; any other box gets Decide's answer
    // for its text. Either way the box is recorded first.
    return buttons == MsgButtons::Ok ? MsgAnswer::Ok : Decide(std::string(text));
}

int CareerHost::Count(std::string_view text) const
{
    return static_cast<int>(
        std::count_if(Messages.begin(), Messages.end(), [&](const Message& m) { return m.Text == text; }));
}

GamePtr NewCareer(Host& host, std::uint32_t seed, bool hard, const std::string& name)
{
    auto g = std::make_unique<TGameState>();
    g->Rng.Seed(seed);
    StartNewGame(*g, host, NewGameChoice{name, hard});
    return g;
}

namespace {

// The cheapest spell of the current phase that the player knows and can pay,
// or -1.
int CheapestAffordableSpell(const TGameState& g)
{
    const TMageRecord& player = g.Player();
    // The phase chooses the list: attack spells start at index 0, and defence spells start at
    // kFirstDefenceSpell.
    const bool attacking = g.FirstAttacksNext;
    const int count = attacking ? kAttackSpellCount : kDefenceSpellCount;
    const int first = attacking ? 0 : kFirstDefenceSpell;
    int best = -1;
    for (int s = 0; s < count; ++s) {
        const int index = first + s;
        const int cost = Spell(index).Cost;
        // Because the cost must be strictly lower, a tie keeps the spell found first; best holds
        // an offset within the phase's list, not a catalogue index.
        if (player.KnownSpell[index] == 1 && cost <= player.MP && (best < 0 || cost < Spell(first + best).Cost))
            best = s;
    }
    return best;
}

}  // namespace

void PlayPlayersMatch(TGameState& g, Host& host, PlayerStyle style)
{
    // A match ends within a few dozen exchanges; the bound only keeps a
    // broken rule from hanging the test.
    for (int exchange = 0; exchange < 500 && !g.MatchDecided; ++exchange) {
        // Retreat gives -1 at once, so the loop breaks before any turn is played.
        const int spell = style == PlayerStyle::Fight ? CheapestAffordableSpell(g) : -1;
        if (spell < 0)
            break;
        PlayDuelTurn(g, host, spell);
    }
    // A match still undecided, because no spell could be paid or the bound was reached, ends with
    // the player retreating.
    if (!g.MatchDecided)
        ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);
    g.CurrentScreen = scTournament;      // "Continue"
}

bool PlayerStillInTournament(const TGameState& g)
{
    if (TournamentComplete(g))
        return false;
    // Pair k is the player's when slot 2k holds it. The player is still in if that pair has not
    // been played yet, or if it won the pair with a strictly higher score.
    for (int k = 0; k <= g.LastMatchIndex; ++k)
        if (g.DrawSlots[2 * k] == kPlayer && (k > g.CurrentMatch || g.MatchScores[2 * k] > g.MatchScores[2 * k + 1]))
            return true;
    return false;
}

void PlayWhilePlayerIsIn(TGameState& g, Host& host, PlayerStyle style)
{
    while (PlayerStillInTournament(g)) {
        // Any other start is a match without the player, and the loop goes on.
        if (StartNextMatch(g, host) == MatchStart::PlayerMatchStarted)
            PlayPlayersMatch(g, host, style);
    }
}
