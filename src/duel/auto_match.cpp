#include "duel/auto_match.h"

#include "duel/auto_exchange.h"
#include "duel/doped_cast.h"
#include "duel/exchange.h"

namespace {

// The first mage attacks: it chooses before any doping touches it; the
// defender draws its number, then chooses.
TExchangeReport FirstMageAttacks(TGameState& g, Host& host, int first, int second)
{
    const TCast attack = ComputerCast(g, first, second, SpellKind::Attack, TCastOrder::ChooseThenDope);
    const TCast defence = ComputerCast(g, second, first, SpellKind::Defence, TCastOrder::DrawThenChoose);
    return ResolveExchange(g, host, attack, defence);
}

// The second mage attacks: the first mage's defence is chosen and drawn
// first, then the attacker draws its number and chooses.
TExchangeReport SecondMageAttacks(TGameState& g, Host& host, int first, int second)
{
    const TCast defence = ComputerCast(g, first, second, SpellKind::Defence, TCastOrder::DopeThenChoose);
    const TCast attack = ComputerCast(g, second, first, SpellKind::Attack, TCastOrder::DrawThenChoose);
    return ResolveExchange(g, host, attack, defence);
}

}  // namespace

TExchangeReport PlayAutoExchange(TGameState& g, Host& host)
{
    if (g.FirstAttacksNext)
        return FirstMageAttacks(g, host, g.FirstMage, g.SecondMage);
    return SecondMageAttacks(g, host, g.FirstMage, g.SecondMage);
}

void AutoPlayMatch(TGameState& g, Host& host)
{
    // Every exchange costs both mages MP and a mage at 0 MP gives up, so the
    // match always comes to its decision.
    while (!g.MatchDecided)
        PlayAutoExchange(g, host);
}
