// Parts of the script mode on their own: the virtual clock's order, the
// reading of lines (the new-game line's name in particular), the length of
// a wave file, and a sound's life on the clock: it ends after that length,
// and one cut off still sends its notice.

#include "core/game_state.h"
#include "core/sound.h"
#include "platform/image_canvas.h"
#include "platform/script/script_host.h"
#include "platform/script/script_parser.h"
#include "platform/script/virtual_clock.h"
#include "platform/wave_file.h"
#include "shell/main_form.h"
#include "support/script_runner.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace {

// A clock key of the Timer kind with the given id.
ClockKey Timer(int id) { return {ClockEntryKind::Timer, id}; }

// Takes every entry due at or before until, one at a time, and returns their ids in the order the
// clock gave them.
std::vector<std::int64_t> TakeAll(VirtualClock& clock, std::int64_t until)
{
    std::vector<std::int64_t> ids;
    while (const auto key = clock.TakeNextDue(until))
        ids.push_back(key->Id);
    return ids;
}

// The two entries due at 300 come first, in the order they were set (2, then 4), then those due at
// 400 (1, then 3). Afterwards Now is 400, the time of the last entry taken, not the limit of 1000.
TEST(VirtualClock, DueOrderThenOrderOfSetting)
{
    VirtualClock clock;
    clock.Set(Timer(1), 400);
    clock.Set(Timer(2), 300);
    clock.Set(Timer(3), 400);
    clock.Set(Timer(4), 300);
    EXPECT_EQ(TakeAll(clock, 1000), (std::vector<std::int64_t>{2, 4, 1, 3}));
    EXPECT_EQ(clock.Now(), 400);
}

// Setting timer 1 again replaces its entry instead of adding a second one, and moves it behind
// timer 2 at the same time.
TEST(VirtualClock, ATimerSetAgainCountsAsNewlySet)
{
    VirtualClock clock;
    clock.Set(Timer(1), 300);
    clock.Set(Timer(2), 300);
    clock.Set(Timer(1), 300);  // restarted: now behind 2, and only once
    EXPECT_EQ(TakeAll(clock, 300), (std::vector<std::int64_t>{2, 1}));
}

// The limit is inclusive: 500 is taken and 501 is not. Moving to 500 leaves timer 2 pending, and
// once it is cancelled nothing is due even by 10000.
TEST(VirtualClock, AnEntryDueExactlyAtTheEndIsTakenOneLaterIsNot)
{
    VirtualClock clock;
    clock.Set(Timer(1), 500);
    clock.Set(Timer(2), 501);
    EXPECT_EQ(TakeAll(clock, 500), std::vector<std::int64_t>{1});
    clock.MoveTo(500);
    EXPECT_TRUE(clock.IsPending(Timer(2)));
    clock.Cancel(Timer(2));
    EXPECT_TRUE(TakeAll(clock, 10000).empty());
}

// The expected names show that the separator after the difficulty is a single blank and that any
// further blanks belong to the name.
TEST(ScriptParser, TheNewGameLineTakesEverythingAfterTheDifficulty)
{
    const struct {
        const char* Line;
        bool Cancel, Hard;
        std::optional<std::string> Name;
    } cases[] = {
        {"newgame hard Ann Example", false, true, "Ann Example"},
        {"newgame standard", false, false, std::nullopt},
        {"newgame hard ", false, true, ""},
        {"newgame standard  two blanks ", false, false, " two blanks "},
        {"newgame cancel", true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(std::string(c.Line) + "\r\n");
        ASSERT_FALSE(script.Error) << c.Line;
        ASSERT_EQ(script.Lines.size(), 1u);
        const auto& command = std::get<NewGameCommand>(script.Lines[0].Action);
        EXPECT_EQ(command.Cancel, c.Cancel) << c.Line;
        EXPECT_EQ(command.Hard, c.Hard) << c.Line;
        EXPECT_EQ(command.Name, c.Name) << c.Line;
    }
}

TEST(ScriptParser, PathsKeepTheirBlanksAndCancelIsAWord)
{
    const ParsedScript script = ParseScript("file my career.sav\nfile cancel\nscreenshot a b.png\n");
    ASSERT_FALSE(script.Error);
    EXPECT_EQ(std::get<FileCommand>(script.Lines[0].Action).Path, "my career.sav");
    EXPECT_EQ(std::get<FileCommand>(script.Lines[1].Action).Path, std::nullopt);
    EXPECT_EQ(std::get<ScreenshotCommand>(script.Lines[2].Action).Path, "a b.png");
    EXPECT_EQ(script.Lines[2].LineNumber, 3);
}

// The invalid byte pair sits on the second line, so the error must carry that line's number and
// not the first.
TEST(ScriptParser, LinesThatAreNotUtf8AreRefused)
{
    const ParsedScript script = ParseScript("newgame hard Ann\nnewgame hard \xC3\x28\n");
    ASSERT_TRUE(script.Error);
    EXPECT_EQ(script.Error->LineNumber, 2);
}

// A PCM wave file header with the given data length.
QByteArray Wave(std::uint32_t bytesPerSecond, std::uint32_t dataBytes, bool withFormat = true)
{
    // Writes the value as four bytes, lowest first, the byte order RIFF uses.
    auto le32 = [](std::uint32_t v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return b;
    };
    // Both rate fields get bytesPerSecond. The chunk is 16 bytes, matching the size written with
    // "fmt " below.
    QByteArray fmt = QByteArray("\x01\x00\x01\x00", 4) + le32(bytesPerSecond) + le32(bytesPerSecond) +
                     QByteArray("\x01\x00\x08\x00", 4);
    QByteArray body = QByteArray("WAVE");
    // A chunk of odd size 3 plus its pad byte, placed before "fmt ". The reader must step over
    // unknown chunks and their padding to find the format.
    body += QByteArray("LIST") + le32(3) + QByteArray("abc") + QByteArray(1, '\0');  // an odd chunk, padded
    if (withFormat)
        body += QByteArray("fmt ") + le32(16) + fmt;
    body += QByteArray("data") + le32(dataBytes) + QByteArray(static_cast<int>(dataBytes), '\x80');
    // The RIFF size counts everything after the size field, which is exactly the body.
    return QByteArray("RIFF") + le32(static_cast<std::uint32_t>(body.size())) + body;
}

// 8000 bytes at 8000 B/s give 1000 ms. 4001 bytes give 500.125 ms, rounded up to 501. An empty
// data chunk gives 0. No format chunk, text that is not a wave, or a missing file all give
// nullopt.
TEST(WaveFile, TheLengthComesFromTheHeaderRoundedUp)
{
    const TempDir dir;
    const struct {
        QByteArray Contents;
        std::optional<int> Ms;
    } cases[] = {
        {Wave(8000, 8000), 1000},
        {Wave(8000, 4001), 501},
        {Wave(8000, 0), 0},
        {Wave(8000, 800, false), std::nullopt},  // no format chunk
        {QByteArray("not a wave file at all"), std::nullopt},
    };
    // Each case gets its own file, w0.wav and so on, and the index in the failure message names
    // the case.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString path = QString::fromStdString(dir / ("w" + std::to_string(i) + ".wav"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cases[i].Contents);
        file.close();
        EXPECT_EQ(WaveDurationMs(path), cases[i].Ms) << i;
    }
    EXPECT_EQ(WaveDurationMs(QString::fromStdString(dir / "missing.wav")), std::nullopt);
}

// A failed ASSERT leaves only this function, not the test. The file is flushed and closed when
// QFile is destroyed at the end.
void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Fonts and the canvas need the application object; it lives as long as
// the test program.
void EnsureGuiApplication()
{
    // They are static because Qt requires argc and argv to stay valid for the application's whole
    // life. The application is created once, for the first caller, and never deleted.
    static int argc = 1;
    static char name[] = "script_parts_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// For a 24-pixel cell the line height is 23, because one pixel size larger would already exceed
// the cell. The check on "larger" confirms that the chosen size is the largest that fits.
TEST(ImageCanvas, TextFillsACellOfTheKitsHeight)
{
    EnsureGuiApplication();
    // The face's own line height: 14 and 16 exactly, 23 for 24 (25 is next).
    const struct {
        int Cell, Line;
    } fonts[] = {{24, 23}, {16, 16}, {14, 14}};
    for (const auto& f : fonts) {
        const QFont font = ImageCanvas::GameFont(f.Cell);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
        EXPECT_EQ(QFontMetrics(font).height(), f.Line) << f.Cell;
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), f.Cell) << f.Cell;

        // Opaque text: its whole cell, kit height by text width, takes the brush.
        QImage image(100, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        ImageCanvas canvas(image);
        canvas.SetFontHeight(f.Cell);
        canvas.SetBrushColor({0, 128, 0});
        // Two blanks draw no glyph, so only the brush fills the cell. For cell 24, rows 10-33 must
        // be green and row 34 white. The same holds for column 10+width-1 against 10+width.
        canvas.TextOut(10, 10, "  ");
        const int width = canvas.TextWidth("  ");
        // The width must exceed 2 so that the right-hand checks land on columns other than the
        // left edge.
        ASSERT_GT(width, 2);
        EXPECT_EQ(image.pixel(10, 10), qRgb(0, 128, 0));
        EXPECT_EQ(image.pixel(10 + width - 1, 10 + f.Cell - 1), qRgb(0, 128, 0)) << f.Cell;
        EXPECT_EQ(image.pixel(10 + width, 10), qRgb(255, 255, 255)) << f.Cell;
        EXPECT_EQ(image.pixel(10, 10 + f.Cell), qRgb(255, 255, 255)) << f.Cell;
    }
}

// The script mode's host over a data folder holding a 100 ms "klick.wav".
struct ScriptSoundTest : testing::Test {
    // This runs once before any fixture object is built, since MainForm and the canvas need the
    // application.
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    // The members are built in declaration order: log writes to out, host uses log, and form uses
    // *g and host. Reordering them would hand over references to members that are not yet built.
    TempDir data;
    std::ostringstream out;
    ScriptLog log{out};
    ScriptHost host{log};
    std::unique_ptr<TGameState> g = std::make_unique<TGameState>();
    MainForm form{*g, host};

    ScriptSoundTest()
    {
        QDir().mkpath(QString::fromStdString(data / "sounds"));
        // 800 bytes at 8000 B/s make a 100 ms sound, the length the Wait steps below rely on.
        WriteFile(QString::fromStdString(data / "sounds/klick.wav"), Wave(8000, 800));
        host.SetDataDirectory(QString::fromStdString(data.Path().string()));
        host.Attach(form);
        form.FormCreate(1);  // "start.wav" is missing: silent
        // The screen is set directly, so the clicks below hit the town's and the calendar's
        // buttons without any earlier steps.
        g->CurrentScreen = scTown;
    }
};

// No time passes between the clicks, so the second click cuts off the first sound. The second
// sound then gets a new, nonzero device, and the skip flag is back to false once Idle has handled
// the notice.
TEST_F(ScriptSoundTest, TwoQuickClicksLeaveTheSecondSoundToCloseAtItsEnd)
{
    form.FormMouseDown(MouseButton::Left, 90, 470);  // "Calendar"
    host.Idle();
    const std::uint32_t first = g->SoundDevice;
    ASSERT_NE(first, 0u);
    form.FormMouseDown(MouseButton::Left, 700, 500);  // "Back", within the first sound
    host.Idle();
    // The cut-off sound's notice has come and was skipped.
    EXPECT_NE(g->SoundDevice, 0u);
    EXPECT_NE(g->SoundDevice, first);
    EXPECT_FALSE(g->SkipNextNotify);

    // After 99 ms the second sound is still open. At 100 ms, its exact length, the device returns
    // to 0.
    host.Wait(99);
    EXPECT_NE(g->SoundDevice, 0u);
    host.Wait(1);
    EXPECT_EQ(g->SoundDevice, 0u);
    EXPECT_FALSE(g->SkipNextNotify);
    EXPECT_EQ(out.str(), "sound\tstart.wav\nsound\tklick.wav\nsound\tklick.wav\n");
}

// With no fail.wav in the data folder no device opens, yet the sound is still logged: the last
// "sound" line of the log names fail.wav.
TEST_F(ScriptSoundTest, AMissingSoundIsSilentButLogged)
{
    PlaySoundEffect(*g, host, sndFail);
    EXPECT_EQ(g->SoundDevice, 0u);
    EXPECT_EQ(out.str().substr(out.str().rfind("sound")), "sound\tfail.wav\n");
}

}  // namespace
