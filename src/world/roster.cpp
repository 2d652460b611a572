#include "world/roster.h"

#include "world/calendar.h"
#include "world/mage_names.h"

#include <algorithm>

namespace {

// A past season is built from the results a real tournament of each class
// hands out: the winner, the runner-up, then the losers of each earlier round.
constexpr int kResultColumns = 7;
constexpr int kResultsPerColumn[kResultColumns] = {1, 1, 2, 4, 8, 16, 32};

// Points of each column by class A..D; 0 where the class has no such round.
constexpr int kColumnPoints[4][kResultColumns] = {
    {80, 65, 50, 36, 17, 10, 5},
    {45, 33, 25, 18, 10, 6, 3},
    {30, 20, 15, 10, 6, 3, 0},
    {20, 13, 8, 5, 2, 0, 0},
};

// Hard: the better results go to low places, drawn from 1..N; 0 stands for
// the whole roster 0..127, as every column is drawn in Standard.
constexpr int kHardPlaceRange[4][kResultColumns] = {
    {16, 16, 32, 64, 64, 0, 0},
    {16, 16, 32, 32, 64, 0, 0},
    {32, 32, 32, 64, 0, 0, 0},
    {32, 32, 64, 64, 64, 0, 0},
};

int DrawPlace(Random& rng, int range)
{
    return range == 0 ? rng.Draw() % kMageCount : rng.Draw() % range + 1;
}

constexpr int kMaxStartingAttackSpells = 25;
constexpr int kMaxStartingDefenceSpells = 15;

void LearnRandomSpells(Random& rng, TMageRecord& mage, int count, int first, int groupSize)
{
    for (int learned = 0; learned < count;) {
        const int i = first + rng.Draw() % groupSize;
        if (mage.KnownSpell[i] == 0) {
            mage.KnownSpell[i] = 1;
            ++learned;
        }
    }
}

// Talents, LP, MP, money and known spells for a mage of the level it has.
void EquipMage(Random& rng, TMageRecord& mage)
{
    const int level = mage.Level;
    mage.Talent.fill(1);
    for (int k = 0; k < level + 7; ++k)
        ++mage.Talent[rng.Draw() % kTalentCount];
    mage.MaxMP = mage.MP = rng.Draw() % 50 + 20 * level + 300;
    mage.MaxLP = mage.LP = rng.Draw() % 50 + 20 * level + 300;
    mage.Money = rng.Draw() % 200 + 100;
    mage.KnownSpell.fill(0);
    LearnRandomSpells(rng, mage, std::min(level + 9, kMaxStartingAttackSpells), 0, kAttackSpellCount);
    LearnRandomSpells(rng, mage, std::min(level + 6, kMaxStartingDefenceSpells), kFirstDefenceSpell,
                      kDefenceSpellCount);
}

}  // namespace

int StartingExperience(int resultSum, bool hardMode)
{
    constexpr int kBonusThreshold = 100;
    constexpr int kSecondBonusThreshold = 150;
    int e = 8 * resultSum;
    if (resultSum > kBonusThreshold)
        e += 2000;
    if (resultSum > kSecondBonusThreshold)
        e += 2000;
    if (hardMode) {
        e += 1000;
        if (resultSum > kSecondBonusThreshold)
            e += 5000;
    }
    return e;
}

int LevelForExperience(int experience)
{
    int level = 1;
    while (NextLevelThreshold(level) <= experience)
        ++level;
    return level;
}

void GenerateResultHistory(TGameState& g)
{
    for (auto& mage : g.Roster)
        mage.Results.fill(0);

    for (int t = 0; t < kTournamentCount; ++t) {
        const int classRow = CalendarEntry(t).Class - 1;
        for (int column = 0; column < kResultColumns; ++column) {
            const int points = kColumnPoints[classRow][column];
            if (points == 0)
                break;
            const int range = g.HardMode ? kHardPlaceRange[classRow][column] : 0;
            for (int k = 0; k < kResultsPerColumn[column]; ++k) {
                int place = DrawPlace(g.Rng, range);
                while (g.Roster[place].Results[t] != 0)
                    place = DrawPlace(g.Rng, range);
                g.Roster[place].Results[t] = points;
            }
        }
        // The player's mage has no past: a result drawn for it is lost.
        g.Roster[kPlayer].Results[t] = 0;
    }
}

void GenerateRoster(TGameState& g)
{
    g.AttackDopingPending = false;
    g.DefenceDopingPending = false;

    for (int m = 0; m < kMageCount; ++m)
        g.Roster[m].Name = kMageNames[m];

    GenerateResultHistory(g);

    for (int m = 1; m < kMageCount; ++m) {
        TMageRecord& mage = g.Roster[m];
        int sum = 0;
        for (int r : mage.Results)
            sum += r;
        mage.Experience = StartingExperience(sum, g.HardMode);
        mage.Level = LevelForExperience(mage.Experience);
    }
    g.Player().Experience = 0;
    g.Player().Level = 1;

    for (auto& mage : g.Roster)
        EquipMage(g.Rng, mage);
}
