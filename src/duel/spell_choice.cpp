#include "duel/spell_choice.h"

#include "world/spell_catalogue.h"

#include <algorithm>
#include <array>

namespace {

// The weight of a candidate spell: TalentShare x T' + Plus, where T' is the
// mage's talent for the spell's group, at most 3.
struct TWeight {
    int TalentShare;  // 1 or 0
    int Plus;
};
constexpr TWeight Talented(int plus) { return {1, plus}; }
constexpr TWeight Flat(int weight) { return {0, weight}; }

// The situations that change the weights: how much MP the chooser has and
// whether its opponent is nearly beaten.
enum TSituation : int { kRichFreshOpponent, kRichWeakOpponent, kModestMP, kLowMP };

// By level row (0..5) and situation: cheap spells when MP runs low, the big
// ones only when there is MP to spare, and more so to finish a weak opponent.
constexpr std::array<std::array<TWeight, 4>, 6> kWeights = {{
    //  MP >= 200, LP >= 50   MP >= 200, LP < 50   MP 30..199    MP < 30
    {Talented(5), Talented(5), Talented(5), Talented(10)},  // row 0
    {Talented(4), Talented(4), Talented(4), Talented(9)},   // row 1
    {Talented(4), Talented(4), Talented(4), Talented(9)},   // row 2
    {Talented(3), Talented(3), Talented(3), Talented(3)},   // row 3
    {Talented(3), Talented(4), Flat(1), Flat(1)},           // row 4
    {Flat(1), Flat(3), Flat(0), Flat(0)},                   // row 5
}};

TSituation Situation(int mp, int opponentLP)
{
    if (mp < 30)
        return kLowMP;
    if (mp < 200)
        return kModestMP;
    return opponentLP < 50 ? kRichWeakOpponent : kRichFreshOpponent;
}

// How a phase looks to the chooser: the candidates are the phase's spells
// first..last (the Other group never is one), the catalogue offset maps a
// phase's spell to its KnownSpell index.
struct TPhase {
    int CatalogueOffset;
    int LastCandidate;
    int SpellCount;
    int FirstOther;     // the first spell of the Other group
    int TalentOffset;   // a spell of group g draws on Talent[TalentOffset + g]
};
constexpr TPhase kAttackPhase{0, 23, kAttackSpellCount, 24, 0};
constexpr TPhase kDefencePhase{kFirstDefenceSpell, 11, kDefenceSpellCount, 12, 5};

struct TCandidate {
    int Spell;
    int Weight;
};

int Choose(TGameState& g, int mage, int opponent, const TPhase& phase)
{
    const TMageRecord& m = g.Roster[mage];
    auto knows = [&](int spell) { return m.KnownSpell[phase.CatalogueOffset + spell] != 0; };

    const TSituation situation = Situation(m.MP, g.Roster[opponent].LP);
    std::array<TCandidate, kAttackSpellCount> candidates{};
    int count = 0;
    int sum = 0;
    for (int spell = 0; spell <= phase.LastCandidate; ++spell) {
        if (!knows(spell))
            continue;
        const TWeight& rule = kWeights[SpellRow(spell)][situation];
        // Talents are at least 1; the floor keeps a damaged record from
        // giving a negative weight that the walk below could run past.
        const int talent = std::clamp(m.Talent[phase.TalentOffset + SpellGroup(spell)], 0, 3);
        const int weight = rule.TalentShare * talent + rule.Plus;
        candidates[count++] = {spell, weight};
        sum += weight;
    }

    int result = 0;
    if (sum > 0) {
        // Weighted pick: walk the candidates until x falls into one's weight.
        int x = g.Rng.Draw() % sum + 1;
        int i = 0;
        while (x > candidates[i].Weight) {
            x -= candidates[i].Weight;
            ++i;
        }
        result = candidates[i].Spell;
    } else if (count > 0) {
        // Nothing to weigh: the first candidate, without a draw.
        result = candidates[0].Spell;
    } else {
        // No candidate at all: the first spell of the phase the mage knows,
        // else the phase's first spell.
        for (int spell = 0; spell < phase.SpellCount; ++spell) {
            if (knows(spell)) {
                result = spell;
                break;
            }
        }
    }

    // A mage that leads clearly may play a spell of its Other group instead.
    const bool isFirst = mage == g.FirstMage;
    const int lead = isFirst ? g.FirstPoints - g.SecondPoints : g.SecondPoints - g.FirstPoints;
    const int ownAttacks = isFirst ? g.FirstAttacks : g.SecondAttacks;
    if (lead >= 3 || (lead == 2 && ownAttacks >= 4)) {
        const int k = phase.FirstOther + g.Rng.Draw() % 6;
        if (m.MP > 100 && knows(k))
            result = k;
        if (m.MP <= 100 && knows(phase.FirstOther))
            result = phase.FirstOther;
    }
    return result;
}

}  // namespace

int ChooseAttackSpell(TGameState& g, int mage, int opponent) { return Choose(g, mage, opponent, kAttackPhase); }

int ChooseDefenceSpell(TGameState& g, int mage, int opponent) { return Choose(g, mage, opponent, kDefencePhase); }
