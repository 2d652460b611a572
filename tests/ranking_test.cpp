// The world ranking: totals of one season, falling order, ties in roster order.

#include "world/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

std::unique_ptr<TGameState> RosterWithTotals(const std::array<int, kMageCount>& totals)
{
    auto g = std::make_unique<TGameState>();
    for (int m = 0; m < kMageCount; ++m) {
        g->Roster[m].Results = {};
        // Spread each total over the slots: the ranking adds all thirty.
        g->Roster[m].Results[m % kTournamentCount] = totals[m] - totals[m] / 2;
        g->Roster[m].Results[(m + 7) % kTournamentCount] += totals[m] / 2;
    }
    return g;
}

TEST(Ranking, AllEqualTotalsGiveRosterOrder)
{
    std::array<int, kMageCount> totals;
    totals.fill(40);
    auto g = RosterWithTotals(totals);
    // Whatever order stood before, the ranking is rebuilt from the roster.
    std::iota(g->RankingOrder.rbegin(), g->RankingOrder.rend(), 0);
    UpdateRanking(*g);
    for (int p = 0; p < kMageCount; ++p)
        EXPECT_EQ(g->RankingOrder[p], p);
}

TEST(Ranking, FallingTotalsWithTiesInRosterOrder)
{
    std::array<int, kMageCount> totals;
    for (int m = 0; m < kMageCount; ++m)
        totals[m] = (m * 37) % 11 * 10;  // many ties, in no particular order
    totals[0] = 0;                         // the player of a new game
    auto g = RosterWithTotals(totals);
    UpdateRanking(*g);

    std::array<int, kMageCount> expected;
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) { return totals[a] > totals[b]; });
    for (int p = 0; p < kMageCount; ++p) {
        EXPECT_EQ(g->RankingOrder[p], expected[p]) << "position " << p;
        EXPECT_EQ(g->Roster[p].RankingTotal, totals[p]);
        EXPECT_EQ(RankingPositionOf(*g, g->RankingOrder[p]), p);
    }
    // The player's mage with 0 stands behind every mage with points and
    // ahead of every computer mage with 0.
    const int playerPosition = RankingPositionOf(*g, kPlayer);
    for (int p = 0; p < kMageCount; ++p) {
        const int total = totals[g->RankingOrder[p]];
        EXPECT_EQ(p < playerPosition, total > 0) << "position " << p;
    }
}

TEST(Ranking, TotalsOfAHandEditedSeasonDoNotWrapRound)
{
    auto g = std::make_unique<TGameState>();
    g->Roster[5].Results.fill(1'000'000'000);
    g->Roster[9].Results[3] = 80;
    UpdateRanking(*g);
    EXPECT_EQ(g->Roster[5].RankingTotal, 1'000'000'000);
    EXPECT_EQ(g->RankingOrder[0], 5);
    EXPECT_EQ(g->RankingOrder[1], 9);
}

}  // namespace
