#include "platform/wave_file.h"

#include <QFile>

#include <cstdint>

namespace {

// A damaged header must not hold the sound forever: a day is the limit.
constexpr std::uint64_t kLongestSoundMs = 24ull * 60 * 60 * 1000;

std::uint32_t Le32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

}  // namespace

std::optional<int> WaveDurationMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    char riff[12];
    if (file.read(riff, 12) != 12 || qstrncmp(riff, "RIFF", 4) != 0 || qstrncmp(riff + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::uint32_t bytesPerSecond = 0;
    // Walks the chunks up to "data"; the format chunk comes before it.
    for (;;) {
        char header[8];
        if (file.read(header, 8) != 8)
            return std::nullopt;
        const std::uint32_t size = Le32(header + 4);
        if (qstrncmp(header, "fmt ", 4) == 0) {
            char format[16];
            if (size < 16 || file.read(format, 16) != 16)
                return std::nullopt;
            bytesPerSecond = Le32(format + 8);
            if (!file.seek(file.pos() + (size - 16) + (size & 1)))
                return std::nullopt;
        } else if (qstrncmp(header, "data", 4) == 0) {
            if (bytesPerSecond == 0)
                return std::nullopt;
            // A data chunk that claims more than the file holds ends with the file.
            const std::uint64_t present = static_cast<std::uint64_t>(file.size() - file.pos());
            const std::uint64_t bytes = size < present ? size : present;
            const std::uint64_t ms = (bytes * 1000 + bytesPerSecond - 1) / bytesPerSecond;
            return static_cast<int>(ms < kLongestSoundMs ? ms : kLongestSoundMs);
        } else if (!file.seek(file.pos() + static_cast<qint64>(size) + (size & 1))) {
            return std::nullopt;
        }
    }
}
