// The eight sound effects the build makes: each opens, is mono 16-bit PCM,
// lasts as long as its kind of sound should, is not silent and never clips.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The sounds lie in the build's data folder beside the programs:
// <folder of this test>/../share/zandrel/sounds.
std::filesystem::path SoundFolder()
{
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "share" / "zandrel" / "sounds";
}

struct Wave {
    int Format = 0, Channels = 0, SampleRate = 0, BitsPerSample = 0;
    std::vector<std::int16_t> Samples;
    double Seconds() const { return SampleRate ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
};

std::uint32_t Le32(const std::string& s, std::size_t at)
{
    return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
           static_cast<std::uint8_t>(s[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}

std::uint16_t Le16(const std::string& s, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8);
}

// A RIFF wave file read chunk by chunk; nothing when it is not one.
std::optional<Wave> ReadWave(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wave wave;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            wave.Format = Le16(bytes, body);
            wave.Channels = Le16(bytes, body + 2);
            wave.SampleRate = static_cast<int>(Le32(bytes, body + 4));
            wave.BitsPerSample = Le16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wave.Samples.push_back(static_cast<std::int16_t>(Le16(bytes, body + i)));
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData)
        return std::nullopt;
    return wave;
}

struct SoundEntry {
    const char* File;
    double MinSeconds, MaxSeconds;
};

constexpr SoundEntry kSounds[] = {
    {"klick.wav", 0.01, 0.3},  // a short click
    {"start.wav", 1.0, 2.0},   // a fanfare of one to two seconds
    {"town.wav", 2.0, 6.0},    // town ambiences of a few seconds
    {"town2.wav", 2.0, 6.0},
    {"shop.wav", 0.5, 3.0},    // a door bell and coins
    {"fail.wav", 0.2, 1.5},    // a fizzle
    {"spell.wav", 0.3, 2.0},   // a rising magical sound
    {"defend.wav", 0.2, 1.5},  // a shield's clang
};

TEST(Sounds, EachIsShortMonoSixteenBitPcmThatNeverClips)
{
    for (const auto& sound : kSounds) {
        SCOPED_TRACE(sound.File);
        const auto wave = ReadWave(SoundFolder() / sound.File);
        ASSERT_TRUE(wave.has_value()) << "cannot read " << (SoundFolder() / sound.File);
        EXPECT_EQ(wave->Format, 1) << "PCM";
        EXPECT_EQ(wave->Channels, 1);
        EXPECT_EQ(wave->BitsPerSample, 16);
        EXPECT_GE(wave->SampleRate, 8000);
        EXPECT_GE(wave->Seconds(), sound.MinSeconds);
        EXPECT_LE(wave->Seconds(), sound.MaxSeconds);
        int peak = 0;
        for (std::int16_t s : wave->Samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767) << "a sample at full scale has clipped";
        EXPECT_GT(peak, 3000) << "the sound is all but silent";
    }
}

TEST(Sounds, TheTwoTownAmbiencesDiffer)
{
    const auto town = ReadWave(SoundFolder() / "town.wav");
    const auto other = ReadWave(SoundFolder() / "town2.wav");
    ASSERT_TRUE(town && other);
    EXPECT_NE(town->Samples, other->Samples);
}

}  // namespace
