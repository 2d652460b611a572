// Automatic matches per second between freshly generated mages: a class A
// tournament plays 127 of them at once when the player leaves it.

#include "core/game_state.h"
#include "core/host.h"
#include "duel/auto_match.h"
#include "duel/duel_turn.h"
#include "world/calendar.h"
#include "world/roster.h"
#include "world/spell_catalogue.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A host that is never asked for more than a repaint in an automatic match.
class QuietHost : public Host {
public:
    MsgAnswer ShowMessage(std::string_view, std::string_view, MsgButtons, MsgIcon) override { return MsgAnswer::Ok; }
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
    std::optional<std::string> ReadTextFile(const std::string&) override { return std::nullopt; }
    WriteResult WriteTextFile(const std::string&, std::string_view) override { return WriteResult::CannotOpen; }
    std::string SettingsFilePath() override { return {}; }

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

constexpr int kPairs = 63;

void BM_AutoPlayMatch(benchmark::State& state)
{
    TGameState g;
    QuietHost host;
    InitCalendar(g);
    InitSpellCatalogue(g);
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
