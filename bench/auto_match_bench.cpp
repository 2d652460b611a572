// Automatic matches per second between freshly generated mages: a class A
// tournament plays 127 of them at once when the player leaves it.

#include "core/game_state.h"
#include "support/fake_host.h"
#include "duel/auto_match.h"
#include "duel/duel_turn.h"
#include "world/roster.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kPairs = 63;

void BM_AutoPlayMatch(benchmark::State& state)
{
    TGameState g;
    FakeHost host;
    g.Rng.Seed(12345);
    g.HardMode = state.range(0) != 0;
    GenerateRoster(g);
    const TGameState fresh = g;
    g.CurrentTournament = 0;
    g.RoundCounter = 8;

    int pair = 0;
    for (auto _ : state) {
        // The computer mages 1..126 play their 63 pairs over and over, made
        // fresh again after each pass so that the matches stay typical.
        if (pair == kPairs) {
            state.PauseTiming();
            const Random rng = g.Rng;
            g.Roster = fresh.Roster;
            g.Rng = rng;
            pair = 0;
            state.ResumeTiming();
        }
        g.CurrentMatch = pair;
        SetUpMatch(g, 2 * pair + 1, 2 * pair + 2);
        AutoPlayMatch(g, host);
        benchmark::DoNotOptimize(g.MatchScores[2 * pair]);
        ++pair;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoPlayMatch)->Arg(0)->Arg(1)->ArgName("hard");

}  // namespace
