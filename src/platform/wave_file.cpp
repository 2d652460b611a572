#include "platform/wave_file.h"

#include <QFile>

#include <cstdint>

namespace {

// A damaged header must not hold the sound forever: a day is the limit.
constexpr std::uint64_t kLongestSoundMs = 24ull * 60 * 60 * 1000;

constexpr std::uint16_t kPcmTag = 1;
// WAVE_FORMAT_EXTENSIBLE: the real encoding sits in the first two bytes of
// its sub-format.
constexpr std::uint16_t kExtensibleTag = 0xFFFE;

std::uint32_t Le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::uint16_t Le16(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

// What the chunks up to "data" say; the file stands at the first data byte.
struct WaveLayout {
    std::uint16_t Encoding = 0;
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    std::uint32_t BytesPerSecond = 0;
    std::uint16_t BitsPerSample = 0;
    std::uint64_t DataBytes = 0;  // no more than the file holds
};

std::optional<WaveLayout> ReadLayout(QFile& file)
{
    char riff[12];
    if (file.read(riff, 12) != 12 || qstrncmp(riff, "RIFF", 4) != 0 || qstrncmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveLayout layout;
    bool haveFormat = false;
    // Walks the chunks up to "data"; the format chunk comes before it.
    for (;;) {
        char header[8];
        if (file.read(header, 8) != 8)
            return std::nullopt;
        const std::uint32_t size = Le32(header + 4);
        if (qstrncmp(header, "fmt ", 4) == 0) {
            char format[26] = {};
            const qint64 wanted = size < sizeof format ? size : sizeof format;
            if (size < 16 || file.read(format, wanted) != wanted)
                return std::nullopt;
            layout.Encoding = Le16(format);
            layout.Channels = Le16(format + 2);
            layout.SampleRate = Le32(format + 4);
            layout.BytesPerSecond = Le32(format + 8);
            layout.BitsPerSample = Le16(format + 14);
            if (layout.Encoding == kExtensibleTag && size >= 26)
                layout.Encoding = Le16(format + 24);
            haveFormat = true;
            if (!file.seek(file.pos() + (size - wanted) + (size & 1)))
                return std::nullopt;
        } else if (qstrncmp(header, "data", 4) == 0) {
            if (!haveFormat)
                return std::nullopt;
            // A data chunk that claims more than the file holds ends with the file.
            const std::uint64_t present = static_cast<std::uint64_t>(file.size() - file.pos());
            layout.DataBytes = size < present ? size : present;
            return layout;
        } else if (!file.seek(file.pos() + static_cast<qint64>(size) + (size & 1))) {
            return std::nullopt;
        }
    }
}

}  // namespace

std::optional<int> WaveDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto layout = ReadLayout(file);
    if (!layout || layout->BytesPerSecond == 0)
        return std::nullopt;
    const std::uint64_t ms = (layout->DataBytes * 1000 + layout->BytesPerSecond - 1) / layout->BytesPerSecond;
    return static_cast<int>(ms < kLongestSoundMs ? ms : kLongestSoundMs);
}

std::optional<WavePcm> ReadWavePcm(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto layout = ReadLayout(file);
    if (!layout || layout->Encoding != kPcmTag || (layout->Channels != 1 && layout->Channels != 2) ||
        (layout->BitsPerSample != 8 && layout->BitsPerSample != 16) || layout->SampleRate == 0)
        return std::nullopt;
    WavePcm pcm;
    pcm.SampleRate = static_cast<int>(layout->SampleRate);
    pcm.Channels = layout->Channels;
    pcm.BitsPerSample = layout->BitsPerSample;
    const std::uint64_t frames = layout->DataBytes / static_cast<std::uint64_t>(pcm.BytesPerFrame());
    pcm.Samples = file.read(static_cast<qint64>(frames) * pcm.BytesPerFrame());
    if (pcm.Samples.size() != static_cast<qsizetype>(frames) * pcm.BytesPerFrame())
        return std::nullopt;
    return pcm;
}
