#pragma once
// Reading the game's wave files: the length from the header (the script mode
// lets a sound end after this time on its clock, and the window counts it in
// silence when it has no sound output), and the samples themselves for the
// window's sound output.

#include <QByteArray>
#include <QString>

#include <optional>

// Milliseconds, rounded up; empty when the file cannot be opened or is not a
// wave file with a format and a data chunk.
std::optional<int> WaveDurationMs(const QString& path);

// The samples of an uncompressed wave file as they are stored: 8-bit unsigned
// or 16-bit signed little-endian, the channels of a frame side by side.
struct WavePcm {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;
    QByteArray Samples;  // whole frames only

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    qsizetype FrameCount() const { return BytesPerFrame() ? Samples.size() / BytesPerFrame() : 0; }
};

// Empty when the file is not a wave file, or holds another encoding than
// 8- or 16-bit PCM with one or two channels.
std::optional<WavePcm> ReadWavePcm(const QString& path);
