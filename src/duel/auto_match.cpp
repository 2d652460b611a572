#include "duel/auto_match.h"

#include "duel/auto_exchange.h"
#include "duel/cast_draw.h"
#include "duel/exchange.h"
#include "duel/spell_choice.h"

namespace {

// The first mage attacks: it chooses before any doping touches it.
void FirstMageAttacks(TGameState& g, Host& host, int first, int second)
{
    const int attack = ChooseAttackSpell(g, first, second);
    const bool attackDoped = g.AttackDopingPending;
    if (attackDoped)
        ApplyDoping(g, first);
    const bool attackWorks = CastSucceeds(g, first, SpellKind::Attack, attack);
    if (attackDoped)
        RemoveDoping(g, first, 0);

    const bool defenceDoped = g.DefenceDopingPending;
    if (defenceDoped)
        ApplyDoping(g, second);
    const int r = DrawCastNumber(g.Rng);
    const int defence = ChooseDefenceSpell(g, second, first);
    const bool defenceWorks = CastWorksFor(g.Roster[second], SpellKind::Defence, defence, r);
    if (defenceDoped)
        RemoveDoping(g, second, 1);

    ResolveExchange(g, host, attack, attackWorks, defence, defenceWorks);
}

// The second mage attacks: the first mage's defence is chosen and drawn
// first, then the attacker draws its number and chooses.
void SecondMageAttacks(TGameState& g, Host& host, int first, int second)
{
    const bool defenceDoped = g.DefenceDopingPending;
    if (defenceDoped)
        ApplyDoping(g, first);
    const int defence = ChooseDefenceSpell(g, first, second);
    const bool defenceWorks = CastWorksFor(g.Roster[first], SpellKind::Defence, defence, DrawCastNumber(g.Rng));
    if (defenceDoped)
        RemoveDoping(g, first, 1);

    const bool attackDoped = g.AttackDopingPending;
    if (attackDoped)
        ApplyDoping(g, second);
    const int r = DrawCastNumber(g.Rng);
    const int attack = ChooseAttackSpell(g, second, first);
    const bool attackWorks = CastWorksFor(g.Roster[second], SpellKind::Attack, attack, r);
    if (attackDoped)
        RemoveDoping(g, second, 0);

    ResolveExchange(g, host, attack, attackWorks, defence, defenceWorks);
}

}  // namespace

void PlayAutoExchange(TGameState& g, Host& host)
{
    if (g.FirstAttacksNext)
        FirstMageAttacks(g, host, g.FirstMage, g.SecondMage);
    else
        SecondMageAttacks(g, host, g.FirstMage, g.SecondMage);
}

void AutoPlayMatch(TGameState& g, Host& host)
{
    // Every exchange costs both mages MP and a mage at 0 MP gives up, so the
    // match always comes to its decision.
    while (!g.MatchDecided)
        PlayAutoExchange(g, host);
}
