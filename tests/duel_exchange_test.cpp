// The rules of one exchange: what ends a match and how, blocking, damage,
// the Other spells, and what the player sees and hears of it.

#include "duel/exchange.h"

#include "duel_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Attack spell numbers as ResolveExchange and AttackDamage take them: 0..23 are the elemental
// attacks, each with a damage value and grouped six to a block. 24..29 are the Other attacks,
// which score no point and start no frames.
constexpr int kCandlelight = 0, kFlyingFlame = 1, kFireStorm = 3, kVolcano = 5;
constexpr int kRollinRocks = 15;
constexpr int kHealing = 24, kLottoCharger = 25, kPocketTheft = 26, kDefenceDoping = 27, kTotalBoredom = 28,
              kFullHealing = 29;
// Defence spell numbers 0..17, in the row order of the blocking table below. "Life Protection",
// "Risky Healing", "Attack Doping" and "Shortcut" block nothing and act by their own effect
// instead. The cases use "Extravanganza", which blocks no attack, wherever the defence should not
// matter.
constexpr int kFireproof = 0, kLowlevelBlocker = 6, kConfuseDefence = 9, kFairPlay = 12, kLifeProtection = 13,
              kRiskyHealing = 14, kAttackDoping = 15, kShortcut = 16, kExtravanganza = 17;

class ExchangeTest : public DuelFixture {
protected:
    // A match of two computer mages (1 first, 2 second), or of the player
    // (0) against mage 2.
    void Computers() { Setup(1, 2); }
    // The player takes the first seat, so First() is the player's record and FirstAttacksNext true
    // means the player attacks.
    void PlayersMatch() { Setup(kPlayer, 2); }
    // Both records are reset to the fixture's level-1 mage before the match opens. Each case that
    // calls this therefore starts both sides at 300 LP, 300 MP and 100 $, whatever the previous
    // case changed.
    void Setup(int first, int second)
    {
        MakeMage(first);
        MakeMage(second);
        SetUpMatch(g, first, second);
    }
    // Both return references into the roster through the seat indices the match set, so a case's
    // writes land in the records ResolveExchange reads.
    TMageRecord& First() { return g.Roster[g.FirstMage]; }
    TMageRecord& Second() { return g.Roster[g.SecondMage]; }
};

// --- The checks that end a match, in their order ---------------------------

struct OutcomeCase {
    const char* What;
    // True when the first mage attacks in this exchange; the test copies it into FirstAttacksNext
    // and expects it flipped afterwards.
    bool FirstAttacks;
    int DefenderLP, AttackerMP, DefenderMP;
    // The first mage's attack count is not given here; the test derives it from SecondAttacks and
    // the attacker.
    int FirstPoints, SecondPoints, SecondAttacks;  // before the exchange
    // Whether the 1-LP "Candlelight" hits; it matters in the knock-out by damage and in the
    // overtime tie-break.
    bool AttackWorks;
    // Every row other than the "Shortcut" ones therefore runs with a failed defence.
    int Defence;  // works when it is "Shortcut"
    // The winner MatchWinner must report afterwards, None when the match stays open.
    Winner Expected;
};

using W = Winner;
// "Candlelight" (1 MP, 1 LP) against a defence; defenders are computer mages.
const OutcomeCase kOutcomes[] = {
    {"knock-out by damage", true, 2, 300, 300, 0, 0, 0, true, kExtravanganza, W::First},
    {"knock-out at LP 1 without damage", true, 1, 300, 300, 0, 3, 0, false, kExtravanganza, W::First},
    {"knock-out of the first mage", false, 1, 300, 300, 0, 0, 0, false, kExtravanganza, W::Second},
    {"knock-out before the attacker's give-up", true, 1, 1, 300, 0, 0, 0, false, kExtravanganza, W::First},
    {"attacker without MP gives up", true, 300, 1, 300, 2, 0, 0, false, kExtravanganza, W::Second},
    {"attacker gives up before the defender", true, 300, 1, 10, 0, 0, 0, false, kExtravanganza, W::Second},
    {"defender without MP gives up", true, 300, 300, 10, 0, 2, 0, false, kExtravanganza, W::First},
    {"weak first mage gives up while level", false, 30, 300, 300, 0, 0, 3, false, kExtravanganza, W::Second},
    {"weak first mage stays while the second leads late", false, 30, 300, 300, 0, 2, 3, false, kExtravanganza,
     W::None},
    {"weak first mage gives up while the second leads early", false, 30, 300, 300, 0, 2, 2, false,
     kExtravanganza, W::Second},
    {"weak second mage stays while it leads late", true, 30, 300, 300, 0, 2, 4, false, kExtravanganza, W::None},
    {"weak second mage gives up while behind", true, 30, 300, 300, 2, 0, 4, false, kExtravanganza, W::First},
    {"second mage below 20 LP gives up even when leading", true, 19, 300, 300, 0, 2, 4, false, kExtravanganza,
     W::First},
    {"51 LP stays in", true, 51, 300, 300, 0, 0, 0, false, kExtravanganza, W::None},
    {"50 LP gives up", true, 50, 300, 300, 0, 0, 0, false, kExtravanganza, W::First},
    {"fifth attack of the second mage decides", false, 300, 300, 300, 1, 0, 4, false, kExtravanganza, W::First},
    {"tie after the fifth attack plays on", false, 300, 300, 300, 1, 1, 4, false, kExtravanganza, W::None},
    {"overtime attack that breaks the tie decides", false, 300, 300, 300, 1, 1, 6, true, kExtravanganza,
     W::Second},
    {"first mage's attack never decides on points", true, 300, 300, 300, 1, 0, 5, false, kExtravanganza, W::None},
    {"Shortcut in the fourth attack ends the regular exchanges", false, 300, 300, 300, 0, 1, 3, false, kShortcut,
     W::Second},
    {"without Shortcut the fourth attack does not", false, 300, 300, 300, 0, 1, 3, false, kExtravanganza,
     W::None},
};

// Neighbouring rows differ in the check that acts first. A knock-out beats the attacker running
// out of MP, and the attacker giving up beats the defender. A defender at 50 LP or below gives up
// (51 stays), except in the rows where the second mage leads late, and a second mage below 20 LP
// gives up even then. Points decide only after the second mage's fifth attack, and a tie plays on.
TEST_F(ExchangeTest, OutcomeChecksInTheirOrder)
{
    // Each row starts over with Computers() and then sets only the fields it names.
    for (const OutcomeCase& c : kOutcomes) {
        SCOPED_TRACE(c.What);
        Computers();
        g.FirstAttacksNext = c.FirstAttacks;
        TMageRecord& attacker = c.FirstAttacks ? First() : Second();
        TMageRecord& defender = c.FirstAttacks ? Second() : First();
        defender.LP = c.DefenderLP;
        attacker.MP = c.AttackerMP;
        defender.MP = c.DefenderMP;
        g.FirstPoints = c.FirstPoints;
        g.SecondPoints = c.SecondPoints;
        g.SecondAttacks = c.SecondAttacks;
        // When the second mage attacks, the first has already attacked this round, so its count is
        // one higher. For example, "fifth attack of the second mage decides" starts at 5 and 4.
        g.FirstAttacks = c.SecondAttacks + (c.FirstAttacks ? 0 : 1);

        // The last argument makes only "Shortcut" work; in its row the second mage's fourth attack
        // while leading 1 : 0 then ends the regular exchanges.
        ResolveExchange(g, host, kCandlelight, c.AttackWorks, c.Defence, c.Defence == kShortcut);

        EXPECT_EQ(MatchWinner(), c.Expected);
        // The turn passes to the other mage after every row, including those that decide the
        // match.
        EXPECT_EQ(g.FirstAttacksNext, !c.FirstAttacks);
        // A knock-out leaves the loser at no less than 1 LP: "knock-out by damage" takes a 2-LP
        // defender down by 1 and still counts as a knock-out.
        EXPECT_GE(defender.LP, 1);
    }
    EXPECT_TRUE(host.Messages.empty());  // computer matches are silent
    EXPECT_TRUE(host.Sounds.empty());
    // No spell frames either.
    EXPECT_TRUE(host.TimersStarted.empty());
}

// A knock-out at 3 : 2 keeps the score because the winner already leads by one. The first mage
// giving up at 4 : 1 leaves the second mage with 5, one more than the leader's 4.
TEST_F(ExchangeTest, ForfeitGivesTheWinnerOnePointMore)
{
    Computers();
    g.FirstPoints = 2;
    g.SecondPoints = 2;
    Second().LP = 2;
    ResolveExchange(g, host, kCandlelight, true, kExtravanganza, false);  // 3 : 2, then the knock-out
    EXPECT_EQ(g.FirstPoints, 3);
    EXPECT_EQ(g.SecondPoints, 2);

    Computers();
    g.FirstPoints = 4;
    g.SecondPoints = 1;
    First().MP = 1;  // gives up while leading
    ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);
    EXPECT_EQ(g.FirstPoints, 4);
    EXPECT_EQ(g.SecondPoints, 5);
    // The host is not reset between the halves, so this counts one repaint for each decided match.
    EXPECT_EQ(host.Repaints, 2);
}

TEST_F(ExchangeTest, KnockOutTakesAllTheLosersMoney)
{
    Computers();
    Second().LP = 1;
    Second().Money = 77;
    ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);
    // The winner takes the loser's 77 on top of its own 100 even though the attack failed, since
    // the 1-LP defender loses by knock-out.
    EXPECT_EQ(First().Money, 177);
    EXPECT_EQ(Second().Money, 0);

    Computers();
    First().LP = 1;
    First().Money = 0;
    // The second mage attacks this time, so the 1-LP first mage is the one knocked out.
    g.FirstAttacksNext = false;
    ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);
    // Taking an empty purse leaves the winner at its 100.
    EXPECT_EQ(Second().Money, 100);
    EXPECT_EQ(First().Money, 0);

    // A hand-edited career near the largest number a savegame holds: the
    // winner's money stops there, so the career can still be saved and loaded.
    Computers();
    First().Money = 999'999'990;
    Second().LP = 1;
    Second().Money = 900'000'000;
    ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);
    // 999,999,990 + 900,000,000 would be 1,899,999,990; the sum is held at 1,000,000,000 while the
    // loser still ends at 0.
    EXPECT_EQ(First().Money, 1'000'000'000);
    EXPECT_EQ(Second().Money, 0);
}

// --- What the player sees ----------------------------------------------------

struct MessageCase {
    const char* What;
    // The player sits in the first seat, so this becomes FirstAttacksNext.
    bool PlayerAttacks;
    int OpponentLP, OpponentMP, PlayerLP, PlayerMP;
    // Message texts in the order shown; empty when the exchange shows nothing.
    std::vector<std::string> Expected;
    // Whether the exchange decides the match, which also decides whether one repaint is expected.
    bool Decided;
};

// Each row uses a failing attack against "Extravanganza", so only the end checks act. The opponent
// gives up when low on MP as attacker or as defender, or at 40 LP, while the player is never made
// to give up.
TEST_F(ExchangeTest, MessagesOfThePlayersMatch)
{
    const MessageCase cases[] = {
        {"player knocks out", true, 1, 300, 300, 300, {"You knocked out your opponent!"}, true},
        {"player knocked out", false, 300, 300, 1, 300, {"You are knocked out!"}, true},
        {"attacking opponent runs out of MP", false, 300, 1, 300, 300, {"Your opponent gives up!"}, true},
        {"defending opponent runs out of MP", true, 300, 10, 300, 300, {"Your opponent gives up!"}, true},
        {"weak opponent gives up", true, 40, 300, 300, 300, {"Your opponent gives up!"}, true},
        {"the player never gives up for MP", true, 300, 300, 300, 1, {}, false},
        {"nor for LP", false, 300, 300, 30, 300, {}, false},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.What);
        PlayersMatch();
        // A fresh host per row, so the message and repaint checks count this row alone.
        host = FakeHost{};
        g.FirstAttacksNext = c.PlayerAttacks;
        Second().LP = c.OpponentLP;
        Second().MP = c.OpponentMP;
        First().LP = c.PlayerLP;
        First().MP = c.PlayerMP;

        ResolveExchange(g, host, kCandlelight, false, kExtravanganza, false);

        EXPECT_EQ(host.MessageTexts(), c.Expected);
        for (const FakeHost::Message& m : host.Messages) {
            // Every message has an empty caption, a single OK button and the warning icon.
            EXPECT_EQ(m.Caption, "");
            EXPECT_EQ(m.Buttons, MsgButtons::Ok);
            EXPECT_EQ(m.Icon, MsgIcon::Warning);
        }
        EXPECT_EQ(g.MatchDecided, c.Decided);
        // A decided match repaints once; an open one repaints nothing.
        EXPECT_EQ(host.Repaints, c.Decided ? 1 : 0);
    }
}

TEST_F(ExchangeTest, SoundsAndSpellFramesOnlyInThePlayersMatch)
{
    struct Case {
        const char* What;
        bool PlayerAttacks;
        int Attack;
        bool AttackWorks;
        int Defence;
        bool DefenceWorks;
        // The single sound the exchange must play: a failed cast, a block, or a spell that went
        // through.
        const char* Sound;
        // Ids of the animation timers the hit starts. The player's "Flying Flame" uses 304..307
        // and the opponent's 354..357, the ids the frame table gives that spell on each side.
        std::vector<int> SpellTimers;
    };
    const Case cases[] = {
        {"failed attack", true, kFlyingFlame, false, kExtravanganza, true, "fail.wav", {}},
        {"blocked attack", true, kFlyingFlame, true, kFireproof, true, "defend.wav", {}},
        {"failed block", true, kFlyingFlame, true, kFireproof, false, "spell.wav", {304, 305, 306, 307}},
        {"the opponent's hit", false, kFlyingFlame, true, kExtravanganza, false, "spell.wav", {354, 355, 356, 357}},
        {"Other attack", true, kTotalBoredom, true, kExtravanganza, false, "spell.wav", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        PlayersMatch();
        host = FakeHost{};
        g.FirstAttacksNext = c.PlayerAttacks;
        ResolveExchange(g, host, c.Attack, c.AttackWorks, c.Defence, c.DefenceWorks);
        // Exactly one sound per exchange, never a sequence.
        EXPECT_EQ(host.Sounds, std::vector<std::string>{c.Sound});
        std::vector<int> ids;
        for (const FakeHost::TimerStart& t : host.TimersStarted)
            ids.push_back(t.Id);
        EXPECT_EQ(ids, c.SpellTimers);
    }

    // A hit that lands between two computer mages still plays no sound and starts no frames.
    Computers();
    host = FakeHost{};
    ResolveExchange(g, host, kFlyingFlame, true, kExtravanganza, false);
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_TRUE(host.TimersStarted.empty());
}

// --- Blocking and damage -----------------------------------------------------

TEST(ExchangeTables, EveryDefenceBlocksExactlyItsAttacks)
{
    // Per defence spell: the attacks 0..29 it stops, a group of six per block.
    const char* blocked[kDefenceSpellCount] = {
        "xxxxxx ...... ...... ...... ......",  // "Fireproof"
        "...... xxxxxx ...... ...... ......",  // "Hydrophobia"
        "...... ...... xxxxxx ...... ......",  // "Ultra Gravity"
        "...... ...... ...... xxxxxx ......",  // "Dead Calm"
        "xxxxxx xxxxxx ...... ...... ......",  // "Grisu's Combi"
        "...... ...... xxxxxx xxxxxx ......",  // "Master Ith's"
        "xx.... xx.... xx.... xx.... xx....",  // "Lowlevel-Blocker"
        "..xx.. ..xx.. ..xx.. ..xx.. ..xx..",  // "Midlevel-Blocker"
        "....xx ....xx ....xx ....xx ....xx",  // "Toplevel-Blocker"
        "x....x x....x x....x x....x x....x",  // "Confuse Defence"
        "xxx... xxx... xxx... xxx... xxx...",  // "Great Prevent"
        "...xxx ...xxx ...xxx ...xxx ...xxx",  // "Greater Prevent"
        "...... ...... ...... ...... xxxxxx",  // "Fair Play"
        "...... ...... ...... ...... ......",  // "Life Protection"
        "...... ...... ...... ...... ......",  // "Risky Healing"
        "...... ...... ...... ...... ......",  // "Attack Doping"
        "...... ...... ...... ...... ......",  // "Shortcut"
        "...... ...... ...... ...... ......",  // "Extravanganza"
    };
    // Each row string puts a space after every group of six, so attack a sits at index a + a / 6.
    // Attack 7 reads index 8, the second mark of the second group, and attack 29 reads index 33,
    // the last.
    for (int d = 0; d < kDefenceSpellCount; ++d) {
        for (int a = 0; a < kAttackSpellCount; ++a)
            EXPECT_EQ(DefenceBlocks(d, a), blocked[d][a + a / 6] == 'x') << "defence " << d << ", attack " << a;
    }
}

TEST(ExchangeTables, DamageOfTheElementalSpells)
{
    // Damage per elemental attack 0..23 with the flag true. "Volcano" (5) does 80 and "Fire Storm"
    // (3) does 25, the numbers the exchange tests below subtract.
    const int byFirst[24] = {1, 5, 10, 25, 40, 80, 1, 3, 6, 15, 35, 70, 1, 4, 15, 25, 45, 75, 1, 3, 10, 20, 30, 60};
    for (int a = 0; a < 24; ++a) {
        EXPECT_EQ(AttackDamage(a, true), byFirst[a]) << a;
        // With the flag false every spell keeps its damage except kRollinRocks (15), which does 30
        // instead of 25.
        EXPECT_EQ(AttackDamage(a, false), a == kRollinRocks ? 30 : byFirst[a]) << a;
    }
}

TEST_F(ExchangeTest, BlockedAttackScoresNothingAndHurtsNothing)
{
    // Each pair is an "x" in the table above. kHealing 24 and kLottoCharger 25 are the first two
    // of the fifth group, which "Lowlevel-Blocker" marks, and kFullHealing 29 is the last, which
    // "Confuse Defence" marks.
    const struct {
        int Attack, Defence;
    } blocks[] = {
        {kVolcano, kFireproof},
        {kHealing, kLowlevelBlocker},
        {kLottoCharger, kLowlevelBlocker},
        {kFullHealing, kConfuseDefence},
        {kPocketTheft, kFairPlay},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.Attack);
        Computers();
        // Below the maximum, so a "Healing" that slipped through would show.
        First().LP = 200;
        // A purse a theft could take from.
        Second().Money = 50;
        // A blocked Other spell must not draw its random amount, so the generator must end where
        // it started.
        const std::uint32_t before = g.Rng.State();
        ResolveExchange(g, host, b.Attack, true, b.Defence, true);
        EXPECT_EQ(g.FirstPoints, 0);
        // The defender keeps its full 300 LP.
        EXPECT_EQ(Second().LP, 300);
        EXPECT_EQ(First().LP, 200);
        EXPECT_EQ(Second().Money, 50);
        EXPECT_EQ(g.Rng.State(), before);  // no effect drew a number
    }
}

TEST_F(ExchangeTest, HitCostsAndExperience)
{
    Computers();
    // "Volcano" gets through a failed "Extravanganza": 80 damage, one point and one counted attack
    // for the first mage.
    ResolveExchange(g, host, kVolcano, true, kExtravanganza, false);
    EXPECT_EQ(Second().LP, 300 - 80);
    EXPECT_EQ(g.FirstPoints, 1);
    EXPECT_EQ(g.FirstAttacks, 1);
    // The attacker pays the spell's 70 MP.
    EXPECT_EQ(First().MP, 300 - 70);
    EXPECT_EQ(Second().MP, 300 - 10);  // a failed defence is paid too
    EXPECT_EQ(First().Experience, 5 + 4);
    EXPECT_EQ(Second().Experience, 2);

    // The row of the attack sets the defender's gain; costs stop at 0.
    Computers();
    // The second mage attacks with a failing "Volcano", and the first mage's working defence costs
    // 10, more than its 3 MP.
    g.FirstAttacksNext = false;
    First().MP = 3;
    ResolveExchange(g, host, kVolcano, false, kExtravanganza, true);
    // The cost stops at 0 instead of going negative.
    EXPECT_EQ(First().MP, 0);
    EXPECT_EQ(First().Experience, 5 + 4);
    EXPECT_EQ(Second().Experience, 2);
    // A failed attack is still counted for the second mage.
    EXPECT_EQ(g.SecondAttacks, 1);
}

// --- The Other spells --------------------------------------------------------

TEST_F(ExchangeTest, OtherAttackSpells)
{
    // Per seed, a second generator with the same seed predicts the one draw each Other spell
    // makes.
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        Random ref(seed);
        const int r = ref.Draw();

        Computers();
        // Seeded after Computers() so only the exchange's own draws follow.
        g.Rng.Seed(seed);
        First().LP = 290;
        ResolveExchange(g, host, kHealing, true, kExtravanganza, false);
        // Healing adds r % 20, capped at the 300 maximum: r % 20 = 15 would give 305 and ends at
        // 300.
        EXPECT_EQ(First().LP, std::min(290 + r % 20, 300));

        Computers();
        g.Rng.Seed(seed);
        First().MP = 100;
        ResolveExchange(g, host, kLottoCharger, true, kExtravanganza, false);
        // From 100 MP the result is 100 - 10 + r % 40; for example r % 40 = 35 gives 125.
        EXPECT_EQ(First().MP, 90 + r % 40);

        Computers();
        g.Rng.Seed(seed);
        Second().Money = 25;
        ResolveExchange(g, host, kPocketTheft, true, kExtravanganza, false);
        // The take is 10 + r % 30, capped by the victim's 25: r % 30 = 20 would take 30 and takes
        // 25.
        const int stolen = std::min(10 + r % 30, 25);
        EXPECT_EQ(First().Money, 100 + stolen);
        EXPECT_EQ(Second().Money, 25 - stolen);
        EXPECT_EQ(g.FirstPoints, 0);  // Other attacks score no point
    }

    Computers();
    First().MP = 290;
    ResolveExchange(g, host, kLottoCharger, true, kExtravanganza, false);
    // Near the top the charge is capped at MaxMP.
    EXPECT_LE(First().MP, First().MaxMP);

    Computers();
    Second().Money = 0;
    ResolveExchange(g, host, kPocketTheft, true, kExtravanganza, false);
    // An empty purse yields nothing.
    EXPECT_EQ(First().Money, 100);

    Computers();  // a thief at the largest number a savegame holds gains nothing more
    First().Money = 1'000'000'000;
    ResolveExchange(g, host, kPocketTheft, true, kExtravanganza, false);
    EXPECT_EQ(First().Money, 1'000'000'000);
    // The victim still loses at least 10 of its 100 though the thief gains nothing.
    EXPECT_LE(Second().Money, 100 - 10);

    Computers();
    First().LP = 60;
    ResolveExchange(g, host, kFullHealing, true, kExtravanganza, false);
    // kFullHealing brings LP back to MaxLP however much was missing.
    EXPECT_EQ(First().LP, 300);

    Computers();
    ResolveExchange(g, host, kDefenceDoping, true, kExtravanganza, false);
    // Only the defence flag is set; ApplyDoping acts on it later, as CastDrawAndDoping shows.
    EXPECT_TRUE(g.DefenceDopingPending);
    EXPECT_FALSE(g.AttackDopingPending);
}

TEST_F(ExchangeTest, OtherDefenceSpellsActEvenAgainstAFailedAttack)
{
    Computers();
    // A working "Life Protection" keeps off Volcano's 80 damage. Unlike a block, since its row
    // marks nothing, it still lets the attack score.
    ResolveExchange(g, host, kVolcano, true, kLifeProtection, true);
    EXPECT_EQ(Second().LP, 300);
    EXPECT_EQ(g.FirstPoints, 1);  // the attack still counts

    Computers();
    ResolveExchange(g, host, kCandlelight, false, kAttackDoping, true);
    // The flag is set though the attack failed.
    EXPECT_TRUE(g.AttackDopingPending);

    Computers();
    ResolveExchange(g, host, kCandlelight, false, kShortcut, true);
    // From 0 : 0 the first mage's attack makes 1 : 0, and the working "Shortcut" adds one to each
    // count, giving 2 : 1.
    EXPECT_EQ(g.FirstAttacks, 2);
    EXPECT_EQ(g.SecondAttacks, 1);

    Computers();
    ResolveExchange(g, host, kCandlelight, false, kShortcut, false);  // a failed defence does nothing
    // The second mage's count stays 0.
    EXPECT_EQ(g.SecondAttacks, 0);
}

TEST_F(ExchangeTest, RiskyHealingComesBeforeTheDamage)
{
    // Healing first and damage after differ once the heal exceeds the room
    // below the maximum.
    std::uint32_t seed = 0;
    // Finds the first seed whose first draw gives r % 20 of 6 or more, more than the 5 LP of room
    // between 100 and 105.
    while (Random(seed).Draw() % 20 <= 5)
        ++seed;
    const int heal = Random(seed).Draw() % 20;

    Computers();
    g.Rng.Seed(seed);
    Second().LP = 100;
    Second().MaxLP = 105;
    ResolveExchange(g, host, kFireStorm, true, kRiskyHealing, true);
    // Healing first caps at 105, then "Fire Storm" takes 25. A heal of 10 gives 105 - 25 = 80,
    // where damage first would give 75 + 10 = 85.
    EXPECT_EQ(Second().LP, std::min(100 + heal, 105) - 25);
}

TEST_F(ExchangeTest, LevelUpInsideTheExchangeRaisesTheCapOfHealing)
{
    bool healedAboveTheOldMaximum = false;
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        Random ref(seed);
        // The reference draws in the exchange's order. The level-up's MaxLP and MaxMP gains come
        // before the heal, so the heal is capped by the raised MaxLP.
        const int maxLPGain = 15 + ref.Draw() % 10;
        const int maxMPGain = 15 + ref.Draw() % 10;
        const int heal = ref.Draw() % 20;

        Computers();
        g.Rng.Seed(seed);
        First().Experience = 97;  // "Healing" that works gives 4: level 2 at 100
        ResolveExchange(g, host, kHealing, true, kExtravanganza, false);
        EXPECT_EQ(First().Level, 2);
        // The new level's talent point lands on the Other attack talent here.
        EXPECT_EQ(First().Talent[tAttackOther], 2);
        EXPECT_EQ(First().MaxLP, 300 + maxLPGain);
        EXPECT_EQ(First().MaxMP, 300 + maxMPGain);
        // A MaxLP gain of 20 and a heal of 17, for example, end at 317, above the old cap.
        EXPECT_EQ(First().LP, std::min(300 + heal, 300 + maxLPGain));
        // Exactly these three draws were made.
        EXPECT_EQ(g.Rng.State(), ref.State());
        healedAboveTheOldMaximum |= First().LP > 300;
    }
    // At least one of the 20 seeds must heal past 300, so the raised cap is actually exercised.
    EXPECT_TRUE(healedAboveTheOldMaximum);
}

TEST_F(ExchangeTest, CastDrawAndDoping)
{
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Computers();
        // Talents 0..4 serve the attack groups (spell / 6) and 5..7 the defence groups (5 + spell
        // / 6). Distinct values, with 51 at index 6, make a wrong index or the rule above 50 show.
        First().Talent = {1, 2, 3, 4, 5, 6, 51, 7};
        for (int spell : {0, 6, 12, 18, 24}) {
            g.Rng.Seed(seed);
            // The cast number CastSucceeds draws after the same seeding, 1..100.
            const int r = Random(seed).Draw() % 100 + 1;
            // For example, spell 18 uses Talent[3] = 4.
            EXPECT_EQ(CastSucceeds(g, 1, SpellKind::Attack, spell), CastWorks(r, First().Talent[spell / 6]));
        }
        for (int spell : {0, 6, 12}) {
            g.Rng.Seed(seed);
            const int r = Random(seed).Draw() % 100 + 1;
            // For example, defence 6 uses Talent[6] = 51.
            EXPECT_EQ(CastSucceeds(g, 1, SpellKind::Defence, spell), CastWorks(r, First().Talent[5 + spell / 6]));
        }
    }
    EXPECT_TRUE(CastWorks(49, 1));  // talent 1: 49 %
    EXPECT_FALSE(CastWorks(50, 1));
    EXPECT_TRUE(CastWorks(99, 51));  // from 51 on: 99 %
    EXPECT_FALSE(CastWorks(100, 51));

    Computers();
    g.AttackDopingPending = g.DefenceDopingPending = true;
    // With both flags pending, ApplyDoping raises Talent[7] from 1 to 2.
    ApplyDoping(g, 1);
    EXPECT_EQ(First().Talent[7], 2);
    // RemoveDoping takes the point back. With 1 as its last argument it clears only the defence
    // flag; with 0 it clears the attack flag.
    RemoveDoping(g, 1, 1);
    EXPECT_EQ(First().Talent[7], 1);
    EXPECT_TRUE(g.AttackDopingPending);
    EXPECT_FALSE(g.DefenceDopingPending);
    ApplyDoping(g, 1);
    RemoveDoping(g, 1, 0);
    EXPECT_FALSE(g.AttackDopingPending);
}

}  // namespace

// The chance a tooltip gives for a cast, against the rule itself: the share
// of the cast numbers 1..100 that CastWorks lets through, and the share of
// the generator's outcomes (each of 0..32767 comes equally often over its
// period) whose cast number works, rounded to a whole percent.
TEST(CastChance, IsTheShareOfDrawsTheRuleLetsThroughForEveryTalent)
{
    for (int talent = 1; talent <= 40; ++talent) {
        SCOPED_TRACE(talent);
        int numbers = 0;
        for (int r = 1; r <= 100; ++r)
            numbers += CastWorks(r, talent) ? 1 : 0;
        // The percent is the count of the 100 cast numbers that work.
        EXPECT_EQ(CastChancePercent(talent), numbers);

        int outcomes = 0;
        // 32768 = 327 × 100 + 68, so cast numbers 1..68 come from 328 outcomes each and 69..100
        // from 327. Rounding the weighted share must still give the plain count: 49 numbers from
        // 1..49 give 16072 outcomes, 49.05 %, which rounds to 49.
        for (int draw = 0; draw <= 32767; ++draw)
            outcomes += CastWorks(draw % 100 + 1, talent) ? 1 : 0;
        EXPECT_EQ(CastChancePercent(talent), static_cast<int>(std::lround(100.0 * outcomes / 32768)));
    }
    // A damaged record's talent 0 is read as 1, as the cast does.
    EXPECT_EQ(CastChancePercent(0), CastChancePercent(1));
}
