/*
 * Turns the rules' exchange and match reports into sentences for the player's record.
 * ExchangeWords starts with AttackSentence, then adds the defender's sentence that OutcomeOf picks
 * from kOutcomeWords, then one sentence for each nonzero effect in kEffectWords, and a no-effect
 * note when an Other attack changed nothing. DecisionWords builds the winner line from
 * kDecisionWords, then the tournament line, then the experience and level lines that
 * MatchExperience computes from the match log. Every sentence table holds a player form and an
 * other-mage form, and FormOf chooses between them by whether the player is the subject.
 */
#include "duel/exchange_words.h"

#include "world/spell_catalogue.h"

#include <string_view>
#include <utility>

namespace {

// The sentences below name their blanks: %1 the other mage, %2 the defence
// spell with its cost, %3 an amount, %4 the LP the defender has left.
// Every sentence comes in two forms: the player's and the other mage's.
struct TTwoForms {
    // The form used when the player is the subject of the sentence.
    Translatable You;
    // The form used when the other mage is the subject; a few rows use the same text in both
    // forms.
    Translatable Other;
};

// ExchangeWords scans the table for the row whose Outcome equals what OutcomeOf returns.
struct TOutcomeWords {
    TExchangeOutcome Outcome;
    TTwoForms Defender;  // the defender's sentence, by who defends
};

// There is one row for each of the eight TExchangeOutcome values, so each exchange gets exactly
// one defence sentence. BothFail and OtherDefenceFails share their text.
constexpr TOutcomeWords kOutcomeWords[] = {
    {TExchangeOutcome::BothFail,
     {TR_TEXT("DuelRecord", "You defend with %2, it fails."), TR_TEXT("DuelRecord", "%1 defends with %2, it fails.")}},
    {TExchangeOutcome::AttackFails,
     {TR_TEXT("DuelRecord", "You defend with %2, it works."), TR_TEXT("DuelRecord", "%1 defends with %2, it works.")}},
    {TExchangeOutcome::Blocked,
     {TR_TEXT("DuelRecord", "You defend with %2, it works: blocked."),
      TR_TEXT("DuelRecord", "%1 defends with %2, it works: blocked.")}},
    {TExchangeOutcome::HitDefenceFails,
     {TR_TEXT("DuelRecord", "You defend with %2, it fails: %3 damage (%4 LP left), 1 point to %1."),
      TR_TEXT("DuelRecord", "%1 defends with %2, it fails: %3 damage (%4 LP left), 1 point to you.")}},
    {TExchangeOutcome::HitNotBlocked,
     {TR_TEXT("DuelRecord", "You defend with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to %1."),
      TR_TEXT("DuelRecord", "%1 defends with %2, it works, not blocked: %3 damage (%4 LP left), 1 point to you.")}},
    {TExchangeOutcome::HitTakenAway,
     {TR_TEXT("DuelRecord",
              "You defend with %2, it works, not blocked, but it takes the %3 damage away: 1 point to %1."),
      TR_TEXT("DuelRecord",
              "%1 defends with %2, it works, not blocked, but it takes the %3 damage away: 1 point to you.")}},
    {TExchangeOutcome::OtherDefenceFails,
     {TR_TEXT("DuelRecord", "You defend with %2, it fails."), TR_TEXT("DuelRecord", "%1 defends with %2, it fails.")}},
    {TExchangeOutcome::OtherNotBlocked,
     {TR_TEXT("DuelRecord", "You defend with %2, it works, not blocked."),
      TR_TEXT("DuelRecord", "%1 defends with %2, it works, not blocked.")}},
};

// What the spells of the Other groups did, each told when its amount is not
// 0, by whose spell it was: the attacker's or the defender's. %1 the other
// mage, %2 the amount.
enum class TSide { Attacker, Defender };
// Amount is a captureless lambda converted to a plain function pointer, which lets the table stay
// constexpr. Flags come back as 0 or 1, so a flag is told only when it is set.
struct TEffectWords {
    int (*Amount)(const TOtherEffects&);
    // Whose spell caused the effect; ExchangeWords compares it with who attacked to choose the
    // form.
    TSide Side;
    TTwoForms Words;
};

// Sentences are told in table order, so the attacker's effects always come before the defender's.
constexpr TEffectWords kEffectWords[] = {
    {[](const TOtherEffects& e) { return e.AttackerLPHealed; },
     TSide::Attacker,
     {TR_TEXT("DuelRecord", "You gain %2 LP."), TR_TEXT("DuelRecord", "%1 gains %2 LP.")}},
    {[](const TOtherEffects& e) { return e.AttackerMPGained; },
     TSide::Attacker,
     {TR_TEXT("DuelRecord", "You gain %2 MP."), TR_TEXT("DuelRecord", "%1 gains %2 MP.")}},
    {[](const TOtherEffects& e) { return e.MoneyStolen; },
     TSide::Attacker,
     {TR_TEXT("DuelRecord", "You steal %2 $ from %1."), TR_TEXT("DuelRecord", "%1 steals %2 $ from you.")}},
    {[](const TOtherEffects& e) { return int{e.DefenceDopingSet}; },
     TSide::Attacker,
     {TR_TEXT("DuelRecord", "The next defence is doped."), TR_TEXT("DuelRecord", "The next defence is doped.")}},
    {[](const TOtherEffects& e) { return e.DefenderLPHealed; },
     TSide::Defender,
     {TR_TEXT("DuelRecord", "You gain %2 LP."), TR_TEXT("DuelRecord", "%1 gains %2 LP.")}},
    {[](const TOtherEffects& e) { return int{e.AttackDopingSet}; },
     TSide::Defender,
     {TR_TEXT("DuelRecord", "The next attack is doped."), TR_TEXT("DuelRecord", "The next attack is doped.")}},
    {[](const TOtherEffects& e) { return int{e.Shortcut}; },
     TSide::Defender,
     {TR_TEXT("DuelRecord", "Both attack counts move on by one."),
      TR_TEXT("DuelRecord", "Both attack counts move on by one.")}},
};

// An Other attack that acted but changed nothing ("Total Boredom", a healing
// at full LP).
constexpr Translatable kNoEffect = TR_TEXT("DuelRecord", "It changes nothing.");

// %1 the other mage, %2 the score with the player's points first.
struct TDecisionWords {
    TMatchEnd How;
    TTwoForms Winner;  // by who won
};

// The GaveUp and Retreat rows make the loser the subject, so their You form is the one where %1
// gives up or retreats and the player wins.
constexpr TDecisionWords kDecisionWords[] = {
    {TMatchEnd::OnPoints,
     {TR_TEXT("DuelRecord", "You win on points, %2."), TR_TEXT("DuelRecord", "%1 wins on points, %2.")}},
    {TMatchEnd::KnockOut,
     {TR_TEXT("DuelRecord", "You knock %1 out and win, %2."), TR_TEXT("DuelRecord", "%1 knocks you out and wins, %2.")}},
    {TMatchEnd::GaveUp,
     {TR_TEXT("DuelRecord", "%1 gives up: you win, %2."), TR_TEXT("DuelRecord", "You give up: %1 wins, %2.")}},
    {TMatchEnd::Retreat,
     {TR_TEXT("DuelRecord", "%1 retreats: you win, %2."), TR_TEXT("DuelRecord", "You retreat: %1 wins, %2.")}},
};

// Callers pass whether the player is the subject of the sentence, e.g. !playerAttacks for the
// defender's sentence.
Translatable FormOf(const TTwoForms& forms, bool player) { return player ? forms.You : forms.Other; }

std::string NameOf(const TGameState& g, int mage)
{
    // An index outside 0..kMageCount-1 gives an empty name instead of reading past the roster.
    return mage >= 0 && mage < kMageCount ? g.Roster[mage].Name : std::string();
}

// "Fire Storm (20 MP)", "Fireproof (1 MP, doped)".
std::string WithCost(Translatable name, int cost, bool doped, const TextSource& texts)
{
    // Both templates take the translated spell name and the cost; doped only chooses the template.
    return texts.Text(doped ? TR_TEXT("DuelRecord", "%1 (%2 MP, doped)") : TR_TEXT("DuelRecord", "%1 (%2 MP)"),
                      {texts.Text(name), std::to_string(cost)});
}

std::string AttackHeading(int number, const TextSource& texts)
{
    // Numbers up to kRegularAttacks are the regular attacks; any number beyond them is told as an
    // extra attack while the points are level.
    if (number <= kRegularAttacks)
        return texts.Text(TR_TEXT("DuelRecord", "Attack %1 of %2"),
                          {std::to_string(number), std::to_string(kRegularAttacks)});
    return texts.Text(TR_TEXT("DuelRecord", "Attack %1 (the points are level)"), {std::to_string(number)});
}

// "Attack 3 of 10: you cast Fire Storm (20 MP), it works." %1 the heading,
// %2 the spell with its cost, %3 the other mage.
std::string AttackSentence(const TExchangeReport& exchange, const std::string& other, const TextSource& texts)
{
    const TCastReport& attack = exchange.Attack;
    // Only the player's matches are told, so a cast not by kPlayer belongs to the other mage,
    // whose name fills %3.
    const bool playerAttacks = attack.Mage == kPlayer;
    Translatable sentence;
    if (playerAttacks)
        sentence = attack.Works ? TR_TEXT("DuelRecord", "%1: you cast %2, it works.")
                                : TR_TEXT("DuelRecord", "%1: you cast %2, it fails.");
    else
        sentence = attack.Works ? TR_TEXT("DuelRecord", "%1: %3 casts %2, it works.")
                                : TR_TEXT("DuelRecord", "%1: %3 casts %2, it fails.");
    // The heading and the costed spell name fill %1 and %2 in both forms; other is always passed,
    // but only the other mage's form uses it.
    return texts.Text(sentence, {AttackHeading(exchange.AttackNumber, texts),
                                 WithCost(AttackSpell(attack.Spell).Name, attack.Cost, attack.Doped, texts), other});
}

}  // namespace

// The checks run in order and the first that holds decides. A failed attack is told only by
// whether the defence worked. Blocked is tested before Scored, so a blocked exchange never counts
// as a hit. Example: attack works, not blocked, scored, defence works, DamagePrevented 12 gives
// HitTakenAway.
TExchangeOutcome OutcomeOf(const TExchangeReport& exchange)
{
    const bool defenceWorks = exchange.Defence.Works;
    if (!exchange.Attack.Works)
        return defenceWorks ? TExchangeOutcome::AttackFails : TExchangeOutcome::BothFail;
    if (exchange.Blocked)
        return TExchangeOutcome::Blocked;
    // The attack worked, was not blocked and scored no point, so it is told as an Other-group
    // attack that acted.
    if (!exchange.Scored)
        return defenceWorks ? TExchangeOutcome::OtherNotBlocked : TExchangeOutcome::OtherDefenceFails;
    if (!defenceWorks)
        return TExchangeOutcome::HitDefenceFails;
    // A working defence that did not block but prevented damage turns the hit into HitTakenAway.
    return exchange.Other.DamagePrevented > 0 ? TExchangeOutcome::HitTakenAway : TExchangeOutcome::HitNotBlocked;
}

std::string ExchangeWords(const TGameState& g, const TExchangeReport& exchange, const TextSource& texts)
{
    const TCastReport& attack = exchange.Attack;
    const TCastReport& defence = exchange.Defence;
    const bool playerAttacks = attack.Mage == kPlayer;
    // The other mage is whichever side the player is not; when the player defends, attack.Mage
    // names it.
    const std::string other = NameOf(g, playerAttacks ? defence.Mage : attack.Mage);

    std::string words = AttackSentence(exchange, other, texts);

    const TExchangeOutcome outcome = OutcomeOf(exchange);
    // For HitTakenAway the %3 amount is the damage prevented; for every other outcome it is the
    // report's Damage. E.g. 20 prevented reads "takes the 20 damage away".
    const int damage = outcome == TExchangeOutcome::HitTakenAway ? exchange.Other.DamagePrevented : exchange.Damage;
    for (const TOutcomeWords& row : kOutcomeWords) {
        if (row.Outcome != outcome)
            continue;
        // The You form is used when the player did not attack, that is, when the player defended;
        // %4 is the defender's LP after the exchange.
        words += ' ' + texts.Text(FormOf(row.Defender, !playerAttacks),
                                  {other, WithCost(DefenceSpell(defence.Spell).Name, defence.Cost, defence.Doped, texts),
                                   std::to_string(damage), std::to_string(defence.LPAfter)});
    }

    // Only attacker-side effects set this, so an Other attack that produced only defender-side
    // effects still counts as changing nothing.
    bool otherActed = false;
    for (const TEffectWords& effect : kEffectWords) {
        // A zero amount skips the sentence, so an unset flag or a zero heal adds no words.
        const int amount = effect.Amount(exchange.Other);
        if (amount == 0)
            continue;
        otherActed = otherActed || effect.Side == TSide::Attacker;
        // True when the spell is the player's: attacker side while the player attacks, or defender
        // side while the player defends. Example: the player defends and DefenderLPHealed is 15,
        // giving "You gain 15 LP."
        const bool playersSpell = (effect.Side == TSide::Attacker) == playerAttacks;
        words += ' ' + texts.Text(FormOf(effect.Words, playersSpell), {other, std::to_string(amount)});
    }
    const bool otherAttackActed =
        outcome == TExchangeOutcome::OtherDefenceFails || outcome == TExchangeOutcome::OtherNotBlocked;
    // kNoEffect is added only for the two Other outcomes, and only after the effect loop has found
    // no attacker-side effect.
    if (otherAttackActed && !otherActed)
        words += ' ' + texts.Text(kNoEffect);
    return words;
}

std::vector<std::string> DecisionWords(const TGameState& g, const TMatchReport& decision, const TMatchLog& log,
                                       const TextSource& texts)
{
    std::vector<std::string> lines;
    // The other mage is the loser when the player won, and the winner otherwise.
    const bool playerWon = decision.Winner == kPlayer;
    const std::string other = NameOf(g, playerWon ? decision.Loser : decision.Winner);
    // The player's match is played from the first mage's side.
    const std::string score = std::to_string(decision.FirstPoints) + " - " + std::to_string(decision.SecondPoints);

    // Stays empty if no kDecisionWords row matches decision.How; the money sentence can still be
    // appended to it.
    std::string result;
    for (const TDecisionWords& row : kDecisionWords)
        if (row.How == decision.How)
            result = texts.Text(FormOf(row.Winner, playerWon), {other, score});
    // Money is told only when some was taken. E.g. a win with 300 taken reads "You take all %1's
    // money, 300 $."
    if (decision.MoneyTaken > 0)
        result += ' ' + texts.Text(playerWon ? TR_TEXT("DuelRecord", "You take all %1's money, %2 $.")
                                             : TR_TEXT("DuelRecord", "%1 takes all your money, %2 $."),
                                   {other, std::to_string(decision.MoneyTaken)});
    lines.push_back(result);

    // The winner's tournament points are set only by winning the final.
    if (playerWon && decision.WinnerTournamentPoints > 0)
        lines.push_back(texts.TextN(TR_PLURAL("DuelRecord", "You win the tournament: %n tournament points."),
                                    decision.WinnerTournamentPoints));
    else if (playerWon)
        lines.push_back(texts.Text(TR_TEXT("DuelRecord", "You go on to the next round.")));
    else
        lines.push_back(texts.TextN(TR_PLURAL("DuelRecord", "You leave the tournament with %n tournament points."),
                                    decision.LoserTournamentPoints));

    // Experience is summed over every cast the player made in the logged match, attacks and
    // defences alike.
    const TMatchExperience earned = MatchExperience(log, kPlayer);
    lines.push_back(texts.TextN(TR_PLURAL("DuelRecord", "You gained %n experience in this match."), earned.Points));
    for (const TExperienceReport& level : earned.LevelUps) {
        // %1 the talent, %2 its value, %3 (+%4) the LP maximum (and its gain),
        // %5 (+%6) the MP maximum; %7 the level reached, %8 the first of them.
        const std::string talent = texts.Text(TalentName(level.Talent));
        // Index 6 holds the first level reached, LevelBefore + 1, which only the multi-level
        // sentence uses, as %8.
        const std::string numbers[] = {std::to_string(level.TalentAfter), std::to_string(level.MaxLPAfter),
                                       std::to_string(level.MaxLPGained), std::to_string(level.MaxMPAfter),
                                       std::to_string(level.MaxMPGained), std::to_string(level.LevelAfter),
                                       std::to_string(level.LevelBefore + 1)};
        // A cast that raised several levels gets the range form. E.g. LevelBefore 4 and LevelAfter
        // 6 reads "Levels 5 to 6 reached"; LevelAfter 5 uses the single-level form with seven
        // arguments.
        lines.push_back(
            level.LevelAfter > level.LevelBefore + 1
                ? texts.Text(TR_TEXT("DuelRecord", "Levels %8 to %7 reached: %1 talent %2, LP maximum %3 (+%4), "
                                                   "MP maximum %5 (+%6)."),
                             {talent, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]})
                : texts.Text(TR_TEXT("DuelRecord",
                                     "Level %7 reached: %1 talent %2, LP maximum %3 (+%4), MP maximum %5 (+%6)."),
                             {talent, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]}));
    }
    // The lines come in a fixed order: winner line, tournament line, experience total, then one
    // line per level-up cast.
    return lines;
}
