#pragma once
// A small career for screen tests: 128 named mages ("Player" and "Mage 1".."Mage 127") in roster order as the ranking,
// each with plain values and a few cheap spells that a test can change.

#include "core/game_state.h"

#include <string>

inline TGameState ScreenTestState()
{
    TGameState g;
    for (int m = 0; m < kMageCount; ++m) {
        TMageRecord& mage = g.Roster[m];
        mage.Name = m == kPlayer ? "Player" : "Mage " + std::to_string(m);
        mage.Level = 1;
        mage.MaxLP = mage.LP = 320;
        mage.MaxMP = mage.MP = 320;
        mage.Talent.fill(2);
        mage.Money = 200;
        mage.RankingTotal = 1000 - m;
        // A few cheap spells of every kind, so that matches can be played.
        for (int spell : {0, 1, 6, 7, 12, 13, 18, 19, 30, 31, 32, 33, 36, 42})
            mage.KnownSpell[spell] = 1;
        g.RankingOrder[m] = m;
    }
    g.CurrentScreen = scTown;
    return g;
}
