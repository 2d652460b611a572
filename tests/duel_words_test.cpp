// The player's match in words: every kind of exchange outcome, played by the
// rules and told as the duel record tells it, and every kind of decision with
// what the match earned.

#include "duel/doped_cast.h"
#include "duel/exchange_words.h"
#include "duel/match_log.h"

#include "duel_fixture.h"

#include <string>
#include <vector>

namespace {

// Attack spells by index, as the first field of the attack TCast given to ResolveExchange; each
// named one is cast by at least one row below.
constexpr int kCandlelight = 0, kFireStorm = 3, kVolcano = 5;
constexpr int kLottoCharger = 25, kPocketTheft = 26, kDefenceDoping = 27, kTotalBoredom = 28, kFullHealing = 29;
// Defence spells are numbered apart from attacks: 0 is Fireproof here but Candlelight among the
// attacks, and which list a number belongs to follows from the TCast's place in ResolveExchange.
constexpr int kFireproof = 0, kHydrophobia = 1, kFairPlay = 12, kLifeProtection = 13, kRiskyHealing = 14,
              kAttackDoping = 15, kShortcut = 16, kExtravanganza = 17;

// The words name amounts the generator draws by what the report says; a
// blank "{n}" in a row stands for that amount.
enum class Drawn { None, AttackerMP, DefenderLP };

// One row: who attacks, both casts with whether each works, the outcome the exchange must reach,
// which report amount fills "{n}", and the words expected for the player.
struct WordsCase {
    const char* What;
    bool PlayerAttacks;
    int Attack;
    bool AttackWorks, AttackDoped;
    int Defence;
    bool DefenceWorks;
    TExchangeOutcome Outcome;
    Drawn Amount;
    const char* Words;
};

// The player is mage 0, its opponent "Mage 1"; both start with 300 LP and MP
// (the player 200 LP); the player has 10 $, the opponent 5 $.
const WordsCase kCases[] = {
    {"both casts fail", true, kFireStorm, false, false, kFireproof, false, TExchangeOutcome::BothFail, Drawn::None,
     "Attack 1 of 5: you cast Fire Storm (20 MP), it fails. Mage 1 defends with Fireproof (1 MP), it fails."},
    {"the attack fails", false, kVolcano, false, false, kFireproof, true, TExchangeOutcome::AttackFails, Drawn::None,
     "Attack 1 of 5: Mage 1 casts Volcano (70 MP), it fails. You defend with Fireproof (1 MP), it works."},
    {"blocked", true, kFireStorm, true, false, kFireproof, true, TExchangeOutcome::Blocked, Drawn::None,
     "Attack 1 of 5: you cast Fire Storm (20 MP), it works. Mage 1 defends with Fireproof (1 MP), it works: "
     "blocked."},
    {"a hit through a failed defence", true, kFireStorm, true, false, kFireproof, false,
     TExchangeOutcome::HitDefenceFails, Drawn::None,
     "Attack 1 of 5: you cast Fire Storm (20 MP), it works. Mage 1 defends with Fireproof (1 MP), it fails: "
     "25 damage (275 LP left), 1 point to you."},
    {"a hit through a defence that does not block it", false, kFireStorm, true, false, kHydrophobia, true,
     TExchangeOutcome::HitNotBlocked, Drawn::None,
     "Attack 1 of 5: Mage 1 casts Fire Storm (20 MP), it works. You defend with Hydrophobia (1 MP), it works, not "
     "blocked: 25 damage (175 LP left), 1 point to Mage 1."},
    {"Life Protection takes the damage away", true, kFireStorm, true, false, kLifeProtection, true,
     TExchangeOutcome::HitTakenAway, Drawn::None,
     "Attack 1 of 5: you cast Fire Storm (20 MP), it works. Mage 1 defends with Life Protection (8 MP), it works, "
     "not blocked, but it takes the 25 damage away: 1 point to you."},
    {"Full Healing through a failed defence", true, kFullHealing, true, false, kFairPlay, false,
     TExchangeOutcome::OtherDefenceFails, Drawn::None,
     "Attack 1 of 5: you cast Full Healing (80 MP), it works. Mage 1 defends with Fair Play (1 MP), it fails. "
     "You gain 100 LP."},
    {"Fair Play blocks an Other attack", true, kFullHealing, true, false, kFairPlay, true, TExchangeOutcome::Blocked,
     Drawn::None,
     "Attack 1 of 5: you cast Full Healing (80 MP), it works. Mage 1 defends with Fair Play (1 MP), it works: "
     "blocked."},
    {"Lotto Charger", true, kLottoCharger, true, false, kFireproof, true, TExchangeOutcome::OtherNotBlocked,
     Drawn::AttackerMP,
     "Attack 1 of 5: you cast Lotto Charger (10 MP), it works. Mage 1 defends with Fireproof (1 MP), it works, not "
     "blocked. You gain {n} MP."},
    {"Pocket Theft takes what there is", true, kPocketTheft, true, false, kFireproof, false,
     TExchangeOutcome::OtherDefenceFails, Drawn::None,
     "Attack 1 of 5: you cast Pocket Theft (20 MP), it works. Mage 1 defends with Fireproof (1 MP), it fails. "
     "You steal 5 $ from Mage 1."},
    {"Pocket Theft on the player", false, kPocketTheft, true, false, kHydrophobia, true,
     TExchangeOutcome::OtherNotBlocked, Drawn::None,
     "Attack 1 of 5: Mage 1 casts Pocket Theft (20 MP), it works. You defend with Hydrophobia (1 MP), it works, "
     "not blocked. Mage 1 steals 10 $ from you."},
    {"Defence Doping", false, kDefenceDoping, true, false, kFireproof, false, TExchangeOutcome::OtherDefenceFails,
     Drawn::None,
     "Attack 1 of 5: Mage 1 casts Defence Doping (30 MP), it works. You defend with Fireproof (1 MP), it fails. "
     "The next defence is doped."},
    {"Total Boredom", true, kTotalBoredom, true, false, kExtravanganza, true, TExchangeOutcome::OtherNotBlocked,
     Drawn::None,
     "Attack 1 of 5: you cast Total Boredom (5 MP), it works. Mage 1 defends with Extravanganza (10 MP), it works, "
     "not blocked. It changes nothing."},
    {"Risky Healing against a failed attack", false, kCandlelight, false, false, kRiskyHealing, true,
     TExchangeOutcome::AttackFails, Drawn::DefenderLP,
     "Attack 1 of 5: Mage 1 casts Candlelight (1 MP), it fails. You defend with Risky Healing (5 MP), it works. "
     "You gain {n} LP."},
    {"Attack Doping", true, kCandlelight, false, false, kAttackDoping, true, TExchangeOutcome::AttackFails, Drawn::None,
     "Attack 1 of 5: you cast Candlelight (1 MP), it fails. Mage 1 defends with Attack Doping (30 MP), it works. "
     "The next attack is doped."},
    {"Shortcut", false, kCandlelight, false, false, kShortcut, true, TExchangeOutcome::AttackFails, Drawn::None,
     "Attack 1 of 5: Mage 1 casts Candlelight (1 MP), it fails. You defend with Shortcut (60 MP), it works. "
     "Both attack counts move on by one."},
    {"doped casts", true, kFireStorm, true, true, kFireproof, true, TExchangeOutcome::Blocked, Drawn::None,
     "Attack 1 of 5: you cast Fire Storm (20 MP, doped), it works. Mage 1 defends with Fireproof (1 MP), it works: "
     "blocked."},
};

// Gives every test the same two mages, purses, match and random seed, so the cases can state exact
// LP, money and amounts.
class WordsTest : public DuelFixture {
protected:
    void SetUp() override
    {
        // The player gets a name, yet the expected words always say "you" and "You" for the
        // player, so the name never appears in them.
        MakeMage(kPlayer, 200).Name = "Ann Example";
        g.Player().Money = 10;
        MakeMage(1).Money = 5;
        // The player is set up as the first mage, so a decision's FirstPoints are the player's
        // score and SecondPoints the opponent's.
        SetUpMatch(g, kPlayer, 1);
        // Seed 7 fixes the amounts drawn by Lotto Charger and Risky Healing; the loop checks those
        // draws stay above zero so "{n}" never becomes a silent 0.
        g.Rng.Seed(7);
    }

    // One exchange in which the player attacks or defends.
    TExchangeReport Exchange(bool playerAttacks, int attack, bool attackWorks, bool attackDoped, int defence,
                             bool defenceWorks)
    {
        // Since the player is the first mage, true makes the player cast the attack and the
        // opponent the defence, and false swaps them.
        g.FirstAttacksNext = playerAttacks;
        // Only the attack's doping is varied; the defence cast is never doped.
        return ResolveExchange(g, host, TCast{attack, attackWorks, attackDoped}, TCast{defence, defenceWorks, false});
    }
};

// Replaces just the first "{n}", and leaves words without one unchanged; for example "You gain {n}
// MP." with 12 becomes "You gain 12 MP.".
std::string WithAmount(std::string words, int amount)
{
    const auto at = words.find("{n}");
    if (at != std::string::npos)
        words.replace(at, 3, std::to_string(amount));
    return words;
}

TEST_F(WordsTest, EveryKindOfExchangeIsToldFromThePlayersSide)
{
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.What);
        // All rows run inside one test, so SetUp is called again for each row; otherwise LP,
        // money, attack counts and the random state left by one row would change the next row's
        // numbers.
        SetUp();
        const TExchangeReport r =
            Exchange(c.PlayerAttacks, c.Attack, c.AttackWorks, c.AttackDoped, c.Defence, c.DefenceWorks);
        // A single first exchange must never end the match, or the report would carry a decision
        // instead of exchange words.
        ASSERT_FALSE(r.Decision);
        EXPECT_EQ(OutcomeOf(r), c.Outcome);
        // Picks the report field the row's words name: the attacker's MP gain for Lotto Charger,
        // the defender's healed LP for Risky Healing, otherwise 0.
        const int amount = c.Amount == Drawn::AttackerMP   ? r.Other.AttackerMPGained
                           : c.Amount == Drawn::DefenderLP ? r.Other.DefenderLPHealed
                                                           : 0;
        if (c.Amount != Drawn::None) {
            ASSERT_GT(amount, 0) << "seed 7 no longer draws an amount for this case";
        }
        // Everything else in the words is exact; for example the failed-defence row's 275 LP left
        // is the opponent's 300 LP minus 25 damage.
        EXPECT_EQ(ExchangeWords(g, r, EnglishTexts()), WithAmount(c.Words, amount));
    }
}

TEST_F(WordsTest, AttacksBeyondTheRegularFiveSayThePointsAreLevel)
{
    // With both counts already at kRegularAttacks (five, going by the words), the next exchange is
    // the sixth, which is played only to break a level score.
    g.FirstAttacks = kRegularAttacks;
    g.SecondAttacks = kRegularAttacks;
    const TExchangeReport r = Exchange(true, kFireStorm, false, false, kFireproof, false);
    // rfind with position 0 is a prefix test: it returns 0 only when the words start with that
    // text.
    EXPECT_EQ(ExchangeWords(g, r, EnglishTexts()).rfind("Attack 6 (the points are level): you cast Fire Storm", 0), 0u)
        << ExchangeWords(g, r, EnglishTexts());
}

// The decision handed to DecisionWords and the lines it must return, in order.
struct DecisionCase {
    const char* What;
    TMatchReport Decision;
    std::vector<std::string> Lines;
};

// Builds a decision between the player and mage 1; money is what the winner took, and points go to
// whichever side the player is on.
TMatchReport Decided(TMatchEnd how, bool playerWins, int first, int second, int money = 0, int points = 0)
{
    TMatchReport r;
    r.How = how;
    r.Winner = playerWins ? kPlayer : 1;
    r.Loser = playerWins ? 1 : kPlayer;
    r.FirstPoints = first;
    r.SecondPoints = second;
    r.MoneyTaken = money;
    (playerWins ? r.WinnerTournamentPoints : r.LoserTournamentPoints) = points;
    return r;
}

// The last line when the log records no exchanges, as every kDecisions row passes an empty
// TMatchLog.
const char* const kNothingEarned = "You gained 0 experience in this match.";

// The second line follows from who wins and the tournament points: a win with none goes on to the
// next round, a win with points wins the tournament, and a loss leaves with the points.
const DecisionCase kDecisions[] = {
    {"won on points",
     Decided(TMatchEnd::OnPoints, true, 3, 1),
     {"You win on points, 3 - 1.", "You go on to the next round.", kNothingEarned}},
    {"lost on points",
     Decided(TMatchEnd::OnPoints, false, 2, 3, 0, 6),
     {"Mage 1 wins on points, 2 - 3.", "You leave the tournament with 6 tournament points.", kNothingEarned}},
    {"the final won",
     Decided(TMatchEnd::OnPoints, true, 4, 2, 0, 80),
     {"You win on points, 4 - 2.", "You win the tournament: 80 tournament points.", kNothingEarned}},
    {"a knock-out given",
     Decided(TMatchEnd::KnockOut, true, 2, 1, 120),
     {"You knock Mage 1 out and win, 2 - 1. You take all Mage 1's money, 120 $.", "You go on to the next round.",
      kNothingEarned}},
    {"a knock-out taken from a mage without money",
     Decided(TMatchEnd::KnockOut, false, 0, 1),
     {"Mage 1 knocks you out and wins, 0 - 1.", "You leave the tournament with 0 tournament points.", kNothingEarned}},
    {"the opponent gives up",
     Decided(TMatchEnd::GaveUp, true, 1, 0),
     {"Mage 1 gives up: you win, 1 - 0.", "You go on to the next round.", kNothingEarned}},
    {"the player retreats",
     Decided(TMatchEnd::Retreat, false, 2, 3, 0, 10),
     {"You retreat: Mage 1 wins, 2 - 3.", "You leave the tournament with 10 tournament points.", kNothingEarned}},
};

TEST_F(WordsTest, EveryKindOfDecisionIsToldWithTheScoreAndThePoints)
{
    for (const DecisionCase& c : kDecisions) {
        SCOPED_TRACE(c.What);
        // With an empty log no level can be reached, so each row expects exactly three lines.
        EXPECT_EQ(DecisionWords(g, c.Decision, TMatchLog{}, EnglishTexts()), c.Lines);
    }
}

// One level line follows the experience line, showing the new maxima and how much each grew.
TEST_F(WordsTest, TheMatchsExperienceAndEachLevelReachedAreTold)
{
    // The player's first cast reaches level 2, its second earns a little more.
    g.Player().Experience = 99;
    TMatchLog log;
    // The player attacks with a working Fire Storm; the log keeps the experience that cast earned.
    LogExchange(log, Exchange(true, kFireStorm, true, false, kFireproof, false));
    // Then the player defends with a working Hydrophobia against a failed Candlelight, earning
    // defence experience.
    LogExchange(log, Exchange(false, kCandlelight, false, false, kHydrophobia, true));
    const TExperienceReport& level = log.Exchanges[0].Attack.Experience;
    ASSERT_TRUE(level.LevelReached());
    // The match total adds the attack's points and the defence's points, the two casts the player
    // made.
    const int earned = level.Points + log.Exchanges[1].Defence.Experience.Points;

    const std::vector<std::string> lines = DecisionWords(g, Decided(TMatchEnd::OnPoints, true, 3, 1), log, EnglishTexts());
    // Decision, next round, experience and one level reached give four lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "You gained " + std::to_string(earned) + " experience in this match.");
    // The maxima are read from the player after both exchanges, and the gains from the level
    // report, so the test does not fix the level-up formula.
    EXPECT_EQ(lines[3], "Level 2 reached: Fire talent 2, LP maximum " + std::to_string(g.Player().MaxLP) + " (+" +
                            std::to_string(level.MaxLPGained) + "), MP maximum " + std::to_string(g.Player().MaxMP) +
                            " (+" + std::to_string(level.MaxMPGained) + ").");
}

}  // namespace
