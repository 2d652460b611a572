/*
 * Gives each tournament's shop a spell no other shop offers, drawn from g.Rng, priced by the
 * spell's row within its group plus a random spread.
 */
#include "world/shop_offers.h"

#include <array>

namespace {
constexpr int kBasePrice = 50;
constexpr int kPricePerRow = 115;
constexpr int kPriceSpread = 75;
}  // namespace

void DrawShopOffers(TGameState& g)
{
    std::array<bool, kSpellCount> taken{};
    for (int t = 0; t < kTournamentCount; ++t) {
        int i = g.Rng.Draw() % kSpellCount;
        while (taken[i])
            i = g.Rng.Draw() % kSpellCount;
        taken[i] = true;
        g.ShopSpell[t] = i;
        // A spell of row 3 costs 50 + 345 + 0..74, that is 395..469.
        g.ShopPrice[t] = kBasePrice + kPricePerRow * (i % 6) + g.Rng.Draw() % kPriceSpread;
    }
}
