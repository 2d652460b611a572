// Sounds in the script mode: a wave file's length comes from its header, and
// a sound lives on the virtual clock for that length; one cut off by the next
// still sends its notice, and a missing one is silent but logged.

#include "core/game_state.h"
#include "core/sound.h"
#include "platform/script/script_host.h"
#include "platform/wave_file.h"
#include "shell/main_form.h"
#include "support/gui_application.h"
#include "support/script_runner.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace {

// A PCM wave file header with the given data length.
QByteArray Wave(std::uint32_t bytesPerSecond, std::uint32_t dataBytes, bool withFormat = true)
{
    auto le32 = [](std::uint32_t v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return b;
    };
    QByteArray fmt = QByteArray("\x01\x00\x01\x00", 4) + le32(bytesPerSecond) + le32(bytesPerSecond) +
                     QByteArray("\x01\x00\x08\x00", 4);
    QByteArray body = QByteArray("WAVE");
    body += QByteArray("LIST") + le32(3) + QByteArray("abc") + QByteArray(1, '\0');  // an odd chunk, padded
    if (withFormat)
        body += QByteArray("fmt ") + le32(16) + fmt;
    body += QByteArray("data") + le32(dataBytes) + QByteArray(static_cast<int>(dataBytes), '\x80');
    return QByteArray("RIFF") + le32(static_cast<std::uint32_t>(body.size())) + body;
}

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

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The script mode's host over a data folder holding a 100 ms "klick.wav".
struct ScriptSoundTest : testing::Test {
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    TempDir data;
    std::ostringstream out;
    ScriptLog log{out};
    ScriptHost host{log};
    std::unique_ptr<TGameState> g = std::make_unique<TGameState>();
    MainForm form{*g, host};

    ScriptSoundTest()
    {
        QDir().mkpath(QString::fromStdString(data / "sounds"));
        WriteFile(QString::fromStdString(data / "sounds/klick.wav"), Wave(8000, 800));
        host.SetDataDirectory(QString::fromStdString(data.Path().string()));
        host.Attach(form);
        form.FormCreate(1);  // "start.wav" is missing: silent
        g->CurrentScreen = scTown;
    }
};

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

    host.Wait(99);
    EXPECT_NE(g->SoundDevice, 0u);
    host.Wait(1);
    EXPECT_EQ(g->SoundDevice, 0u);
    EXPECT_FALSE(g->SkipNextNotify);
    EXPECT_EQ(out.str(), "sound\tstart.wav\nsound\tklick.wav\nsound\tklick.wav\n");
}

TEST_F(ScriptSoundTest, AMissingSoundIsSilentButLogged)
{
    PlaySoundEffect(*g, host, sndFail);
    EXPECT_EQ(g->SoundDevice, 0u);
    EXPECT_EQ(out.str().substr(out.str().rfind("sound")), "sound\tfail.wav\n");
}

}  // namespace
