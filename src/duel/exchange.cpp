#include "duel/exchange.h"

#include "core/saved_numbers.h"
#include "core/sound.h"
#include "duel/cast_draw.h"
#include "duel/effect_frames.h"
#include "duel/match_result.h"
#include "world/spell_catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace {

// Which attacks a working defence stops: every attack a with
// FirstAttack <= a <= LastAttack whose row (a mod 6) is in Rows.
struct TBlockRule {
    int FirstAttack;
    int LastAttack;
    unsigned Rows;  // bit n: row n
};

constexpr unsigned kAllRows = 0b111111;
constexpr unsigned RowBits(std::initializer_list<int> rows)
{
    unsigned bits = 0;
    for (int row : rows)
        bits |= 1u << row;
    return bits;
}
constexpr TBlockRule kBlocksNothing{0, -1, 0};

constexpr std::array<TBlockRule, kDefenceSpellCount> kBlocking = {{
    {0, 5, kAllRows},                // "Fireproof": Fire
    {6, 11, kAllRows},               // "Hydrophobia": Water
    {12, 17, kAllRows},              // "Ultra Gravity": Ground
    {18, 23, kAllRows},              // "Dead Calm": Air
    {0, 11, kAllRows},               // "Grisu's Combi": Fire and Water
    {12, 23, kAllRows},              // "Master Ith's": Ground and Air
    {0, 29, RowBits({0, 1})},        // "Lowlevel-Blocker"
    {0, 29, RowBits({2, 3})},        // "Midlevel-Blocker"
    {0, 29, RowBits({4, 5})},        // "Toplevel-Blocker"
    {0, 29, RowBits({0, 5})},        // "Confuse Defence"
    {0, 29, RowBits({0, 1, 2})},     // "Great Prevent"
    {0, 29, RowBits({3, 4, 5})},     // "Greater Prevent"
    {24, 29, kAllRows},              // "Fair Play": every Other attack
    kBlocksNothing,                  // "Life Protection"
    kBlocksNothing,                  // "Risky Healing"
    kBlocksNothing,                  // "Attack Doping"
    kBlocksNothing,                  // "Shortcut"
    kBlocksNothing,                  // "Extravanganza"
}};

// LP an elemental attack takes from the defender, by who casts it: only
// "Rollin' Rocks" hits harder from the second mage.
struct TDamage {
    int ByFirstMage;
    int BySecondMage;
};
constexpr TDamage Same(int lp) { return {lp, lp}; }

constexpr std::array<TDamage, 24> kDamage = {{
    // Fire: "Candlelight" .. "Volcano"
    Same(1), Same(5), Same(10), Same(25), Same(40), Same(80),
    // Water: "Drizzle" .. "The Flood"
    Same(1), Same(3), Same(6), Same(15), Same(35), Same(70),
    // Ground: "Sandy Storm" .. "1000 tons"; "Rollin' Rocks" 25 or 30
    Same(1), Same(4), Same(15), {25, 30}, Same(45), Same(75),
    // Air: "Garlic Breath" .. "Tornado"
    Same(1), Same(3), Same(10), Same(20), Same(30), Same(60),
}};

// The attack spells of the Other group and the defence spells with an effect.
enum : int {
    kHealing = 24, kLottoCharger = 25, kPocketTheft = 26, kDefenceDoping = 27,
    kTotalBoredom = 28, kFullHealing = 29,
};
enum : int { kLifeProtection = 13, kRiskyHealing = 14, kAttackDoping = 15, kShortcut = 16 };
constexpr int kFirstOtherAttack = 24;

// What each Other spell does, as ApplyOtherAttack and ApplyOtherDefence below
// do it.
struct TEffectText {
    SpellKind Kind;
    int Spell;
    Translatable Text;
};
constexpr TEffectText kEffectTexts[] = {
    {SpellKind::Attack, kHealing, TR_TEXT("SpellTips", "Heals the attacker 0 to 19 LP, up to its maximum.")},
    {SpellKind::Attack, kLottoCharger, TR_TEXT("SpellTips", "Gives the attacker 0 to 39 MP, up to its maximum.")},
    {SpellKind::Attack, kPocketTheft, TR_TEXT("SpellTips", "Steals 10 to 39 $ from the defender, as much as it has.")},
    {SpellKind::Attack, kDefenceDoping, TR_TEXT("SpellTips", "Raises every talent by 1 for the next defence cast in any match.")},
    {SpellKind::Attack, kTotalBoredom, TR_TEXT("SpellTips", "Does nothing.")},
    {SpellKind::Attack, kFullHealing, TR_TEXT("SpellTips", "Heals the attacker to its full LP.")},
    {SpellKind::Defence, kLifeProtection, TR_TEXT("SpellTips", "Takes away the damage of an attack that hits (its point still counts).")},
    {SpellKind::Defence, kRiskyHealing, TR_TEXT("SpellTips", "Heals the defender 0 to 19 LP, up to its maximum.")},
    {SpellKind::Defence, kAttackDoping, TR_TEXT("SpellTips", "Raises every talent by 1 for the next attack cast in any match.")},
    {SpellKind::Defence, kShortcut, TR_TEXT("SpellTips", "Moves both mages' attack counts on by one.")},
};

constexpr Translatable kYouKnockedOut = TR_TEXT("Duel", "You knocked out your opponent!");
constexpr Translatable kYouAreKnockedOut = TR_TEXT("Duel", "You are knocked out!");
constexpr Translatable kOpponentGivesUp = TR_TEXT("Duel", "Your opponent gives up!");

TCastReport CastReport(int mage, int spell, int cost, bool works)
{
    TCastReport cast;
    cast.Mage = mage;
    cast.Spell = spell;
    cast.Cost = cost;
    cast.Works = works;
    return cast;
}

void PayCost(TMageRecord& m, int cost) { m.MP = std::max(0, m.MP - cost); }

void Heal(TMageRecord& m, int lp) { m.LP = std::min(m.LP + lp, m.MaxLP); }

void Tell(Host& host, Translatable text) { ShowMessage(host, text, {}, MsgButtons::Ok, MsgIcon::Warning); }

// The effect of a working, unblocked attack of the Other group.
void ApplyOtherAttack(TGameState& g, int attackSpell, TMageRecord& attacker, TMageRecord& defender,
                      TOtherEffects& effects)
{
    const int lpBefore = attacker.LP;
    switch (attackSpell) {
    case kHealing: Heal(attacker, g.Rng.Draw() % 20); break;
    case kLottoCharger: {
        const int mpBefore = attacker.MP;
        attacker.MP = std::min(attacker.MP + g.Rng.Draw() % 40, attacker.MaxMP);
        effects.AttackerMPGained = attacker.MP - mpBefore;
        break;
    }
    case kPocketTheft: {
        const int amount = std::max(0, std::min(10 + g.Rng.Draw() % 30, defender.Money));
        attacker.Money = AddHeld(attacker.Money, amount);
        defender.Money -= amount;
        effects.MoneyStolen = amount;
        break;
    }
    case kDefenceDoping:
        g.DefenceDopingPending = true;
        effects.DefenceDopingSet = true;
        break;
    case kTotalBoredom: break;
    case kFullHealing: attacker.LP = attacker.MaxLP; break;
    default: break;
    }
    effects.AttackerLPHealed = attacker.LP - lpBefore;
}

// The effect of a working defence of the Other group; it may cancel damage.
void ApplyOtherDefence(TGameState& g, int defenceSpell, TMageRecord& defender, int& damage, TOtherEffects& effects)
{
    switch (defenceSpell) {
    case kLifeProtection:
        effects.DamagePrevented = damage;
        damage = 0;
        break;
    case kRiskyHealing: {
        const int lpBefore = defender.LP;
        Heal(defender, g.Rng.Draw() % 20);
        effects.DefenderLPHealed = defender.LP - lpBefore;
        break;
    }
    case kAttackDoping:
        g.AttackDopingPending = true;
        effects.AttackDopingSet = true;
        break;
    case kShortcut:
        ++g.FirstAttacks;
        ++g.SecondAttacks;
        effects.Shortcut = true;
        break;
    default: break;
    }
}

// The checks that may end the match after an exchange, in their order; the
// first that applies ends the exchange. The player's mage never gives up.
std::optional<TMatchReport> CheckOutcome(TGameState& g, Host& host, int attackerIndex, int defenderIndex)
{
    TMageRecord& attacker = g.Roster[attackerIndex];
    TMageRecord& defender = g.Roster[defenderIndex];
    const bool attackerIsPlayer = attackerIndex == kPlayer;
    const bool defenderIsPlayer = defenderIndex == kPlayer;

    if (defender.LP == 1) {  // knock-out: the winner takes all the loser's money
        const int money = defender.Money;
        attacker.Money = AddHeld(attacker.Money, defender.Money);
        defender.Money = 0;
        if (attackerIsPlayer)
            Tell(host, kYouKnockedOut);
        if (defenderIsPlayer)
            Tell(host, kYouAreKnockedOut);
        std::optional<TMatchReport> decision = ForfeitMatch(g, host, defenderIndex, TMatchEnd::KnockOut);
        if (decision)
            decision->MoneyTaken = money;
        return decision;
    }
    if (attacker.MP == 0 && !attackerIsPlayer) {
        if (defenderIsPlayer)
            Tell(host, kOpponentGivesUp);
        return ForfeitMatch(g, host, attackerIndex, TMatchEnd::GaveUp);
    }
    if (defender.MP == 0 && !defenderIsPlayer) {
        if (attackerIsPlayer)
            Tell(host, kOpponentGivesUp);
        return ForfeitMatch(g, host, defenderIndex, TMatchEnd::GaveUp);
    }
    // A weak computer defender gives up unless it is still in the hunt. The
    // hunt is judged on the second mage's points whichever side defends.
    const bool stillHopeful = defender.LP >= 20 && g.SecondPoints > g.FirstPoints && g.SecondAttacks > 3;
    if (!defenderIsPlayer && defender.LP <= 50 && !stillHopeful) {
        if (attackerIsPlayer)
            Tell(host, kOpponentGivesUp);
        return ForfeitMatch(g, host, defenderIndex, TMatchEnd::GaveUp);
    }
    // After each attack of the second mage from its fifth on, the points
    // decide; a tie plays on.
    if (g.FirstAttacksNext && g.SecondAttacks >= kRegularAttacks)
        return DecideMatch(g);
    return std::nullopt;
}

}  // namespace

bool CastSucceeds(TGameState& g, int mage, SpellKind kind, int spell)
{
    const int r = DrawCastNumber(g.Rng);
    return CastWorksFor(g.Roster[mage], kind, spell, r);
}

void ApplyDoping(TGameState& g, int mage)
{
    for (int& talent : g.Roster[mage].Talent)
        ++talent;
}

void RemoveDoping(TGameState& g, int mage, int selector)
{
    for (int& talent : g.Roster[mage].Talent)
        --talent;
    if (selector == 0)
        g.AttackDopingPending = false;
    else
        g.DefenceDopingPending = false;
}

bool DefenceBlocks(int defenceSpell, int attackSpell)
{
    if (defenceSpell < 0 || defenceSpell >= kDefenceSpellCount)
        return false;
    const TBlockRule& rule = kBlocking[defenceSpell];
    return attackSpell >= rule.FirstAttack && attackSpell <= rule.LastAttack &&
           (rule.Rows & (1u << SpellRow(attackSpell))) != 0;
}

Translatable OtherSpellEffect(SpellKind kind, int spell)
{
    for (const TEffectText& effect : kEffectTexts)
        if (effect.Kind == kind && effect.Spell == spell)
            return effect.Text;
    return {};
}

int AttackDamage(int attackSpell, bool castByFirstMage)
{
    if (attackSpell < 0 || attackSpell >= kFirstOtherAttack)
        return 0;
    const TDamage& damage = kDamage[attackSpell];
    return castByFirstMage ? damage.ByFirstMage : damage.BySecondMage;
}

TExchangeReport ResolveExchange(TGameState& g, Host& host, int attackSpell, bool attackWorks, int defenceSpell,
                                bool defenceWorks)
{
    const bool firstAttacks = g.FirstAttacksNext;
    const int attackerIndex = firstAttacks ? g.FirstMage : g.SecondMage;
    const int defenderIndex = firstAttacks ? g.SecondMage : g.FirstMage;
    TMageRecord& attacker = g.Roster[attackerIndex];
    TMageRecord& defender = g.Roster[defenderIndex];
    // Only the player's own match is heard and animated.
    const bool playersMatch = g.FirstMage == kPlayer;
    auto sound = [&](int kind) {
        if (playersMatch)
            PlaySoundEffect(g, host, kind);
    };

    TExchangeReport report;
    report.FirstMage = g.FirstMage;
    report.SecondMage = g.SecondMage;
    report.FirstAttacked = firstAttacks;
    report.Attack = CastReport(attackerIndex, attackSpell, AttackSpell(attackSpell).Cost, attackWorks);
    report.Defence = CastReport(defenderIndex, defenceSpell, DefenceSpell(defenceSpell).Cost, defenceWorks);

    report.AttackNumber = ++(firstAttacks ? g.FirstAttacks : g.SecondAttacks);
    const int row = SpellRow(attackSpell);

    // Both casts are paid whether or not they work.
    PayCost(attacker, report.Attack.Cost);
    PayCost(defender, report.Defence.Cost);

    // Experience first, so that a level-up's new maxima already cap the
    // healing below.
    report.Attack.Experience =
        GainExperience(g, attackerIndex, attackWorks ? row + 4 : 2, AttackTalent(attackSpell));
    report.Defence.Experience =
        GainExperience(g, defenderIndex, defenceWorks ? row + 4 : 2, DefenceTalent(defenceSpell));

    int damage = 0;
    if (!attackWorks) {
        sound(sndFail);
    } else if (defenceWorks && DefenceBlocks(defenceSpell, attackSpell)) {
        report.Blocked = true;
        sound(sndDefend);
    } else {
        if (attackSpell < kFirstOtherAttack) {
            ++(firstAttacks ? g.FirstPoints : g.SecondPoints);
            report.Scored = true;
            if (playersMatch)
                StartSpellEffectTimers(host, attackSpell, firstAttacks);
            damage = AttackDamage(attackSpell, firstAttacks);
        } else {
            ApplyOtherAttack(g, attackSpell, attacker, defender, report.Other);
        }
        sound(sndSpell);
    }

    // A working defence acts even against a failed attack.
    if (defenceWorks)
        ApplyOtherDefence(g, defenceSpell, defender, damage, report.Other);

    defender.LP = std::max(1, defender.LP - damage);
    report.Damage = damage;
    g.FirstAttacksNext = !g.FirstAttacksNext;

    report.Decision = CheckOutcome(g, host, attackerIndex, defenderIndex);

    report.Attack.LPAfter = attacker.LP;
    report.Attack.MPAfter = attacker.MP;
    report.Defence.LPAfter = defender.LP;
    report.Defence.MPAfter = defender.MP;
    report.FirstPoints = g.FirstPoints;
    report.SecondPoints = g.SecondPoints;
    report.FirstAttacks = g.FirstAttacks;
    report.SecondAttacks = g.SecondAttacks;
    return report;
}
