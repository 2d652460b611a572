// What the rules report of an exchange and of a match's decision: every kind
// of outcome against its report, the report against the state it leaves, and
// the player's match as its clicks log it.

#include "duel/auto_exchange.h"
#include "duel/exchange.h"
#include "duel/match_log.h"
#include "duel/match_result.h"
#include "shell/main_form.h"

#include "duel_fixture.h"
#include "support/screen_state.h"
#include "world/calendar.h"
#include "world/spell_catalogue.h"

#include <optional>
#include <vector>

namespace {

// Tests that the report an exchange or a forced end returns agrees with the game state it leaves,
// and that the per-match log built from those reports is right. The kCases table feeds
// ResolveExchange directly with each cast's success already decided. The only random numbers used
// are therefore those that Other spells and level-ups draw, and these come from a generator
// reseeded to kSeed. A shared checker compares the report's fields with the roster and the match
// counters. Later tests cover the automatic and player turns, TMatchLog through LogExchange,
// LogRetreat and MatchExperience, and clicks routed through MainForm. The constants are catalogue
// rows of attacks and defences.
constexpr int kCandlelight = 0, kFireStorm = 3, kVolcano = 5;
constexpr int kHealing = 24, kLottoCharger = 25, kPocketTheft = 26, kDefenceDoping = 27, kTotalBoredom = 28,
              kFullHealing = 29;
constexpr int kFireproof = 0, kHydrophobia = 1, kLifeProtection = 13, kRiskyHealing = 14, kAttackDoping = 15,
              kShortcut = 16, kExtravanganza = 17;

// Computers puts the same seed into g.Rng, so a Random built from it yields the numbers the
// exchange will draw, in the same order.
constexpr std::uint32_t kSeed = 7;
// The first number the exchange draws, for the Other spells that draw one.
const int kDraw = Random(kSeed).Draw();

// Each helper builds a TOtherEffects with one field set, so a table row states exactly one Other
// effect and the equality check in the first test compares the rest at their defaults.
TOtherEffects Healed(int lp)
{
    TOtherEffects e;
    e.AttackerLPHealed = lp;
    return e;
}
TOtherEffects Charged(int mp)
{
    TOtherEffects e;
    e.AttackerMPGained = mp;
    return e;
}
TOtherEffects Stolen(int money)
{
    TOtherEffects e;
    e.MoneyStolen = money;
    return e;
}
TOtherEffects Prevented(int damage)
{
    TOtherEffects e;
    e.DamagePrevented = damage;
    return e;
}
TOtherEffects DefenderHealed(int lp)
{
    TOtherEffects e;
    e.DefenderLPHealed = lp;
    return e;
}
// The conditional picks which flag the assignment sets: attack doping when the argument is true,
// defence doping otherwise.
TOtherEffects DopingSet(bool attack)
{
    TOtherEffects e;
    (attack ? e.AttackDopingSet : e.DefenceDopingSet) = true;
    return e;
}
TOtherEffects ShortcutTaken()
{
    TOtherEffects e;
    e.Shortcut = true;
    return e;
}

// One row of kCases: the inputs of the exchange, then the report fields the test expects.
struct ReportCase {
    const char* What;
    // The exchange: computer mages 1 (first) and 2 (second), 300 LP and MP
    // each and 100 $, unless the case says otherwise.
    bool FirstAttacks;
    int AttackerLP, AttackerMP, DefenderLP, DefenderMP;
    int Attack;
    bool AttackWorks;
    int Defence;
    bool DefenceWorks;
    // The report.
    bool Blocked, Scored;
    int Damage;
    TOtherEffects Other;
    // Empty when the exchange decides nothing; otherwise it holds how the match ended.
    std::optional<TMatchEnd> How;
    bool AttackerWins;  // when decided
};

// Each row: what, who attacks (the first mage or the second), the attacker's
// LP and MP, the defender's LP and MP; the attack, whether it works, the
// defence, whether it works; then the report: blocked, scored, damage, the
// Other effects, how the match was decided and whether the attacker won.
const ReportCase kCases[] = {
    {"attack cast fails", true, 300, 300, 300, 300, kVolcano, false, kFireproof, true,
     false, false, 0, {}, {}, false},
    {"blocked", true, 300, 300, 300, 300, kVolcano, true, kFireproof, true,
     true, false, 0, {}, {}, false},
    {"the blocking defence fails", true, 300, 300, 300, 300, kVolcano, true, kFireproof, false,
     false, true, 80, {}, {}, false},
    {"a working defence that does not block", false, 300, 300, 300, 300, kFireStorm, true, kHydrophobia, true,
     false, true, 25, {}, {}, false},
    {"Healing", true, 250, 300, 300, 300, kHealing, true, kExtravanganza, false,
     false, false, 0, Healed(kDraw % 20), {}, false},
    {"Lotto Charger", true, 300, 100, 300, 300, kLottoCharger, true, kExtravanganza, false,
     false, false, 0, Charged(kDraw % 40), {}, false},
    {"Pocket Theft", true, 300, 300, 300, 300, kPocketTheft, true, kExtravanganza, false,
     false, false, 0, Stolen(10 + kDraw % 30), {}, false},
    {"Defence Doping", true, 300, 300, 300, 300, kDefenceDoping, true, kExtravanganza, false,
     false, false, 0, DopingSet(false), {}, false},
    {"Total Boredom", true, 300, 300, 300, 300, kTotalBoredom, true, kExtravanganza, true,
     false, false, 0, {}, {}, false},
    {"Full Healing", true, 60, 300, 300, 300, kFullHealing, true, kExtravanganza, false,
     false, false, 0, Healed(240), {}, false},
    {"Life Protection: a point, no damage", true, 300, 300, 300, 300, kVolcano, true, kLifeProtection, true,
     false, true, 0, Prevented(80), {}, false},
    {"Risky Healing against a failed attack", true, 300, 300, 200, 300, kCandlelight, false, kRiskyHealing, true,
     false, false, 0, DefenderHealed(kDraw % 20), {}, false},
    {"Attack Doping", true, 300, 300, 300, 300, kCandlelight, false, kAttackDoping, true,
     false, false, 0, DopingSet(true), {}, false},
    {"Shortcut", true, 300, 300, 300, 300, kCandlelight, false, kShortcut, true,
     false, false, 0, ShortcutTaken(), {}, false},
    {"knock-out by damage", true, 300, 300, 2, 300, kCandlelight, true, kExtravanganza, false,
     false, true, 1, {}, TMatchEnd::KnockOut, true},
    {"knock-out without damage", false, 300, 300, 1, 300, kCandlelight, false, kFireproof, true,
     false, false, 0, {}, TMatchEnd::KnockOut, true},
    {"the attacker runs out of MP and gives up", true, 300, 1, 300, 300, kCandlelight, false, kExtravanganza, false,
     false, false, 0, {}, TMatchEnd::GaveUp, false},
    {"a weak defender gives up", true, 300, 300, 45, 300, kCandlelight, true, kExtravanganza, false,
     false, true, 1, {}, TMatchEnd::GaveUp, true},
};

// Adds a standard two-computer match and a checker of report against state to DuelFixture.
class ReportTest : public DuelFixture {
protected:
    // Rebuilds mages 1 and 2 and starts a match between them, so each loop iteration begins from
    // the same state. The reseed comes after SetUpMatch, so the next draw is the first value of
    // Random(kSeed), which kDraw and the level-up tests rely on.
    void Computers()
    {
        MakeMage(1);
        MakeMage(2);
        SetUpMatch(g, 1, 2);
        g.Rng.Seed(kSeed);
    }
    // Returns a reference, so tests that assign through it change the roster the exchange reads.
    TMageRecord& Mage(int index) { return g.Roster[index]; }

    // What every report says of the state the exchange leaves.
    void ExpectReportMatchesTheState(const TExchangeReport& r, int attacker, int defender)
    {
        // The report's After values must equal the live roster and counters, and each cost must
        // equal the catalogue cost of the spell the report names.
        EXPECT_EQ(r.FirstMage, g.FirstMage);
        EXPECT_EQ(r.SecondMage, g.SecondMage);
        EXPECT_EQ(r.Attack.Mage, attacker);
        EXPECT_EQ(r.Defence.Mage, defender);
        EXPECT_EQ(r.Attack.Cost, AttackSpell(r.Attack.Spell).Cost);
        EXPECT_EQ(r.Defence.Cost, DefenceSpell(r.Defence.Spell).Cost);
        EXPECT_EQ(r.Attack.LPAfter, Mage(attacker).LP);
        EXPECT_EQ(r.Attack.MPAfter, Mage(attacker).MP);
        EXPECT_EQ(r.Defence.LPAfter, Mage(defender).LP);
        EXPECT_EQ(r.Defence.MPAfter, Mage(defender).MP);
        EXPECT_EQ(r.Attack.Experience.ExperienceAfter, Mage(attacker).Experience);
        EXPECT_EQ(r.Defence.Experience.ExperienceAfter, Mage(defender).Experience);
        EXPECT_EQ(r.FirstPoints, g.FirstPoints);
        EXPECT_EQ(r.SecondPoints, g.SecondPoints);
        EXPECT_EQ(r.FirstAttacks, g.FirstAttacks);
        EXPECT_EQ(r.SecondAttacks, g.SecondAttacks);
        // A decision is present exactly when the state marks the match decided. The expected
        // winner is read from the final point totals: the side with more points wins.
        EXPECT_EQ(r.Decision.has_value(), g.MatchDecided);
        if (r.Decision) {
            EXPECT_EQ(r.Decision->FirstPoints, g.FirstPoints);
            EXPECT_EQ(r.Decision->SecondPoints, g.SecondPoints);
            EXPECT_EQ(r.Decision->Winner, g.FirstPoints > g.SecondPoints ? g.FirstMage : g.SecondMage);
            EXPECT_EQ(r.Decision->Loser, g.FirstPoints > g.SecondPoints ? g.SecondMage : g.FirstMage);
        }
    }
};

// Runs every row of kCases from the same fresh state. Worked numbers from the rows: Volcano
// against a failing Fireproof scores with 80 damage, and a working Life Protection turns those 80
// into Prevented(80) while the point still counts. Healing starts the attacker at 250 and Full
// Healing at 60, leaving room below the 300 maximum, and Full Healing reports 240, bringing 60 up
// to 300.
TEST_F(ReportTest, EveryKindOfOutcomeIsReported)
{
    for (const ReportCase& c : kCases) {
        SCOPED_TRACE(c.What);
        Computers();
        g.FirstAttacksNext = c.FirstAttacks;
        const int attacker = c.FirstAttacks ? 1 : 2;
        const int defender = c.FirstAttacks ? 2 : 1;
        // LP and MP are set after Computers, so these are the values the exchange starts from. In
        // the deciding rows, a defender at 2 LP hit for 1 and a defender already at 1 LP are both
        // knocked out. An attacker at 1 MP casting Candlelight, which costs 1, gives up. A
        // defender at 45 LP taking 1 damage gives up.
        Mage(attacker).LP = c.AttackerLP;
        Mage(attacker).MP = c.AttackerMP;
        Mage(defender).LP = c.DefenderLP;
        Mage(defender).MP = c.DefenderMP;

        // The cast outcomes come from the row, not from the generator, so the first value of the
        // reseeded generator, kDraw, is the one the rows expect behind the drawn Other amounts.
        const TExchangeReport r = ResolveExchange(g, host, c.Attack, c.AttackWorks, c.Defence, c.DefenceWorks);

        EXPECT_EQ(r.FirstAttacked, c.FirstAttacks);
        // Every row is the first exchange of a fresh match, whichever mage attacks, so its attack
        // number is 1.
        EXPECT_EQ(r.AttackNumber, 1);
        EXPECT_EQ(r.Attack.Spell, c.Attack);
        EXPECT_EQ(r.Attack.Works, c.AttackWorks);
        EXPECT_EQ(r.Defence.Spell, c.Defence);
        EXPECT_EQ(r.Defence.Works, c.DefenceWorks);
        EXPECT_FALSE(r.Attack.Doped || r.Defence.Doped);  // the caster's draw is not part of the resolution
        EXPECT_EQ(r.Blocked, c.Blocked);
        EXPECT_EQ(r.Scored, c.Scored);
        EXPECT_EQ(r.Damage, c.Damage);
        EXPECT_EQ(r.Other, c.Other);
        // ASSERT rather than EXPECT stops the case before the dereferences below when the decision
        // is missing.
        ASSERT_EQ(r.Decision.has_value(), c.How.has_value());
        if (c.How) {
            EXPECT_EQ(r.Decision->How, *c.How);
            EXPECT_EQ(r.Decision->Winner, c.AttackerWins ? attacker : defender);
        }
        ExpectReportMatchesTheState(r, attacker, defender);
    }
}

// Mage 2 at 1 LP is knocked out even though Candlelight fails. The report carries the loser's
// whole 77 as MoneyTaken, and the 0 : 0 score becomes 1 : 0 for the winner.
TEST_F(ReportTest, KnockOutReportsTheMoneyTaken)
{
    Computers();
    Mage(2).LP = 1;
    Mage(2).Money = 77;
    const TExchangeReport r = ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);
    ASSERT_TRUE(r.Decision);
    EXPECT_EQ(r.Decision->How, TMatchEnd::KnockOut);
    EXPECT_EQ(r.Decision->MoneyTaken, 77);
    EXPECT_EQ(r.Decision->FirstPoints, 1);  // the forfeit's point
    EXPECT_EQ(r.Decision->SecondPoints, 0);
    EXPECT_EQ(r.FirstPoints, 1);
}

// Finds the first class 1 tournament and sets round 2, 5 : 4 attacks and 2 : 2 points. The second
// mage's working Candlelight against a failing defence is then its fifth attack and decides the
// match 3 : 2 on points. It pays 80 and 65 tournament points, the class 1, round 2 figures that
// ResultTest's table also gives. A decision on points takes no money.
TEST_F(ReportTest, DecisionOnPointsAndItsTournamentPoints)
{
    // The final of a class A tournament: the second mage's fifth attack.
    Computers();
    g.CurrentTournament = 0;
    while (CalendarEntry(g.CurrentTournament).Class != 1)
        ++g.CurrentTournament;
    g.RoundCounter = 2;
    g.CurrentMatch = 0;
    g.FirstAttacksNext = false;
    g.FirstAttacks = 5;
    g.SecondAttacks = 4;
    g.FirstPoints = 2;
    g.SecondPoints = 2;
    const TExchangeReport r = ResolveExchange(g, host, kCandlelight, true, kExtravanganza, false);
    ASSERT_TRUE(r.Decision);
    EXPECT_EQ(r.AttackNumber, kRegularAttacks);
    EXPECT_EQ(r.Decision->How, TMatchEnd::OnPoints);
    EXPECT_EQ(r.Decision->Winner, 2);
    EXPECT_EQ(r.Decision->Loser, 1);
    EXPECT_EQ(r.Decision->SecondPoints, 3);
    EXPECT_EQ(r.Decision->FirstPoints, 2);
    EXPECT_EQ(r.Decision->WinnerTournamentPoints, 80);
    EXPECT_EQ(r.Decision->LoserTournamentPoints, 65);
    EXPECT_EQ(r.Decision->MoneyTaken, 0);

    // A tie after the fifth attack plays on and reports no decision.
    Computers();
    g.FirstAttacksNext = false;
    g.FirstAttacks = 5;
    g.SecondAttacks = 4;
    // At 1 : 1 with the attack failing, the score is still level after the last regular attack, so
    // the match goes on.
    g.FirstPoints = g.SecondPoints = 1;
    EXPECT_FALSE(ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false).Decision);
    EXPECT_FALSE(g.MatchDecided);
}

// The retreating first mage leads 3 : 0 and still loses; the winner is lifted to one point more
// than the loser, 4. Afterwards DecideMatch returns nothing on 0 : 0, but on 0 : 1 it decides for
// the second mage on points even though no attack has been played.
TEST_F(ReportTest, ForfeitAndDecisionReportHowTheMatchEnded)
{
    Computers();
    g.FirstPoints = 3;
    const std::optional<TMatchReport> retreat = ForfeitMatch(g, host, 1, TMatchEnd::Retreat);
    ASSERT_TRUE(retreat);
    EXPECT_EQ(retreat->How, TMatchEnd::Retreat);
    EXPECT_EQ(retreat->Winner, 2);
    EXPECT_EQ(retreat->Loser, 1);
    EXPECT_EQ(retreat->SecondPoints, 4);

    Computers();
    EXPECT_FALSE(DecideMatch(g));  // 0 : 0
    g.SecondPoints = 1;
    const std::optional<TMatchReport> onPoints = DecideMatch(g);
    ASSERT_TRUE(onPoints);
    EXPECT_EQ(onPoints->How, TMatchEnd::OnPoints);
    EXPECT_EQ(onPoints->Winner, 2);
}

// Mage 1 starts at 95, so the 8 points bring it to 103, past the 100 mark. Both casts are given,
// so the first two draws go to the maximum LP and MP gains, each 15 to 24. ref replays those two
// draws in the same order.
TEST_F(ReportTest, LevelUpsAreReportedWithTheirRewards)
{
    // "Total Boredom" (row 4) that works gives the attacker 8: level 2 at 100.
    Computers();
    Mage(1).Experience = 95;
    Random ref(kSeed);
    const int lpGain = 15 + ref.Draw() % 10;
    const int mpGain = 15 + ref.Draw() % 10;
    const TExchangeReport r = ResolveExchange(g, host, kTotalBoredom, true, kExtravanganza, true);
    const TExperienceReport& a = r.Attack.Experience;
    EXPECT_EQ(a.Points, 8);
    EXPECT_TRUE(a.LevelReached());
    EXPECT_EQ(a.LevelBefore, 1);
    EXPECT_EQ(a.LevelAfter, 2);
    EXPECT_EQ(a.Talent, tAttackOther);
    EXPECT_EQ(a.TalentAfter, 2);
    EXPECT_EQ(a.MaxLPGained, lpGain);
    EXPECT_EQ(a.MaxLPAfter, 300 + lpGain);
    EXPECT_EQ(a.MaxMPGained, mpGain);
    EXPECT_EQ(a.MaxMPAfter, 300 + mpGain);
    // The defender's working "Extravanganza" earns row + 4 and no level.
    const TExperienceReport& d = r.Defence.Experience;
    EXPECT_EQ(d.Points, 8);
    EXPECT_FALSE(d.LevelReached());
    EXPECT_EQ(d.Talent, tDefenceOther);
    EXPECT_EQ(d.MaxLPGained, 0);
    EXPECT_EQ(d.MaxLPAfter, 300);

    // A mage lagging several levels behind catches up at once: the report
    // sums the rewards.
    MakeMage(3);
    // Mage 3 at 995 gains 9 and reaches 1004. From level 1 it climbs five levels to 6 in one call,
    // with TalentAfter 6 and at least 15 maximum LP per level, so at least 75 in all.
    g.Roster[3].Experience = 995;
    const TExperienceReport caughtUp = GainExperience(g, 3, 9, tFire);
    EXPECT_EQ(caughtUp.LevelBefore, 1);
    EXPECT_EQ(caughtUp.LevelAfter, 6);
    EXPECT_EQ(caughtUp.TalentAfter, 6);
    EXPECT_EQ(caughtUp.MaxLPAfter, g.Roster[3].MaxLP);
    EXPECT_EQ(caughtUp.MaxLPGained, g.Roster[3].MaxLP - 300);
    EXPECT_GE(caughtUp.MaxLPGained, 5 * 15);
}

// Candlelight is always given as failing, so no point is scored and only the defences vary. The
// numbers run 1, 1, 2. After the second mage's working Shortcut, the table expects 3 and 4, each
// one higher than a plain count of that mage's attacks. OpensMatch holds only for the first step.
TEST_F(ReportTest, AttackNumbersCountEachMagesAttacksAndAShortcutSkipsOne)
{
    Computers();
    struct Step {
        int Defence;
        bool DefenceWorks;
        bool FirstAttacked;
        int AttackNumber;
    };
    const Step steps[] = {
        {kExtravanganza, false, true, 1}, {kExtravanganza, false, false, 1}, {kShortcut, true, true, 2},
        {kExtravanganza, false, false, 3},  // the second mage's second attack was skipped
        {kExtravanganza, false, true, 4},
    };
    for (const Step& s : steps) {
        const TExchangeReport r = ResolveExchange(g, host, kCandlelight, false, s.Defence, s.DefenceWorks);
        EXPECT_EQ(r.FirstAttacked, s.FirstAttacked);
        EXPECT_EQ(r.AttackNumber, s.AttackNumber);
        // Compares addresses to tell the first step from the rest.
        EXPECT_EQ(r.OpensMatch(), &s == &steps[0]);
    }
}

// With one known attack and one known defence each, the automatic chooser has no choice, so the
// spells are fixed. With attack doping pending, only the attacker's side is reported as doped,
// whichever mage attacks.
TEST_F(ReportTest, AutomaticExchangesReportTheirDoping)
{
    for (const bool firstAttacks : {true, false}) {
        SCOPED_TRACE(firstAttacks);
        Computers();
        KnowsAttacks(1, {kCandlelight});
        KnowsAttacks(2, {kCandlelight});
        KnowsDefences(1, {kFireproof});
        KnowsDefences(2, {kFireproof});
        g.FirstAttacksNext = firstAttacks;
        g.AttackDopingPending = true;
        const TExchangeReport r = PlayAutoExchange(g, host);
        EXPECT_TRUE(r.Attack.Doped);
        EXPECT_FALSE(r.Defence.Doped);
        EXPECT_EQ(r.Attack.Mage, firstAttacks ? 1 : 2);
        EXPECT_EQ(r.Attack.Spell, kCandlelight);
        EXPECT_EQ(r.Defence.Spell, kFireproof);
        ExpectReportMatchesTheState(r, firstAttacks ? 1 : 2, firstAttacks ? 2 : 1);
    }
}

// The player attacks first with Volcano. The computer's only known defence is Fireproof, and the
// pending defence doping shows on the defender's side. Once the match is marked decided,
// PlayDuelTurn returns no report.
TEST_F(ReportTest, PlayersTurnReportsItsExchangeAndNothingOnceDecided)
{
    MakeMage(kPlayer);
    MakeMage(2);
    KnowsDefences(2, {kFireproof});
    SetUpMatch(g, kPlayer, 2);
    g.DefenceDopingPending = true;
    const std::optional<TExchangeReport> r = PlayDuelTurn(g, host, kVolcano);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Attack.Mage, kPlayer);
    EXPECT_EQ(r->Attack.Spell, kVolcano);
    EXPECT_FALSE(r->Attack.Doped);
    EXPECT_EQ(r->Defence.Spell, kFireproof);
    EXPECT_TRUE(r->Defence.Doped);
    EXPECT_TRUE(r->OpensMatch());
    ExpectReportMatchesTheState(*r, kPlayer, 2);

    g.MatchDecided = true;
    EXPECT_FALSE(PlayDuelTurn(g, host, kVolcano));
}

// --- The log of a match --------------------------------------------------------

TExchangeReport Exchange(int first, int second, bool firstAttacked, int number)
{
    // Builds a bare report with only the mages, the roles and the attack number set, which is all
    // these log tests vary; the attacker is the first mage when firstAttacked is true.
    TExchangeReport r;
    r.FirstMage = first;
    r.SecondMage = second;
    r.FirstAttacked = firstAttacked;
    r.AttackNumber = number;
    r.Attack.Mage = firstAttacked ? first : second;
    r.Defence.Mage = firstAttacked ? second : first;
    return r;
}

// The log holds one match at a time: Match counts the matches it has begun, and Exchanges holds
// only the current match. The expectations show three ways a new match begins: an exchange where
// the first mage attacks with number 1, an exchange naming a different pair of mages, or any
// exchange after a logged decision.
TEST(MatchLog, ANewMatchStartsANewLog)
{
    TMatchLog log;
    LogExchange(log, Exchange(0, 5, true, 1));
    LogExchange(log, Exchange(0, 5, false, 1));
    EXPECT_EQ(log.Match, 1);
    EXPECT_EQ(log.Exchanges.size(), 2u);

    // A first attack opens the next match even against the same mage.
    LogExchange(log, Exchange(0, 5, true, 1));
    EXPECT_EQ(log.Match, 2);
    EXPECT_EQ(log.Exchanges.size(), 1u);

    // So does an exchange of other mages (a match left by a load).
    LogExchange(log, Exchange(0, 6, false, 3));
    EXPECT_EQ(log.Match, 3);

    // A deciding exchange stays in the current match and copies its decision into the log.
    TExchangeReport deciding = Exchange(0, 6, true, 4);
    deciding.Decision = TMatchReport{};
    LogExchange(log, deciding);
    EXPECT_EQ(log.Match, 3);
    EXPECT_EQ(log.Decision, deciding.Decision);
    LogExchange(log, Exchange(0, 6, false, 4));  // nothing follows a decision in the same log
    EXPECT_EQ(log.Match, 4);
    EXPECT_FALSE(log.Decision);
}

// When the current match has exchanges and no decision, LogRetreat attaches the retreat to it.
// When a decision is already logged, it begins a new match whose whole log is the retreat, with no
// exchanges.
TEST(MatchLog, ARetreatEndsTheLoggedMatchOrIsANewOnesWholeLog)
{
    TMatchLog log;
    TMatchReport retreat;
    retreat.How = TMatchEnd::Retreat;
    retreat.Loser = 0;
    retreat.Winner = 5;

    LogExchange(log, Exchange(0, 5, true, 1));
    LogRetreat(log, retreat);
    EXPECT_EQ(log.Match, 1);
    EXPECT_EQ(log.Exchanges.size(), 1u);
    EXPECT_EQ(log.Decision, retreat);

    LogRetreat(log, retreat);  // the next match, left before its first exchange
    EXPECT_EQ(log.Match, 2);
    EXPECT_TRUE(log.Exchanges.empty());
    EXPECT_EQ(log.Decision, retreat);
}

TExperienceReport Gained(int points, int levelBefore, int levelAfter, int talentAfter = 0)
{
    // Sets only the fields that MatchExperience combines; all others keep their defaults.
    TExperienceReport e;
    e.Points = points;
    e.LevelBefore = levelBefore;
    e.LevelAfter = levelAfter;
    e.TalentAfter = talentAfter;
    return e;
}

// Mage 0 attacks in a and defends in b, so it earns 9 + 4 = 13 points and goes from level 1 to
// level 2. The one level-up, from a, keeps its TalentAfter of 3. Mage 5's only set experience is
// the defence in a, with 2 points and no level change, so its unset attack report in b adds
// nothing.
TEST(MatchLog, ExperienceOfTheMatch)
{
    TMatchLog log;
    TExchangeReport a = Exchange(0, 5, true, 1);
    a.Attack.Experience = Gained(9, 1, 2, 3);
    a.Defence.Experience = Gained(2, 4, 4);
    TExchangeReport b = Exchange(0, 5, false, 1);
    b.Defence.Experience = Gained(4, 2, 2);
    LogExchange(log, a);
    LogExchange(log, b);

    const TMatchExperience player = MatchExperience(log, 0);
    EXPECT_EQ(player.Points, 13);
    EXPECT_EQ(player.LevelBefore, 1);
    EXPECT_EQ(player.LevelAfter, 2);
    ASSERT_EQ(player.LevelUps.size(), 1u);
    EXPECT_EQ(player.LevelUps[0].TalentAfter, 3);
    EXPECT_EQ(MatchExperience(log, 5).Points, 2);
    EXPECT_TRUE(MatchExperience(log, 5).LevelUps.empty());
}

// The window reads the player's match from the form that routes its clicks.
TEST(PlayersMatchLog, TheDuelScreensClicksAreLogged)
{
    // A screen-test state with the player in draw slot 0 against mage 9 for match 0, shown on the
    // duel screen, so clicks reach the duel through MainForm.
    TGameState g = ScreenTestState();
    FakeHost host;
    MainForm form(g, host);
    g.DrawSlots[0] = kPlayer;
    g.DrawSlots[1] = 9;
    g.CurrentMatch = 0;
    SetUpMatch(g, kPlayer, 9);
    g.CurrentScreen = scDuel;

    // The same spot picks the first spell of the list the player's turn shows: the attack while
    // the player attacks, then the defence once the roles swap.
    form.FormMouseDown(MouseButton::Left, 30, 440);  // "Candlelight"
    form.FormMouseDown(MouseButton::Left, 30, 440);  // "Fireproof"
    ASSERT_EQ(form.PlayerMatch().Exchanges.size(), 2u);
    EXPECT_TRUE(form.PlayerMatch().Exchanges[0].FirstAttacked);
    EXPECT_EQ(form.PlayerMatch().Exchanges[0].Attack.Spell, kCandlelight);
    EXPECT_EQ(form.PlayerMatch().Exchanges[1].Defence.Spell, kFireproof);
    EXPECT_EQ(form.PlayerMatch().Exchanges[1].Defence.Mage, kPlayer);

    // Retreating forfeits the match for the player: the log gains the decision but no exchange.
    form.FormMouseDown(MouseButton::Left, 700, 410);  // "Retreat"
    ASSERT_TRUE(g.MatchDecided);
    ASSERT_TRUE(form.PlayerMatch().Decision);
    EXPECT_EQ(form.PlayerMatch().Decision->How, TMatchEnd::Retreat);
    EXPECT_EQ(form.PlayerMatch().Decision->Loser, kPlayer);
    EXPECT_EQ(form.PlayerMatch().Exchanges.size(), 2u);

    // The same spot then leaves the decided duel for the tournament screen; the log still holds
    // the finished match, number 1.
    form.FormMouseDown(MouseButton::Left, 700, 410);  // "Continue"
    EXPECT_EQ(g.CurrentScreen, scTournament);
    EXPECT_EQ(form.PlayerMatch().Match, 1);
}

}  // namespace
