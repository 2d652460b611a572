/*
 * Converts a WAVE file's PCM samples into whatever format the sound stream takes. ConvertPcm
 * passes the bytes through when the formats agree. Otherwise it splits the samples into channels
 * of floats, resamples each one by linear interpolation, mixes stereo down for a one-channel
 * stream, and writes every frame over a silent one. GameSoundFormat is the format the game's
 * sounds are made for, and SilentFrame supplies the fill for channels beyond the front two.
 */
#include "platform/qt/sound_format.h"

#include <QSysInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kGameSampleRate = 22050;

bool Agree(const WavePcm& pcm, const QAudioFormat& format)
{
    // Agreement lets ConvertPcm return the file's bytes untouched. A big-endian machine never
    // agrees, because the file's 16-bit samples would need swapping.
    const QAudioFormat::SampleFormat encoding = pcm.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16;
    // The stream takes samples in the machine's byte order, the file holds them little-endian.
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian && format.sampleRate() == pcm.SampleRate &&
           format.channelCount() == pcm.Channels && format.sampleFormat() == encoding;
}

// One channel of the source as values from -1 to 1.
std::vector<float> Channel(const WavePcm& pcm, int channel)
{
    const qsizetype frames = pcm.FrameCount();
    std::vector<float> values(static_cast<std::size_t>(frames));
    const auto* bytes = reinterpret_cast<const unsigned char*>(pcm.Samples.constData());
    for (qsizetype i = 0; i < frames; ++i) {
        if (pcm.BitsPerSample == 8) {
            // 8-bit samples are unsigned around 128: byte 0 becomes -1, 128 becomes 0 and 255
            // about 0.992. Frames are interleaved, so channel c of frame i sits at i * Channels +
            // c.
            values[static_cast<std::size_t>(i)] = (bytes[i * pcm.Channels + channel] - 128) / 128.0f;
        } else {
            const auto sample = qFromLittleEndian<std::int16_t>(bytes + 2 * (i * pcm.Channels + channel));
            values[static_cast<std::size_t>(i)] = sample / 32768.0f;
        }
    }
    return values;
}

// Linear interpolation between neighbouring frames; the sound keeps its
// length, the last frame held to the end.
std::vector<float> Resample(const std::vector<float>& in, int fromRate, int toRate)
{
    if (fromRate == toRate || in.empty())
        return in;
    const auto outFrames = static_cast<std::size_t>(
        (in.size() * static_cast<std::uint64_t>(toRate) + static_cast<std::uint64_t>(fromRate) / 2) / fromRate);
    std::vector<float> out(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * fromRate / toRate;
        const auto left = std::min(static_cast<std::size_t>(at), in.size() - 1);
        // At those rates, output frame 1 lands at 0.459, so it is in[0] weighted 0.541 plus in[1]
        // weighted 0.459.
        const double part = at - static_cast<double>(left);
        const float next = left + 1 < in.size() ? in[left + 1] : in[left];
        out[i] = static_cast<float>(in[left] * (1.0 - part) + next * part);
    }
    return out;
}

void Put(char* at, QAudioFormat::SampleFormat encoding, float value)
{
    // Clamping comes first, so the scaled value stays in range. For UInt8, 1.0 gives 256, held at
    // 255, and -1.0 gives 0. For Int16, 1.0 gives 32768, held at 32767.
    const double v = std::clamp(static_cast<double>(value), -1.0, 1.0);
    switch (encoding) {
    case QAudioFormat::UInt8:
        *reinterpret_cast<unsigned char*>(at) =
            static_cast<unsigned char>(std::clamp(std::lround(v * 128.0) + 128, 0L, 255L));
        break;
    case QAudioFormat::Int16: {
        const auto s = static_cast<std::int16_t>(std::clamp(std::lround(v * 32768.0), -32768L, 32767L));
        // memcpy writes the sample in the machine's byte order, which is the order the stream
        // takes.
        std::memcpy(at, &s, sizeof s);
        break;
    }
    case QAudioFormat::Int32: {
        const auto s =
            static_cast<std::int32_t>(std::clamp(std::llround(v * 2147483648.0), -2147483648LL, 2147483647LL));
        std::memcpy(at, &s, sizeof s);
        break;
    }
    case QAudioFormat::Float: {
        const float f = static_cast<float>(v);
        std::memcpy(at, &f, sizeof f);
        break;
    }
    // Other encodings leave the bytes as they were, and ConvertPcm has already filled them with
    // silence.
    default: break;
    }
}

}  // namespace

QAudioFormat GameSoundFormat()
{
    QAudioFormat format;
    format.setSampleRate(kGameSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray ConvertPcm(const WavePcm& pcm, const QAudioFormat& to)
{
    if (Agree(pcm, to))
        return pcm.Samples;
    if (!to.isValid() || to.sampleFormat() == QAudioFormat::Unknown)
        return {};

    const int channels = to.channelCount();
    std::vector<std::vector<float>> source;
    for (int c = 0; c < pcm.Channels; ++c)
        source.push_back(Resample(Channel(pcm, c), pcm.SampleRate, to.sampleRate()));
    if (source.empty())
        return {};
    // A stereo sound played on one channel hears both sides.
    if (channels == 1 && source.size() == 2) {
        for (std::size_t i = 0; i < source[0].size(); ++i)
            source[0][i] = (source[0][i] + source[1][i]) / 2;
        source.pop_back();
    }

    const qsizetype frames = static_cast<qsizetype>(source[0].size());
    const int bytesPerSample = to.bytesPerSample();
    QByteArray out(frames * to.bytesPerFrame(), Qt::Uninitialized);
    const QByteArray silence = SilentFrame(to);
    for (qsizetype i = 0; i < frames; ++i) {
        char* frame = out.data() + i * to.bytesPerFrame();
        std::memcpy(frame, silence.constData(), static_cast<std::size_t>(silence.size()));
        // The two front channels carry the sound, the left one alone on a
        // one-channel stream.
        for (int c = 0; c < std::min(channels, 2); ++c) {
            // A one-channel source is the last index for both front channels, so a mono sound
            // plays on the left and the right alike. On a six-channel stream, channels 2 to 5 keep
            // the silent frame.
            const auto& from = source[std::min<std::size_t>(static_cast<std::size_t>(c), source.size() - 1)];
            Put(frame + c * bytesPerSample, to.sampleFormat(), from[static_cast<std::size_t>(i)]);
        }
    }
    return out;
}

QByteArray SilentFrame(const QAudioFormat& format)
{
    // Unsigned 8-bit silence is the midpoint 0x80; every other encoding is silent at zero bytes.
    const char fill = format.sampleFormat() == QAudioFormat::UInt8 ? static_cast<char>(0x80) : '\0';
    return QByteArray(format.bytesPerFrame(), fill);
}
