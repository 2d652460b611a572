/*
 * Writes a Track as a 44-byte RIFF header followed by 16-bit mono PCM at kSampleRate. PutU32 and
 * PutU16 emit bytes least significant first whatever the host's byte order. The stream state is
 * checked once at the end, so a failed open or any failed write yields false.
 */
#include "wave_file.h"

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

void PutU32(std::ofstream& out, std::uint32_t v)
{
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(bytes, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v)
{
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(bytes, 2);
}

}  // namespace

bool WriteWaveFile(const std::string& path, const Track& track)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto& samples = track.Samples();
    // Two bytes per sample: one second of 22050 samples is 44100 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    PutU32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2);  // bytes per second
    PutU16(out, 2);                // bytes per frame
    PutU16(out, 16);               // bits per sample
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (float s : samples) {
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Out-of-range samples are clamped; -1.0 becomes -32767, and the cast through int16 keeps
        // the two's complement bits.
        PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    return static_cast<bool>(out);
}
