// The computer's choice of spells: the weights, the weighted pick, the lead
// rule and what a mage with nothing to weigh plays.

#include "duel/spell_choice.h"

#include "duel_fixture.h"

#include <vector>

namespace {

constexpr int kHealing = 24, kFairPlay = 12;

// The spell the pick lands on for x (1..sum) walking the weights in order.
int Walk(const std::vector<int>& spells, const std::vector<int>& weights, int x)
{
    std::size_t i = 0;
    while (x > weights[i])
        x -= weights[i++];
    return spells[i];
}

class ChoiceTest : public DuelFixture {
protected:
    // Mage 1 chooses against mage 2 in a match 1 against 2.
    void SetUp() override
    {
        MakeMage(1);
        MakeMage(2);
        SetUpMatch(g, 1, 2);
    }
    TMageRecord& Chooser() { return g.Roster[1]; }

    // Over many seeds, every pick is the one the weights give for the
    // seed's first number, and the pick takes that one number only.
    template <typename Choose>
    void ExpectPicks(const std::vector<int>& spells, const std::vector<int>& weights, Choose choose)
    {
        int sum = 0;
        for (int w : weights)
            sum += w;
        for (std::uint32_t seed = 0; seed < 300; ++seed) {
            g.Rng.Seed(seed);
            Random ref(seed);
            const int expected = Walk(spells, weights, ref.Draw() % sum + 1);
            ASSERT_EQ(choose(), expected) << "seed " << seed;
            ASSERT_EQ(g.Rng.State(), ref.State()) << "seed " << seed;
        }
    }
};

struct WeightCase {
    const char* What;
    int MP, OpponentLP;
    std::vector<int> Weights;  // of the candidates, in index order
};

TEST_F(ChoiceTest, AttackWeightsByRowTalentMPAndTheOpponentsLP)
{
    // One candidate of every row: Fire row 0 and 4 (talent 2), Water row 1
    // and 5 (talent 5, counted as 3), Ground row 2 (talent 1), Air row 3
    // (talent 3).
    const std::vector<int> spells = {0, 4, 7, 11, 14, 21};
    const WeightCase cases[] = {
        {"plenty of MP", 250, 60, {7, 5, 7, 1, 5, 6}},
        {"plenty of MP at the edges", 200, 50, {7, 5, 7, 1, 5, 6}},
        {"plenty of MP, weak opponent", 250, 49, {7, 6, 7, 3, 5, 6}},
        {"modest MP", 199, 40, {7, 1, 7, 0, 5, 6}},
        {"modest MP at its floor", 30, 300, {7, 1, 7, 0, 5, 6}},
        {"low MP", 29, 300, {12, 1, 12, 0, 10, 6}},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        Chooser().Talent = {2, 5, 1, 3, 1, 1, 1, 1};
        KnowsAttacks(1, {0, 4, 7, 11, 14, 21, 24, 29});  // Other spells are never candidates
        Chooser().MP = c.MP;
        g.Roster[2].LP = c.OpponentLP;
        ExpectPicks(spells, c.Weights, [&] { return ChooseAttackSpell(g, 1, 2); });
    }
}

TEST_F(ChoiceTest, DefenceWeightsUseTheElementalAndLevelBasedTalents)
{
    // Fireproof (row 0) and Master Ith's (row 5) on Elemental talent 4;
    // Confuse Defence (row 3) and Great Prevent (row 4) on Level-based 1.
    const std::vector<int> spells = {0, 5, 9, 10};
    const WeightCase cases[] = {
        {"plenty of MP", 300, 300, {8, 1, 4, 4}},
        {"low MP", 10, 300, {13, 0, 4, 1}},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        Chooser().Talent = {1, 1, 1, 1, 1, 4, 1, 9};
        KnowsDefences(1, {0, 5, 9, 10, 12, 16});
        Chooser().MP = c.MP;
        ExpectPicks(spells, c.Weights, [&] { return ChooseDefenceSpell(g, 1, 2); });
    }
}

struct LeadCase {
    const char* What;
    bool ChooserIsFirst;
    int OwnPoints, OtherPoints, OwnAttacks, MP;
    std::vector<int> OthersKnown;  // attack spells 24..29 the chooser knows
    // Quiet: the rule does not fire; KeepsPick: it fires (and draws) but
    // changes nothing.
    enum { Quiet, KeepsPick, DrawnOther, Healing } Expected;
};

TEST_F(ChoiceTest, LeadRuleSwitchesToTheOtherGroup)
{
    const std::vector<int> all = {24, 25, 26, 27, 28, 29};
    const LeadCase cases[] = {
        {"no lead", true, 2, 2, 4, 120, all, LeadCase::Quiet},
        {"lead 5 to 2, 120 MP", true, 5, 2, 1, 120, all, LeadCase::DrawnOther},
        {"lead 5 to 2, 120 MP, knows only Lotto Charger", true, 5, 2, 1, 120, {25}, LeadCase::DrawnOther},
        {"lead 5 to 2, 101 MP", true, 5, 2, 1, 101, all, LeadCase::DrawnOther},
        {"lead 5 to 2, 100 MP, knows Healing", true, 5, 2, 1, 100, all, LeadCase::Healing},
        {"lead 5 to 2, 80 MP, without Healing", true, 5, 2, 1, 80, {25, 26, 27, 28, 29}, LeadCase::KeepsPick},
        {"second leads 4 to 2 after three attacks", false, 4, 2, 3, 120, all, LeadCase::Quiet},
        {"second leads 4 to 2 after four attacks", false, 4, 2, 4, 120, all, LeadCase::DrawnOther},
        {"first leads 2 to 0 after three attacks", true, 2, 0, 3, 80, all, LeadCase::Quiet},
        {"first leads 2 to 0 after four attacks", true, 2, 0, 4, 80, all, LeadCase::Healing},
        {"second leads 3 to 0 at once", false, 3, 0, 0, 60, all, LeadCase::Healing},
        {"second behind by 3", false, 0, 3, 4, 60, all, LeadCase::Quiet},
    };
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(c.What);
        for (std::uint32_t seed = 0; seed < 24; ++seed) {
            const int chooser = c.ChooserIsFirst ? 1 : 2;
            const int other = c.ChooserIsFirst ? 2 : 1;
            SetUp();
            TMageRecord& m = g.Roster[chooser];
            KnowsAttacks(chooser, {0});  // the pick is always "Candlelight"
            for (int a : c.OthersKnown)
                m.KnownSpell[a] = 1;
            m.MP = c.MP;
            (c.ChooserIsFirst ? g.FirstPoints : g.SecondPoints) = c.OwnPoints;
            (c.ChooserIsFirst ? g.SecondPoints : g.FirstPoints) = c.OtherPoints;
            (c.ChooserIsFirst ? g.FirstAttacks : g.SecondAttacks) = c.OwnAttacks;

            g.Rng.Seed(seed);
            Random ref(seed);
            ref.Draw();  // the pick
            int expected = 0;
            if (c.Expected != LeadCase::Quiet) {
                const int k = 24 + ref.Draw() % 6;  // drawn whenever the rule fires
                if (c.Expected == LeadCase::Healing)
                    expected = kHealing;
                else if (c.Expected == LeadCase::DrawnOther && m.KnownSpell[k])
                    expected = k;
            }
            EXPECT_EQ(ChooseAttackSpell(g, chooser, other), expected) << "seed " << seed;
            EXPECT_EQ(g.Rng.State(), ref.State()) << "seed " << seed;
        }
    }
}

TEST_F(ChoiceTest, LeadRuleForADefenceFallsBackOnFairPlay)
{
    KnowsDefences(1, {0, kFairPlay});
    Chooser().MP = 80;
    g.FirstPoints = 3;
    EXPECT_EQ(ChooseDefenceSpell(g, 1, 2), kFairPlay);
}

struct FallbackCase {
    const char* What;
    bool Attack;
    int MP;
    std::vector<int> Known;  // spells of the phase
    int Expected;
};

TEST_F(ChoiceTest, NothingToWeighDrawsNothing)
{
    const FallbackCase cases[] = {
        {"only row-5 attacks at modest MP", true, 100, {11, 5}, 5},
        {"only Other attacks", true, 300, {29, 26}, 26},
        {"no attack at all", true, 300, {}, 0},
        {"only a row-5 defence and an Other one", false, 20, {16, 11}, 11},
        {"only an Other defence", false, 300, {16}, 16},
        {"no defence at all", false, 300, {}, 0},
    };
    for (const FallbackCase& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        for (int s : c.Known)
            Chooser().KnownSpell[(c.Attack ? 0 : kFirstDefenceSpell) + s] = 1;
        Chooser().MP = c.MP;
        g.Rng.Seed(5);
        EXPECT_EQ(c.Attack ? ChooseAttackSpell(g, 1, 2) : ChooseDefenceSpell(g, 1, 2), c.Expected);
        EXPECT_EQ(g.Rng.State(), 5u);
    }

    // The lead rule still applies after such a pick, with its one draw.
    SetUp();
    KnowsAttacks(1, {5, kHealing});
    Chooser().MP = 50;
    g.FirstPoints = 3;
    g.Rng.Seed(5);
    Random ref(5);
    ref.Draw();
    EXPECT_EQ(ChooseAttackSpell(g, 1, 2), kHealing);
    EXPECT_EQ(g.Rng.State(), ref.State());
}

}  // namespace
