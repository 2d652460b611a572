#include "duel/exchange_words.h"

#include "world/spell_catalogue.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// The texts below name their blanks in braces: {o} the other mage, {d} the
// defence spell with its cost, {n} an amount, {left} the LP the defender has
// left, {s} the score with the player's points first, {L} a level, {t} a
// talent.
using TBlank = std::pair<std::string_view, std::string>;

std::string Fill(std::string_view text, std::initializer_list<TBlank> blanks)
{
    std::string result(text);
    for (const auto& [name, value] : blanks) {
        for (auto at = result.find(name); at != std::string::npos; at = result.find(name, at + value.size()))
            result.replace(at, name.size(), value);
    }
    return result;
}

// Every sentence comes in two forms: the player's and the other mage's.
struct TTwoForms {
    const char* You;
    const char* Other;
};

struct TOutcomeWords {
    TExchangeOutcome Outcome;
    TTwoForms Defender;  // the defender's sentence, by who defends
};

constexpr TOutcomeWords kOutcomeWords[] = {
    {TExchangeOutcome::BothFail, {"You defend with {d}, it fails.", "{o} defends with {d}, it fails."}},
    {TExchangeOutcome::AttackFails, {"You defend with {d}, it works.", "{o} defends with {d}, it works."}},
    {TExchangeOutcome::Blocked,
     {"You defend with {d}, it works: blocked.", "{o} defends with {d}, it works: blocked."}},
    {TExchangeOutcome::HitDefenceFails,
     {"You defend with {d}, it fails: {n} damage ({left} LP left), 1 point to {o}.",
      "{o} defends with {d}, it fails: {n} damage ({left} LP left), 1 point to you."}},
    {TExchangeOutcome::HitNotBlocked,
     {"You defend with {d}, it works, not blocked: {n} damage ({left} LP left), 1 point to {o}.",
      "{o} defends with {d}, it works, not blocked: {n} damage ({left} LP left), 1 point to you."}},
    {TExchangeOutcome::HitTakenAway,
     {"You defend with {d}, it works, not blocked, but it takes the {n} damage away: 1 point to {o}.",
      "{o} defends with {d}, it works, not blocked, but it takes the {n} damage away: 1 point to you."}},
    {TExchangeOutcome::OtherDefenceFails, {"You defend with {d}, it fails.", "{o} defends with {d}, it fails."}},
    {TExchangeOutcome::OtherNotBlocked,
     {"You defend with {d}, it works, not blocked.", "{o} defends with {d}, it works, not blocked."}},
};

// What the spells of the Other groups did, each told when its amount is not
// 0, by whose spell it was: the attacker's or the defender's.
enum class TSide { Attacker, Defender };
struct TEffectWords {
    int (*Amount)(const TOtherEffects&);
    TSide Side;
    TTwoForms Words;
};

constexpr TEffectWords kEffectWords[] = {
    {[](const TOtherEffects& e) { return e.AttackerLPHealed; },
     TSide::Attacker,
     {"You gain {n} LP.", "{o} gains {n} LP."}},
    {[](const TOtherEffects& e) { return e.AttackerMPGained; },
     TSide::Attacker,
     {"You gain {n} MP.", "{o} gains {n} MP."}},
    {[](const TOtherEffects& e) { return e.MoneyStolen; },
     TSide::Attacker,
     {"You steal {n} $ from {o}.", "{o} steals {n} $ from you."}},
    {[](const TOtherEffects& e) { return int{e.DefenceDopingSet}; },
     TSide::Attacker,
     {"The next defence is doped.", "The next defence is doped."}},
    {[](const TOtherEffects& e) { return e.DefenderLPHealed; },
     TSide::Defender,
     {"You gain {n} LP.", "{o} gains {n} LP."}},
    {[](const TOtherEffects& e) { return int{e.AttackDopingSet}; },
     TSide::Defender,
     {"The next attack is doped.", "The next attack is doped."}},
    {[](const TOtherEffects& e) { return int{e.Shortcut}; },
     TSide::Defender,
     {"Both attack counts move on by one.", "Both attack counts move on by one."}},
};

// An Other attack that acted but changed nothing ("Total Boredom", a healing
// at full LP).
constexpr TTwoForms kNoEffect = {"It changes nothing.", "It changes nothing."};

struct TDecisionWords {
    TMatchEnd How;
    TTwoForms Winner;  // by who won
};

constexpr TDecisionWords kDecisionWords[] = {
    {TMatchEnd::OnPoints, {"You win on points, {s}.", "{o} wins on points, {s}."}},
    {TMatchEnd::KnockOut, {"You knock {o} out and win, {s}.", "{o} knocks you out and wins, {s}."}},
    {TMatchEnd::GaveUp, {"{o} gives up: you win, {s}.", "You give up: {o} wins, {s}."}},
    {TMatchEnd::Retreat, {"{o} retreats: you win, {s}.", "You retreat: {o} wins, {s}."}},
};

const char* FormOf(const TTwoForms& forms, bool player) { return player ? forms.You : forms.Other; }

std::string NameOf(const TGameState& g, int mage)
{
    return mage >= 0 && mage < kMageCount ? g.Roster[mage].Name : std::string();
}

std::string WithCost(std::string_view name, int cost, bool doped)
{
    return std::string(name) + " (" + std::to_string(cost) + " MP" + (doped ? ", doped" : "") + ")";
}

std::string AttackHeading(int number)
{
    if (number <= kRegularAttacks)
        return "Attack " + std::to_string(number) + " of " + std::to_string(kRegularAttacks);
    return "Attack " + std::to_string(number) + " (the points are level)";
}

}  // namespace

TExchangeOutcome OutcomeOf(const TExchangeReport& exchange)
{
    const bool defenceWorks = exchange.Defence.Works;
    if (!exchange.Attack.Works)
        return defenceWorks ? TExchangeOutcome::AttackFails : TExchangeOutcome::BothFail;
    if (exchange.Blocked)
        return TExchangeOutcome::Blocked;
    if (!exchange.Scored)
        return defenceWorks ? TExchangeOutcome::OtherNotBlocked : TExchangeOutcome::OtherDefenceFails;
    if (!defenceWorks)
        return TExchangeOutcome::HitDefenceFails;
    return exchange.Other.DamagePrevented > 0 ? TExchangeOutcome::HitTakenAway : TExchangeOutcome::HitNotBlocked;
}

std::string ExchangeWords(const TGameState& g, const TExchangeReport& exchange)
{
    const TCastReport& attack = exchange.Attack;
    const TCastReport& defence = exchange.Defence;
    const bool playerAttacks = attack.Mage == kPlayer;
    const std::string other = NameOf(g, playerAttacks ? defence.Mage : attack.Mage);

    std::string words = AttackHeading(exchange.AttackNumber) + ": " +
                        (playerAttacks ? "you cast " : other + " casts ") +
                        WithCost(AttackSpell(attack.Spell).Name, attack.Cost, attack.Doped) + ", it " +
                        (attack.Works ? "works." : "fails.");

    const TExchangeOutcome outcome = OutcomeOf(exchange);
    const int damage = outcome == TExchangeOutcome::HitTakenAway ? exchange.Other.DamagePrevented : exchange.Damage;
    for (const TOutcomeWords& row : kOutcomeWords) {
        if (row.Outcome != outcome)
            continue;
        words += ' ' + Fill(FormOf(row.Defender, !playerAttacks),
                            {{"{o}", other},
                             {"{d}", WithCost(DefenceSpell(defence.Spell).Name, defence.Cost, defence.Doped)},
                             {"{n}", std::to_string(damage)},
                             {"{left}", std::to_string(defence.LPAfter)}});
    }

    bool otherActed = false;
    for (const TEffectWords& effect : kEffectWords) {
        const int amount = effect.Amount(exchange.Other);
        if (amount == 0)
            continue;
        otherActed = otherActed || effect.Side == TSide::Attacker;
        const bool playersSpell = (effect.Side == TSide::Attacker) == playerAttacks;
        words += ' ' + Fill(FormOf(effect.Words, playersSpell), {{"{o}", other}, {"{n}", std::to_string(amount)}});
    }
    const bool otherAttackActed =
        outcome == TExchangeOutcome::OtherDefenceFails || outcome == TExchangeOutcome::OtherNotBlocked;
    if (otherAttackActed && !otherActed)
        words += ' ' + std::string(FormOf(kNoEffect, playerAttacks));
    return words;
}

std::vector<std::string> DecisionWords(const TGameState& g, const TMatchReport& decision, const TMatchLog& log)
{
    std::vector<std::string> lines;
    const bool playerWon = decision.Winner == kPlayer;
    const std::string other = NameOf(g, playerWon ? decision.Loser : decision.Winner);
    // The player's match is played from the first mage's side.
    const std::string score = std::to_string(decision.FirstPoints) + " - " + std::to_string(decision.SecondPoints);

    std::string result;
    for (const TDecisionWords& row : kDecisionWords)
        if (row.How == decision.How)
            result = Fill(FormOf(row.Winner, playerWon), {{"{o}", other}, {"{s}", score}});
    if (decision.MoneyTaken > 0)
        result += Fill(playerWon ? " You take all {o}'s money, {n} $." : " {o} takes all your money, {n} $.",
                       {{"{o}", other}, {"{n}", std::to_string(decision.MoneyTaken)}});
    lines.push_back(result);

    // The winner's tournament points are set only by winning the final.
    if (playerWon && decision.WinnerTournamentPoints > 0)
        lines.push_back("You win the tournament: " + std::to_string(decision.WinnerTournamentPoints) +
                        " tournament points.");
    else if (playerWon)
        lines.push_back("You go on to the next round.");
    else
        lines.push_back("You leave the tournament with " + std::to_string(decision.LoserTournamentPoints) +
                        " tournament points.");

    const TMatchExperience earned = MatchExperience(log, kPlayer);
    lines.push_back("You gained " + std::to_string(earned.Points) + " experience in this match.");
    for (const TExperienceReport& level : earned.LevelUps) {
        const std::string reached = level.LevelAfter > level.LevelBefore + 1
                                        ? "Levels " + std::to_string(level.LevelBefore + 1) + " to " +
                                              std::to_string(level.LevelAfter) + " reached"
                                        : "Level " + std::to_string(level.LevelAfter) + " reached";
        lines.push_back(reached + ": " + std::string(TalentName(level.Talent)) + " talent " +
                        std::to_string(level.TalentAfter) + ", LP maximum " + std::to_string(level.MaxLPAfter) + " (+" +
                        std::to_string(level.MaxLPGained) + "), MP maximum " + std::to_string(level.MaxMPAfter) +
                        " (+" + std::to_string(level.MaxMPGained) + ").");
    }
    return lines;
}
