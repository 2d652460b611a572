#include "duel/duel_turn.h"

#include "duel/cast_draw.h"
#include "duel/effect_frames.h"
#include "duel/exchange.h"
#include "duel/spell_choice.h"

namespace {

// The turn's timers: casting frames at 300 ms, the marks of success or
// failure at 400 ms (the player's on the left, 30x; the opponent's, 35x).
constexpr int kCastingDelayMs = 300;
constexpr int kMarkDelayMs = 400;
constexpr int kPlayerCasting = 300, kPlayerWorks = 301, kPlayerFails = 302;
constexpr int kOpponentCasting = 350, kOpponentWorks = 351, kOpponentFails = 352;

void StartPlayerMark(Host& host, bool works) { host.StartTimer(works ? kPlayerWorks : kPlayerFails, kMarkDelayMs); }
void StartOpponentMark(Host& host, bool works)
{
    host.StartTimer(works ? kOpponentWorks : kOpponentFails, kMarkDelayMs);
}

// The player's own cast, with a pending doping of its kind raising its
// talents for this one draw.
bool PlayerCast(TGameState& g, int player, SpellKind kind, int spell)
{
    const bool doped = kind == SpellKind::Attack ? g.AttackDopingPending : g.DefenceDopingPending;
    if (doped)
        ApplyDoping(g, player);
    const bool works = CastSucceeds(g, player, kind, spell);
    if (doped)
        RemoveDoping(g, player, kind == SpellKind::Attack ? 0 : 1);
    return works;
}

}  // namespace

void SetUpMatch(TGameState& g, int firstMage, int secondMage)
{
    g.FirstMage = firstMage;
    g.SecondMage = secondMage;
    g.FirstPoints = 0;
    g.SecondPoints = 0;
    g.FirstAttacks = 0;
    g.SecondAttacks = 0;
    g.FirstAttacksNext = true;
    g.MatchDecided = false;
    // The doping flags stay: a doping left over from the last exchange
    // anywhere helps the next one.
}

void PlayDuelTurn(TGameState& g, Host& host, int spell)
{
    // The screen offers only spells of the current phase while the match is
    // open; anything else would be an exchange outside the rules.
    const int phaseSpells = g.FirstAttacksNext ? kAttackSpellCount : kDefenceSpellCount;
    if (g.MatchDecided || spell < 0 || spell >= phaseSpells)
        return;

    const int player = g.FirstMage;
    const int opponent = g.SecondMage;
    host.StartTimer(kOpponentCasting, kCastingDelayMs);
    host.StartTimer(kPlayerCasting, kCastingDelayMs);

    if (g.FirstAttacksNext) {
        const bool playerWorks = PlayerCast(g, player, SpellKind::Attack, spell);
        // The opponent's number is drawn before it chooses; a pending
        // "Defence Doping" helps both its choice and its cast.
        const bool doped = g.DefenceDopingPending;
        if (doped)
            ApplyDoping(g, opponent);
        const int r = DrawCastNumber(g.Rng);
        const int defence = ChooseDefenceSpell(g, opponent, player);
        const bool opponentWorks = CastWorksFor(g.Roster[opponent], SpellKind::Defence, defence, r);
        if (doped)
            RemoveDoping(g, opponent, 1);
        StartPlayerMark(host, playerWorks);
        StartOpponentMark(host, opponentWorks);
        ResolveExchange(g, host, spell, playerWorks, defence, opponentWorks);
    } else {
        const bool playerWorks = PlayerCast(g, player, SpellKind::Defence, spell);
        const bool doped = g.AttackDopingPending;
        if (doped)
            ApplyDoping(g, opponent);
        const int r = DrawCastNumber(g.Rng);
        const int attack = ChooseAttackSpell(g, opponent, player);
        const bool opponentWorks = CastWorksFor(g.Roster[opponent], SpellKind::Attack, attack, r);
        if (doped)
            RemoveDoping(g, opponent, 0);
        StartOpponentMark(host, opponentWorks);
        StartPlayerMark(host, playerWorks);
        ResolveExchange(g, host, attack, opponentWorks, spell, playerWorks);
    }

    g.CurrentScreen = scDuel;
    // The new state shows at the repaint, after the frames have played.
    host.StartTimer(kRepaintTimer, kRepaintDelayMs);
}
