// The time to play out one whole season (30 tournaments) automatically: every
// match of every tournament, the closes, the ranking and the entries. The
// player declines where asked and retreats from its matches elsewhere.

#include "duel/match_result.h"
#include "season/calendar_advance.h"
#include "season/tournament.h"
#include "world/calendar.h"
#include "world/new_game.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A host that answers like a player who declines and leaves, and forgets
// everything else it is asked to show.
class QuietHost : public Host {
public:
    MsgAnswer ShowMessage(std::string_view text, std::string_view, MsgButtons buttons, MsgIcon) override
    {
        if (buttons == MsgButtons::Ok)
            return MsgAnswer::Ok;
        return text == "Do you want to leave this tournament ?" ? MsgAnswer::Yes : MsgAnswer::No;
    }
    void Repaint() override {}
    void SetCaption(std::string_view) override {}
    void SetCursor(int) override {}
    void SetSoundMenuChecked(bool) override {}
    void RequestClose() override {}
    Canvas& WindowCanvas() override { return canvas_; }
    void StartTimer(int, int) override {}
    void KillTimer(int) override {}
    void SetAmbientInterval(AmbientTimer, int) override {}
    std::uint32_t OpenWave(std::string_view) override { return 0; }
    void PlayWave(std::uint32_t) override {}
    void StopWave(std::uint32_t) override {}
    void CloseWave(std::uint32_t) override {}
    std::optional<NewGameChoice> RunNewGameDialog() override { return std::nullopt; }
    std::optional<std::string> AskOpenFileName() override { return std::nullopt; }
    std::optional<std::string> AskSaveFileName() override { return std::nullopt; }
    void ShowHighscoreDialog(const HighscoreTexts&) override {}
    void ShowAbout() override {}
    void OpenHelp(HelpBook) override {}
    void QuitHelp() override {}
    // No settings file: the highscore table reads empty and its write is
    // dropped, as on a machine without a configuration folder.
    std::optional<std::string> ReadTextFile(const std::string&) override { return std::nullopt; }
    WriteResult WriteTextFile(const std::string&, std::string_view) override { return WriteResult::CannotOpen; }
    std::string SettingsFilePath() override { return "zandrel.ini"; }

private:
    class NoCanvas : public Canvas {
    public:
        void SetBrushColor(Rgb) override {}
        void FillRect(int, int, int, int) override {}
        void SetFontHeight(int) override {}
        void SetFontColor(Rgb) override {}
        void TextOut(int, int, std::string_view) override {}
        int TextWidth(std::string_view) override { return 0; }
        void DrawBitmap(int, int, int) override {}
        void CopyBitmapRect(int, int, int, int, int, int, int, int, int) override {}
    } canvas_;
};

void PlaySeason(TGameState& g, Host& host)
{
    for (int t = 0; t < kTournamentCount; ++t) {
        while (NextOpponent(g) != 0) {
            if (StartNextMatch(g, host) == MatchStart::PlayerMatchStarted)
                ForfeitMatch(g, host, kPlayer);  // "Retreat"
        }
        NextTournament(g, host);
    }
}

void BM_WholeSeason(benchmark::State& state)
{
    QuietHost host;
    auto start = std::make_unique<TGameState>();
    start->Rng.Seed(12345);
    InitMonthNames(*start);
    InitCalendar(*start);
    StartNewGame(*start, host, NewGameChoice{"Bench Mage", state.range(0) == 1});

    auto g = std::make_unique<TGameState>();
    for (auto _ : state) {
        state.PauseTiming();
        *g = *start;
        state.ResumeTiming();
        PlaySeason(*g, host);
        benchmark::DoNotOptimize(g->RankingOrder);
    }
}
BENCHMARK(BM_WholeSeason)->Arg(0)->Arg(1)->ArgName("hard")->Unit(benchmark::kMillisecond);

}  // namespace
