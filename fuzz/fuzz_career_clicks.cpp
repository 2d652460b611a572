// A career loaded from a savegame that the input edits, then played by the
// input: clicks and pointer moves anywhere on the stage, answers to the
// questions, timers, the end of sounds, the ambient ticks and the file
// menu. After every step the game must paint, and its state must save to a
// file that loads back to the same state: every state the game can reach
// from a file it accepts is one it can keep.

#include "duel/match_result.h"
#include "persistence/savegame.h"
#include "season/calendar_advance.h"
#include "season/tournament.h"
#include "shell/main_form.h"
#include "support/fake_host.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// The input, read front to back; past its end every read gives 0.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Bytes(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

// The careers the edits start from: a new game of either difficulty, and
// each of them a dozen tournaments on, the player losing every match.
std::vector<std::vector<std::string>> MakeBaseSavegames()
{
    std::vector<std::vector<std::string>> saves;
    for (const bool hard : {false, true}) {
        FakeHost host;
        auto g = std::make_unique<TGameState>();
        MainForm form(*g, host);
        form.FormCreate(hard ? 7 : 3);
        host.NewGameAnswers.push_back(NewGameChoice{"Fuzz Tester", hard});
        form.New1Click();
        saves.push_back(SplitLines(WriteSavegame(*g)));
        for (int t = 0; t < 12; ++t) {
            while (!TournamentComplete(*g))
                if (StartNextMatch(*g, host) == MatchStart::PlayerMatchStarted)
                    ForfeitMatch(*g, host, kPlayer, TMatchEnd::Retreat);
            g->CurrentScreen = scTown;
            NextTournament(*g, host);
        }
        saves.push_back(SplitLines(WriteSavegame(*g)));
    }
    return saves;
}

// A number for an edited line: mostly small, sometimes anything, sometimes
// close to the largest values a savegame holds.
std::int64_t EditedValue(InputReader& in)
{
    switch (in.Byte() % 4) {
    case 0: return static_cast<std::int8_t>(in.Byte());
    case 1: return static_cast<std::int16_t>(in.Bytes(2));
    case 2: return static_cast<std::int32_t>(in.Bytes(4));
    default: return (in.Byte() % 2 ? 1'000'000'000 : 1'000'000) - static_cast<std::int8_t>(in.Byte());
    }
}

[[noreturn]] void Fail(const char* what, int step)
{
    std::fprintf(stderr, "career clicks: %s after step %d\n", what, step);
    std::abort();
}

void CheckKeepable(const TGameState& g, int step)
{
    const std::string text = WriteSavegame(g);
    const std::optional<TGameState> loaded = ReadSavegame(text, g);
    if (!loaded)
        Fail("the state saved to a file that does not load", step);
    if (WriteSavegame(*loaded) != text)
        Fail("the state did not load back the same", step);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::vector<std::string>> bases = MakeBaseSavegames();
    InputReader in(data, size);

    std::vector<std::string> lines = bases[in.Byte() % bases.size()];
    for (int edits = in.Byte() % 8; edits > 0; --edits) {
        const std::size_t line = in.Bytes(2) % lines.size();
        lines[line] = std::to_string(EditedValue(in));
    }
    std::string savegame;
    for (const std::string& line : lines)
        savegame += line + "\r\n";

    FakeHost host;
    auto g = std::make_unique<TGameState>();
    MainForm form(*g, host);
    form.FormCreate(in.Bytes(2));
    host.Files["career.sav"] = savegame;
    host.OpenAnswers.push_back("career.sav");
    form.Open1Click();
    if (g->CurrentScreen == scTitle)
        return 0;  // the edits spoilt the file: refused, nothing to play

    NullCanvas canvas;
    for (int step = 0; step < 64 && !in.Empty(); ++step) {
        const std::uint8_t op = in.Byte();
        switch (op % 12) {
        case 0: case 1: case 2: case 3: case 4: {
            const int x = in.Byte() * 800 / 256;
            const int y = in.Byte() * 600 / 256;
            form.FormMouseDown(op % 12 == 4 ? MouseButton::Right : MouseButton::Left, x, y);
            break;
        }
        case 5: {
            const int x = in.Byte() * 800 / 256;
            const int y = in.Byte() * 600 / 256;
            form.FormMouseMove(x, y);
            break;
        }
        case 6:
            for (const int id : host.TakeTimers())
                form.TimerFired(id);
            break;
        case 7: host.EndSound(); break;
        case 8: host.Answers.push_back(in.Byte() % 2 ? MsgAnswer::Yes : MsgAnswer::No); break;
        case 9: op % 24 < 12 ? form.FiepTick() : form.LadTick(); break;
        case 10:
            host.SaveAnswers.push_back("copy.sav");
            form.Saveas1Click();
            break;
        default:
            // Load the saved copy (or the original while there is none).
            host.OpenAnswers.push_back(host.Files.count("copy.sav") ? "copy.sav" : "career.sav");
            form.Open1Click();
            break;
        }
        for (int notices = host.TakeNotices(); notices > 0; --notices)
            form.SoundNotice();
        form.FormPaint(canvas);
        canvas.Texts.clear();
        canvas.Bitmaps.clear();
        CheckKeepable(*g, step);
    }
    return 0;
}
