// The order of an exchange's random draws and doping, on the duel screen and
// in automatic matches, with the timers of the player's turn.

#include "duel/auto_exchange.h"
#include "duel/auto_match.h"
#include "duel/effect_frames.h"
#include "duel/exchange.h"

#include "duel_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// Tests replay, with a separate Random on the same seed, the exact order in which an exchange
// draws cast rolls and computer choices. They also check that pending doping raises a talent by
// one for a single exchange. Both mages get the same two attacks, two defences and uneven talents,
// so a changed draw order or a missed doping shows up as a different spell, outcome, cost or
// experience. Each case runs over 150 seeds and all four doping combinations. The player's turn is
// checked for the timers and sounds it starts, and automatic play must start none.
constexpr int kCandlelight = 0, kSmallDrops = 7;       // Fire row 0 (1 MP), Water row 1 (2 MP)
constexpr int kFireproof = 0, kLowlevelBlocker = 6;    // Elemental (1 MP), Level-based (6 MP), both row 0
constexpr int kOpponent = 5;

// Both sides: Fire 1, Water 3, Elemental 1, Level-based 3, so that which
// spell is chosen changes the chance of its cast.
constexpr std::array<int, kTalentCount> kTalents = {1, 3, 1, 1, 1, 1, 3, 1};
// The talent behind each spell's cast, matching kTalents: 1 for Candlelight and Fireproof, 3 for
// the other two, plus 1 while doped.
int AttackerTalent(int a, bool doped) { return (a == kCandlelight ? 1 : 3) + doped; }
int DefenderTalent(int d, bool doped) { return (d == kFireproof ? 1 : 3) + doped; }

// The weight of a row-0 or row-1 candidate for a chooser with plenty of MP
// facing an opponent with plenty of LP.
int Weight(int talent, int row) { return std::min(talent, 3) + (row == 0 ? 5 : 4); }
// Mirrors the computer's weighted choice between the two attacks, using one draw. Undoped,
// Candlelight weighs 1 + 5 = 6 and Small Drops 3 + 4 = 7, so draw % 13 below 6 picks Candlelight.
// Doped, both weigh 7, out of 14.
int PickAttack(Random& ref, bool doped)
{
    const int wa = Weight(AttackerTalent(kCandlelight, doped), 0);
    const int wb = Weight(AttackerTalent(kSmallDrops, doped), 1);
    return ref.Draw() % (wa + wb) < wa ? kCandlelight : kSmallDrops;
}
// The same choice for defences, both in row 0. Undoped, Fireproof weighs 1 + 5 = 6 against 3 + 5 =
// 8, so draw % 14 below 6 picks Fireproof. Doped, the weights are 7 and 8.
int PickDefence(Random& ref, bool doped)
{
    const int wa = Weight(DefenderTalent(kFireproof, doped), 0);
    const int wb = Weight(DefenderTalent(kLowlevelBlocker, doped), 0);
    return ref.Draw() % (wa + wb) < wa ? kFireproof : kLowlevelBlocker;
}
// Turns a raw draw into a roll from 1 to 100 for CastWorks.
bool Works(int r, int talent) { return CastWorks(r % 100 + 1, talent); }

int AttackCost(int a) { return a == kCandlelight ? 1 : 2; }
int DefenceCost(int d) { return d == kFireproof ? 1 : 6; }
// Experience for either side of an exchange. A working cast earns the attack's row, its index mod
// 6, plus 4: 4 for Candlelight and 5 for Small Drops. A failed cast earns 2.
int Gain(bool works, int attack) { return works ? attack % 6 + 4 : 2; }

struct Doping {
    bool Attack, Defence;
};
// All four combinations of pending attack and defence doping.
const Doping kDopings[] = {{false, false}, {true, false}, {false, true}, {true, true}};

class TurnTest : public DuelFixture {
protected:
    // 300 LP and 500 MP, with a 500 maximum, so no single exchange here runs a mage short of MP.
    void Arm(int index)
    {
        TMageRecord& m = MakeMage(index, 300, 500);
        m.MaxMP = 500;
        m.Talent = kTalents;
        KnowsAttacks(index, {kCandlelight, kSmallDrops});
        KnowsDefences(index, {kFireproof, kLowlevelBlocker});
    }
    // The doping flags are set before SetUpMatch and the generator is reseeded after it, so the
    // seed alone fixes the draws of the first exchange.
    void Start(int first, int second, const Doping& doping, std::uint32_t seed)
    {
        Arm(first);
        Arm(second);
        host = FakeHost{};
        g.AttackDopingPending = doping.Attack;
        g.DefenceDopingPending = doping.Defence;
        SetUpMatch(g, first, second);
        g.Rng.Seed(seed);
    }
    // Doping lasts one exchange: both pending flags must be cleared and each listed mage's talents
    // must be back to kTalents.
    void ExpectDopingConsumed(std::initializer_list<int> mages)
    {
        EXPECT_FALSE(g.AttackDopingPending);
        EXPECT_FALSE(g.DefenceDopingPending);
        for (int m : mages)
            EXPECT_EQ(g.Roster[m].Talent, kTalents);
    }
    std::vector<int> TimerIds() const
    {
        std::vector<int> ids;
        for (const FakeHost::TimerStart& t : host.TimersStarted)
            ids.push_back(t.Id);
        return ids;
    }
};

// The draws come in this order: the player's cast roll, the opponent's roll, then the opponent's
// choice of defence. The opponent's roll is judged against the talent of the defence it then
// picks. Both defences stop Candlelight, so only a working attack against a failing defence hits,
// for 1 LP, and adds one more timer.
TEST_F(TurnTest, PlayerAttacksThenTheOpponentDrawsAndChooses)
{
    for (const Doping& doping : kDopings) {
        for (std::uint32_t seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", doping " << doping.Attack << doping.Defence);
            Start(kPlayer, kOpponent, doping, seed);
            Random ref(seed);
            const bool playerWorks = Works(ref.Draw(), AttackerTalent(kCandlelight, doping.Attack));
            const int r = ref.Draw();
            const int defence = PickDefence(ref, doping.Defence);
            const bool opponentWorks = Works(r, DefenderTalent(defence, doping.Defence));
            // Both defences stop "Candlelight"; a hit draws nothing more.
            const bool hit = playerWorks && !opponentWorks;

            PlayDuelTurn(g, host, kCandlelight);

            std::vector<int> timers = {350, 300, playerWorks ? 301 : 302, opponentWorks ? 351 : 352};
            if (hit)
                timers.push_back(303);
            timers.push_back(kRepaintTimer);
            ASSERT_EQ(TimerIds(), timers);
            EXPECT_EQ(g.Roster[kOpponent].MP, 500 - DefenceCost(defence));
            EXPECT_EQ(g.Roster[kOpponent].LP, hit ? 299 : 300);
            EXPECT_EQ(host.Sounds.back(), !playerWorks ? "fail.wav" : hit ? "spell.wav" : "defend.wav");
            EXPECT_EQ(g.Rng.State(), ref.State());
            EXPECT_FALSE(g.FirstAttacksNext);
            EXPECT_EQ(g.CurrentScreen, scDuel);
            ExpectDopingConsumed({kPlayer, kOpponent});
        }
    }
}

// The order when the player defends: the player's defence roll, the opponent's roll, then the
// opponent's choice of attack. Fireproof stops only Candlelight, so a working Small Drops hits
// even against a working Fireproof and adds its own four timers. The first timer runs 300 ms, the
// two cast timers 400 ms and the last 2200 ms.
TEST_F(TurnTest, PlayerDefendsThenTheOpponentDrawsAndChooses)
{
    for (const Doping& doping : kDopings) {
        for (std::uint32_t seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", doping " << doping.Attack << doping.Defence);
            Start(kPlayer, kOpponent, doping, seed);
            g.FirstAttacksNext = false;
            Random ref(seed);
            const bool playerWorks = Works(ref.Draw(), DefenderTalent(kFireproof, doping.Defence));
            const int r = ref.Draw();
            const int attack = PickAttack(ref, doping.Attack);
            const bool opponentWorks = Works(r, AttackerTalent(attack, doping.Attack));
            const bool hit = opponentWorks && !(playerWorks && attack == kCandlelight);

            PlayDuelTurn(g, host, kFireproof);

            std::vector<int> timers = {350, 300, opponentWorks ? 351 : 352, playerWorks ? 301 : 302};
            if (hit && attack == kCandlelight)
                timers.push_back(353);
            if (hit && attack == kSmallDrops)
                timers.insert(timers.end(), {379, 380, 381, 382});
            timers.push_back(kRepaintTimer);
            ASSERT_EQ(TimerIds(), timers);
            EXPECT_EQ(host.TimersStarted.front().Ms, 300);
            EXPECT_EQ(host.TimersStarted[2].Ms, 400);
            EXPECT_EQ(host.TimersStarted[3].Ms, 400);
            EXPECT_EQ(host.TimersStarted.back().Ms, 2200);
            EXPECT_EQ(g.Roster[kOpponent].MP, 500 - AttackCost(attack));
            EXPECT_EQ(g.Rng.State(), ref.State());
            EXPECT_TRUE(g.FirstAttacksNext);
            ExpectDopingConsumed({kPlayer, kOpponent});
        }
    }
}

// When the first mage attacks automatically, it picks its attack undoped, but its cast roll uses
// the doped talent. The defender's roll is drawn before it picks its defence. Both sides'
// experience depends on the attack.
TEST_F(TurnTest, AutomaticExchangeWhenTheFirstMageAttacks)
{
    for (const Doping& doping : kDopings) {
        for (std::uint32_t seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", doping " << doping.Attack << doping.Defence);
            Start(1, 2, doping, seed);
            Random ref(seed);
            const int attack = PickAttack(ref, false);  // chosen before any doping
            const bool attackWorks = Works(ref.Draw(), AttackerTalent(attack, doping.Attack));
            const int r = ref.Draw();
            const int defence = PickDefence(ref, doping.Defence);
            const bool defenceWorks = Works(r, DefenderTalent(defence, doping.Defence));

            PlayAutoExchange(g, host);

            EXPECT_EQ(g.Roster[1].MP, 500 - AttackCost(attack));
            EXPECT_EQ(g.Roster[2].MP, 500 - DefenceCost(defence));
            EXPECT_EQ(g.Roster[1].Experience, Gain(attackWorks, attack));
            EXPECT_EQ(g.Roster[2].Experience, Gain(defenceWorks, attack));
            EXPECT_EQ(g.Rng.State(), ref.State());
            ExpectDopingConsumed({1, 2});
        }
    }
    // None of the 600 automatic exchanges above starts a timer or a sound.
    EXPECT_TRUE(host.TimersStarted.empty());
    EXPECT_TRUE(host.Sounds.empty());
}

// With the second mage attacking, the defender picks and rolls first. Then the attacker's roll is
// drawn, and its attack is picked with doping applied.
TEST_F(TurnTest, AutomaticExchangeWhenTheSecondMageAttacks)
{
    for (const Doping& doping : kDopings) {
        for (std::uint32_t seed = 0; seed < 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", doping " << doping.Attack << doping.Defence);
            Start(1, 2, doping, seed);
            g.FirstAttacksNext = false;
            Random ref(seed);
            const int defence = PickDefence(ref, doping.Defence);
            const bool defenceWorks = Works(ref.Draw(), DefenderTalent(defence, doping.Defence));
            const int r = ref.Draw();
            const int attack = PickAttack(ref, doping.Attack);
            const bool attackWorks = Works(r, AttackerTalent(attack, doping.Attack));

            PlayAutoExchange(g, host);

            EXPECT_EQ(g.Roster[2].MP, 500 - AttackCost(attack));
            EXPECT_EQ(g.Roster[1].MP, 500 - DefenceCost(defence));
            EXPECT_EQ(g.Roster[2].Experience, Gain(attackWorks, attack));
            EXPECT_EQ(g.Roster[1].Experience, Gain(defenceWorks, attack));
            EXPECT_EQ(g.Rng.State(), ref.State());
            ExpectDopingConsumed({1, 2});
        }
    }
}

// Mage 1 casts Defence Doping against mage 2 at 1 LP, which ends the match. The flag the spell set
// survives the next SetUpMatch between other mages, which zeroes points and attack counts, and the
// player's first turn uses it up.
TEST_F(TurnTest, DopingLeftByOneMatchHelpsTheNextExchangeAnywhere)
{
    Start(1, 2, {false, false}, 3);
    g.Roster[2].LP = 1;  // knocked out by whatever comes
    ResolveExchange(g, host, 27 /* "Defence Doping" */, true, 17, false);
    ASSERT_TRUE(g.MatchDecided);
    EXPECT_TRUE(g.DefenceDopingPending);

    // The next match, between other mages, keeps the flag until its first
    // defender's draw uses it.
    Arm(kPlayer);
    Arm(kOpponent);
    SetUpMatch(g, kPlayer, kOpponent);
    EXPECT_TRUE(g.DefenceDopingPending);
    EXPECT_FALSE(g.MatchDecided);
    EXPECT_EQ(g.FirstPoints + g.SecondPoints + g.FirstAttacks + g.SecondAttacks, 0);
    PlayDuelTurn(g, host, kCandlelight);
    ExpectDopingConsumed({kPlayer, kOpponent});
}

// A copy of the whole state taken before the call shows that a decided match draws nothing and
// changes no mage.
TEST_F(TurnTest, NoTurnOnceTheMatchIsDecided)
{
    Start(kPlayer, kOpponent, {false, false}, 3);
    g.MatchDecided = true;
    const TGameState before = g;
    PlayDuelTurn(g, host, kCandlelight);
    EXPECT_EQ(g.Rng.State(), before.Rng.State());
    EXPECT_EQ(g.Roster, before.Roster);
    EXPECT_TRUE(host.TimersStarted.empty());
}

// Same seed, same state: AutoPlayMatch on g and repeated PlayAutoExchange on a copy must end with
// equal rosters, generator states and points. KnownSpell is filled with 1 so both mages can choose
// from every spell.
TEST_F(TurnTest, AutomaticMatchIsSilentAndMatchesItsExchanges)
{
    // The whole match is the same as its exchanges one by one.
    Start(1, 2, {false, false}, 77);
    g.Roster[1].KnownSpell.fill(1);
    g.Roster[2].KnownSpell.fill(1);
    TGameState stepwise = g;
    AutoPlayMatch(g, host);
    int exchanges = 0;
    // The cap of 1000 exchanges only ensures the loop ends if the copy never reaches a decision.
    while (!stepwise.MatchDecided && exchanges < 1000) {
        PlayAutoExchange(stepwise, host);
        ++exchanges;
    }
    EXPECT_TRUE(g.MatchDecided);
    EXPECT_EQ(g.Roster, stepwise.Roster);
    EXPECT_EQ(g.Rng.State(), stepwise.Rng.State());
    EXPECT_EQ(g.FirstPoints, stepwise.FirstPoints);
    EXPECT_EQ(g.SecondPoints, stepwise.SecondPoints);
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_TRUE(host.TimersStarted.empty());
    EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
