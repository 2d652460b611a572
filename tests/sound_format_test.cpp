// The window's sounds before they reach the stream: a wave file's samples
// read as stored, and converted once to the stream's format (the same bytes
// when the formats agree; channels, rate and encoding changed otherwise).

#include "platform/qt/sound_format.h"
#include "platform/wave_file.h"
#include "support/script_runner.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Returns the low `bytes` bytes of v, lowest first, so Le(0x1234, 2) gives 0x34 then 0x12; bits
// above 8 * bytes are dropped.
QByteArray Le(std::uint32_t v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return b;
}

// Describes a wave file for WaveBytes to build: Encoding is the format tag (kPcm or kFloat), and
// Data is written unchanged as the data chunk's body.
struct WaveRecipe {
    std::uint16_t Encoding;
    std::uint16_t Channels;
    std::uint32_t Rate;
    std::uint16_t Bits;
    QByteArray Data;
    std::optional<std::uint32_t> ClaimedDataBytes = std::nullopt;  // the data chunk's size field, when it lies
    // When set, the header's tag becomes 0xFFFE and the real Encoding moves into the extension
    // that WaveBytes appends.
    bool Extensible = false;
};

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;

// Builds a minimal RIFF file with one fmt chunk and one data chunk, adding no pad byte after an
// odd-sized chunk.
QByteArray WaveBytes(const WaveRecipe& w)
{
    // Bytes per frame; for example 2 channels of 16 bits give 4, and the byte rate below is Rate *
    // frame, so 16-bit mono at 22050 gives 44100.
    const std::uint16_t frame = static_cast<std::uint16_t>(w.Channels * w.Bits / 8);
    QByteArray fmt = Le(w.Extensible ? 0xFFFE : w.Encoding, 2) + Le(w.Channels, 2) + Le(w.Rate, 4) +
                     Le(w.Rate * frame, 4) + Le(frame, 2) + Le(w.Bits, 2);
    // The extension adds 24 bytes, which grows the fmt chunk from 16 to 40: its size 22, the valid
    // bits, a zero channel mask, the encoding as the start of the sub-format, and 14 fixed bytes
    // for the rest.
    if (w.Extensible)
        fmt += Le(22, 2) + Le(w.Bits, 2) + Le(0, 4) + Le(w.Encoding, 2) + QByteArray(14, '\x10');
    QByteArray body = "WAVE" + QByteArray("fmt ") + Le(static_cast<std::uint32_t>(fmt.size()), 4) + fmt;
    // The size field is the real data length unless ClaimedDataBytes overrides it, which lets a
    // case declare more data than the file holds.
    body += QByteArray("data") + Le(w.ClaimedDataBytes.value_or(static_cast<std::uint32_t>(w.Data.size())), 4) + w.Data;
    // The RIFF size counts everything after its own field: "WAVE" and both chunks.
    return "RIFF" + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// Every case writes to the same sound.wav, so Truncate removes the previous case's longer bytes;
// if the file cannot be opened, the result is nullopt and no read happens.
std::optional<WavePcm> ReadBack(const TempDir& dir, const QByteArray& bytes)
{
    const QString path = QString::fromStdString(dir / "sound.wav");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    file.write(bytes);
    file.close();
    return ReadWavePcm(path);
}

// Copies each value's two bytes in the host's byte order; for example {0, 1000} gives four bytes.
QByteArray Int16s(const std::vector<std::int16_t>& values)
{
    return QByteArray(reinterpret_cast<const char*>(values.data()), static_cast<qsizetype>(values.size() * 2));
}

template <typename T>
std::vector<T> Values(const QByteArray& bytes)
{
    // Bytes left over that do not fill a whole T are dropped; memcpy avoids assuming constData is
    // aligned for T.
    std::vector<T> values(static_cast<std::size_t>(bytes.size()) / sizeof(T));
    std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(T));
    return values;
}

// Sets only rate, channel count and sample format; everything else keeps QAudioFormat's defaults.
QAudioFormat Format(int rate, int channels, QAudioFormat::SampleFormat encoding)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(encoding);
    return format;
}

WavePcm Pcm(int rate, int channels, int bits, const QByteArray& samples)
{
    return WavePcm{rate, channels, bits, samples};
}

// Each case pairs a recipe with the expected reading, where nullopt means ReadWavePcm must reject
// the file.
TEST(WavePcm, TheSamplesAreReadAsStored)
{
    const TempDir dir;
    const QByteArray mono16 = Int16s({0, 1000, -1000, 32767, -32768});
    const QByteArray stereo8("\x80\x00\xff\x7f", 4);
    const struct {
        const char* What;
        WaveRecipe Recipe;
        std::optional<WavePcm> Expected;
    } cases[] = {
        {"16-bit mono", {kPcm, 1, 22050, 16, mono16}, Pcm(22050, 1, 16, mono16)},
        {"8-bit stereo", {kPcm, 2, 11025, 8, stereo8}, Pcm(11025, 2, 8, stereo8)},
        {"PCM in the extensible header", {kPcm, 1, 22050, 16, mono16, std::nullopt, true}, Pcm(22050, 1, 16, mono16)},
        {"a half frame at the end is dropped", {kPcm, 1, 22050, 16, mono16 + "\x01"}, Pcm(22050, 1, 16, mono16)},
        {"a data chunk longer than the file ends with the file",
         {kPcm, 1, 22050, 16, mono16, 1000},
         Pcm(22050, 1, 16, mono16)},
        {"floating-point samples", {kFloat, 1, 22050, 32, QByteArray(8, '\0')}, std::nullopt},
        {"24-bit samples", {kPcm, 1, 22050, 24, QByteArray(6, '\0')}, std::nullopt},
        {"three channels", {kPcm, 3, 22050, 16, QByteArray(6, '\0')}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const auto pcm = ReadBack(dir, WaveBytes(c.Recipe));
        // ASSERT ends the test at the first case whose acceptance differs, so the dereferences of
        // Expected below never meet an empty value.
        ASSERT_EQ(pcm.has_value(), c.Expected.has_value());
        if (!pcm)
            continue;
        EXPECT_EQ(pcm->SampleRate, c.Expected->SampleRate);
        EXPECT_EQ(pcm->Channels, c.Expected->Channels);
        EXPECT_EQ(pcm->BitsPerSample, c.Expected->BitsPerSample);
        EXPECT_EQ(pcm->Samples, c.Expected->Samples);
    }
    // The RIFF size 14 covers "WAVE" plus an 8-byte chunk header and 2 data bytes, which is 22
    // bytes in all, so the only thing missing is the fmt chunk.
    EXPECT_FALSE(
        ReadBack(dir, QByteArray("RIFF\x0e\x00\x00\x00WAVEdata\x02\x00\x00\x00\x01\x02", 22)));  // no format chunk
    // This path is never written, so the read must fail on opening.
    EXPECT_FALSE(ReadWavePcm(QString::fromStdString(dir / "missing.wav")));
}

TEST(ConvertPcm, TheGameFormatPassesUntouched)
{
    const QByteArray samples = Int16s({5, -7, 32767, -32768});
    // Equal bytes mean that a sound already at 22050 Hz, mono, 16-bit comes back as stored, which
    // holds only if GameSoundFormat() describes that format.
    EXPECT_EQ(ConvertPcm(Pcm(22050, 1, 16, samples), GameSoundFormat()), samples);
}

TEST(ConvertPcm, ChannelsAreSpreadOrMixed)
{
    const auto stereo =
        Values<std::int16_t>(ConvertPcm(Pcm(22050, 1, 16, Int16s({100, -200})), Format(22050, 2, QAudioFormat::Int16)));
    // Going from mono to stereo copies each sample into both channels: 100 becomes 100, 100.
    EXPECT_EQ(stereo, (std::vector<std::int16_t>{100, 100, -200, -200}));

    // Beyond the two front channels a mono sound leaves silence.
    const auto surround =
        Values<std::int16_t>(ConvertPcm(Pcm(22050, 1, 16, Int16s({300})), Format(22050, 6, QAudioFormat::Int16)));
    EXPECT_EQ(surround, (std::vector<std::int16_t>{300, 300, 0, 0, 0, 0}));

    const auto mono = Values<std::int16_t>(
        ConvertPcm(Pcm(22050, 2, 16, Int16s({100, 300, -100, -300})), Format(22050, 1, QAudioFormat::Int16)));
    // Going from stereo to mono averages each pair: (100 + 300) / 2 = 200 and (-100 - 300) / 2 =
    // -200.
    EXPECT_EQ(mono, (std::vector<std::int16_t>{200, -200}));
}

TEST(ConvertPcm, EncodingsKeepTheirRange)
{
    const WavePcm pcm = Pcm(22050, 1, 16, Int16s({0, 16384, -32768, 32767}));
    // Float divides by 32768: 16384 gives 0.5 and -32768 gives -1.0, so the top stays just under
    // 1. Exact equality works because these quotients are exact in binary.
    EXPECT_EQ(Values<float>(ConvertPcm(pcm, Format(22050, 1, QAudioFormat::Float))),
              (std::vector<float>{0.0f, 0.5f, -1.0f, 32767 / 32768.0f}));
    // Int32 shifts left by 16: 16384 becomes 1 << 30 and -32768 becomes INT32_MIN.
    EXPECT_EQ(Values<std::int32_t>(ConvertPcm(pcm, Format(22050, 1, QAudioFormat::Int32))),
              (std::vector<std::int32_t>{0, 1 << 30, INT32_MIN, 32767 << 16}));
    // UInt8 keeps the high byte and adds 128: 16384 >> 8 = 64 gives 192, -32768 gives 0, and 32767
    // gives 127 + 128 = 255.
    EXPECT_EQ(Values<std::uint8_t>(ConvertPcm(pcm, Format(22050, 1, QAudioFormat::UInt8))),
              (std::vector<std::uint8_t>{128, 192, 0, 255}));

    // Unsigned 8-bit samples centre on 128.
    const WavePcm bytes = Pcm(22050, 1, 8, QByteArray("\x80\x00\xc0", 3));
    // Each 8-bit byte has 128 subtracted and is then shifted left by 8: 0xC0 = 192 gives 64, which
    // becomes 16384, and 0x00 gives -128, which becomes -32768.
    EXPECT_EQ(Values<std::int16_t>(ConvertPcm(bytes, Format(22050, 1, QAudioFormat::Int16))),
              (std::vector<std::int16_t>{0, -32768, 16384}));
}

TEST(ConvertPcm, TheRateChangesBetweenNeighbours)
{
    const WavePcm pcm = Pcm(22050, 1, 16, Int16s({0, 1000, -1000}));
    // Twice the rate: every second frame lies halfway, the last one is held.
    EXPECT_EQ(Values<std::int16_t>(ConvertPcm(pcm, Format(44100, 1, QAudioFormat::Int16))),
              (std::vector<std::int16_t>{0, 500, 1000, 0, -1000, -1000}));
    // Three frames at half the rate give two output frames, taken from source positions 0 and 2.
    EXPECT_EQ(Values<std::int16_t>(ConvertPcm(pcm, Format(11025, 1, QAudioFormat::Int16))),
              (std::vector<std::int16_t>{0, -1000}));
    // A whole second stays a second at 48,000 frames a second.
    const WavePcm second = Pcm(22050, 1, 16, QByteArray(22050 * 2, '\0'));
    // 22050 silent frames must become exactly 48000 frames of two 4-byte Float channels, so no
    // frame is lost or gained to rounding.
    EXPECT_EQ(ConvertPcm(second, Format(48000, 2, QAudioFormat::Float)).size(), 48000 * 8);
}

TEST(ConvertPcm, SilenceAndUnusableFormats)
{
    // Unsigned 8-bit silence is 0x80 per channel, while Float silence is four zero bytes per
    // channel.
    EXPECT_EQ(SilentFrame(Format(22050, 2, QAudioFormat::UInt8)), QByteArray(2, '\x80'));
    EXPECT_EQ(SilentFrame(Format(22050, 2, QAudioFormat::Float)), QByteArray(8, '\0'));
    // The channels a mono sound leaves empty hold silence, not zero bytes.
    EXPECT_EQ(Values<std::uint8_t>(ConvertPcm(Pcm(22050, 1, 16, Int16s({0})), Format(22050, 3, QAudioFormat::UInt8))),
              (std::vector<std::uint8_t>{128, 128, 128}));
    // A default QAudioFormat names no usable rate, channel count or encoding, and the conversion
    // must then give an empty array.
    EXPECT_TRUE(ConvertPcm(Pcm(22050, 1, 16, Int16s({1, 2})), QAudioFormat()).isEmpty());
}

}  // namespace
