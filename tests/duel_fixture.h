#pragma once
// A small arena for the duel tests: mages of known strength and a recording
// host.

#include "core/game_state.h"
#include "duel/duel_turn.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <initializer_list>

// Who won a decided match; None while it is still open.
enum class Winner { None, First, Second };

class DuelFixture : public ::testing::Test {
protected:
    // A level-1 mage with all talents 1, full LP and MP, 100 $ and no spells.
    TMageRecord& MakeMage(int index, int lp = 300, int mp = 300)
    {
        TMageRecord& m = g.Roster[index];
        m = TMageRecord{};
        m.Name = "Mage " + std::to_string(index);
        m.MaxLP = 300;
        m.LP = lp;
        m.MaxMP = 300;
        m.MP = mp;
        m.Talent.fill(1);
        m.Level = 1;
        m.Money = 100;
        return m;
    }

    // Teaches attack spells (0..29) or defence spells (0..17).
    void KnowsAttacks(int index, std::initializer_list<int> spells)
    {
        for (int a : spells)
            g.Roster[index].KnownSpell[a] = 1;
    }
    void KnowsDefences(int index, std::initializer_list<int> spells)
    {
        for (int d : spells)
            g.Roster[index].KnownSpell[kFirstDefenceSpell + d] = 1;
    }

    Winner MatchWinner() const
    {
        if (!g.MatchDecided)
            return Winner::None;
        return g.FirstPoints > g.SecondPoints ? Winner::First : Winner::Second;
    }

    TGameState g;
    FakeHost host;
};
