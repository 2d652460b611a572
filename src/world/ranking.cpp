#include "world/ranking.h"

#include "core/saved_numbers.h"
#include "world/calendar.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// A total is the sum of one season's results (at most 30 x 80 in play). A
// hand-edited savegame may hold results far beyond that; the sum is then held
// at the largest number a savegame takes, so it neither wraps round nor makes
// the next save unreadable.
int SeasonTotal(const TMageRecord& mage)
{
    std::int64_t sum = 0;
    for (const int result : mage.Results)
        sum += result;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, kLargestSavedNumber));
}

}  // namespace

void UpdateRanking(TGameState& g)
{
    for (int m = 0; m < kMageCount; ++m) {
        g.Roster[m].RankingTotal = SeasonTotal(g.Roster[m]);
        g.RankingOrder[m] = m;
    }
    // The order is rebuilt from roster order every time: a stable exchange
    // sort, so equal totals keep the lower roster place first (the player's
    // mage ahead of every computer mage with the same total). All passes run
    // in full, as they always have.
    for (int pass = 0; pass < kMageCount; ++pass) {
        for (int k = 0; k < kMageCount - 1; ++k) {
            const int upper = g.Roster[g.RankingOrder[k]].RankingTotal;
            const int lower = g.Roster[g.RankingOrder[k + 1]].RankingTotal;
            if (upper < lower)
                std::swap(g.RankingOrder[k], g.RankingOrder[k + 1]);
        }
    }
}

int RankingPositionOf(const TGameState& g, int mage)
{
    const auto it = std::find(g.RankingOrder.begin(), g.RankingOrder.end(), mage);
    // The ranking always holds every roster place once; position 0 is a safe
    // answer should it ever not.
    return it == g.RankingOrder.end() ? 0 : static_cast<int>(it - g.RankingOrder.begin());
}

std::string MageTipLine(const TGameState& g, int mage, const TextSource& texts)
{
    if (mage < 0 || mage >= kMageCount)
        return {};
    const TMageRecord& m = g.Roster[mage];
    const std::string name = mage == kPlayer ? texts.Text(TR_TEXT("Tooltips", "%1 (you)"), {m.Name}) : m.Name;
    return texts.Text(TR_TEXT("Tooltips", "%1: ranked %2, level %3, LP %4 / %5, MP %6 / %7"),
                      {name, Ordinal(RankingPositionOf(g, mage) + 1, TOrdinalKind::Place, texts),
                       std::to_string(m.Level), std::to_string(m.LP), std::to_string(m.MaxLP), std::to_string(m.MP),
                       std::to_string(m.MaxMP)});
}
