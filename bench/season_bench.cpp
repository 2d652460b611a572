// The time to play out one whole season (30 tournaments) automatically: every
// match of every tournament, the closes, the ranking and the entries. The
// player declines where asked and retreats from its matches elsewhere.

#include "duel/match_result.h"
#include "season/calendar_advance.h"
#include "season/new_game.h"
#include "season/tournament.h"

#include "support/fake_host.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A player who declines where asked and leaves every tournament it is out of.
class DecliningHost : public FakeHost {
public:
    MsgAnswer ShowMessage(std::string_view text, std::string_view caption, MsgButtons buttons, MsgIcon icon) override
    {
        if (text == "Do you want to leave this tournament ?")
            return MsgAnswer::Yes;
        return FakeHost::ShowMessage(text, caption, buttons, icon);
    }
};

void PlaySeason(TGameState& g, Host& host)
{
    for (int t = 0; t < kTournamentCount; ++t) {
        while (NextOpponent(g) != 0) {
            if (StartNextMatch(g, host) == MatchStart::PlayerMatchStarted)
                ForfeitMatch(g, host, kPlayer, TMatchEnd::Retreat);
        }
        NextTournament(g, host);
    }
}

void BM_WholeSeason(benchmark::State& state)
{
    DecliningHost host;
    auto start = std::make_unique<TGameState>();
    start->Rng.Seed(12345);
    StartNewGame(*start, host, NewGameChoice{"Bench Mage", state.range(0) == 1});

    auto g = std::make_unique<TGameState>();
    for (auto _ : state) {
        state.PauseTiming();
        *g = *start;
        host.ForgetRecords();
        state.ResumeTiming();
        PlaySeason(*g, host);
        benchmark::DoNotOptimize(g->RankingOrder);
    }
}
BENCHMARK(BM_WholeSeason)->Arg(0)->Arg(1)->ArgName("hard")->Unit(benchmark::kMillisecond);

}  // namespace
