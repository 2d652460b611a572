/*
 * Runs one cast inside its doping bracket. The bracket dopes the caster if a doping of the cast's
 * kind is pending, draws the cast number, checks it against the talents, then undopes. The choice
 * of spell falls at the point the order names, so it may see raised talents or come after the
 * draw.
 */
#include "duel/doped_cast.h"

#include "duel/cast_draw.h"
#include "duel/spell_choice.h"

namespace {

template <class Choose>
TCast DopedCast(TGameState& g, int mage, SpellKind kind, TCastOrder order, Choose choose)
{
    TCast cast;
    if (order == TCastOrder::ChooseThenDope)
        cast.Spell = choose();
    cast.Doped = kind == SpellKind::Attack ? g.AttackDopingPending : g.DefenceDopingPending;
    if (cast.Doped)
        ApplyDoping(g, mage);
    if (order == TCastOrder::DopeThenChoose)
        cast.Spell = choose();
    // The number is drawn exactly once in every order. Only whether the choice comes before or
    // after the draw changes.
    const int r = DrawCastNumber(g.Rng);
    if (order == TCastOrder::DrawThenChoose)
        cast.Spell = choose();
    cast.Works = CastWorksFor(g.Roster[mage], kind, cast.Spell, r);
    // Undoping comes after the talent check, so the check sees the raised talents.
    if (cast.Doped)
        RemoveDoping(g, mage, kind == SpellKind::Attack ? 0 : 1);
    return cast;
}

}  // namespace

TCast ComputerCast(TGameState& g, int mage, int opponent, SpellKind kind, TCastOrder order)
{
    return DopedCast(g, mage, kind, order, [&] {
        return kind == SpellKind::Attack ? ChooseAttackSpell(g, mage, opponent) : ChooseDefenceSpell(g, mage, opponent);
    });
}

TCast PlayerCast(TGameState& g, int mage, SpellKind kind, int spell)
{
    return DopedCast(g, mage, kind, TCastOrder::ChooseThenDope, [spell] { return spell; });
}

TExchangeReport ResolveExchange(TGameState& g, Host& host, const TCast& attack, const TCast& defence)
{
    // The spell-and-works overload builds the report, and the doped flags are added to it
    // afterwards.
    TExchangeReport report = ResolveExchange(g, host, attack.Spell, attack.Works, defence.Spell, defence.Works);
    report.Attack.Doped = attack.Doped;
    report.Defence.Doped = defence.Doped;
    return report;
}
