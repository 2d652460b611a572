#include "platform/qt/sound_output_plugin.h"

#include "platform/qt/sound_format.h"
#include "platform/qt/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QMediaDevices>

namespace {

class DeviceWaveOutput : public WaveOutput {
public:
    explicit DeviceWaveOutput(Ended ended) : output_(std::move(ended)) {}

    bool Play(std::uint64_t clip, const QString& sound, const WavePcm& pcm) override
    {
        // Asked at every sound: the player may have plugged in another device.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        const QAudioFormat format = StreamFormatFor(device);
        const QByteArray samples = SamplesFor(sound, pcm, format);
        if (samples.isEmpty())
            return false;
        output_.Play(clip, samples, format, device);
        return true;
    }

    void Stop(std::uint64_t clip) override { output_.Stop(clip); }

private:
    // The sound's samples in the format, converted at their first use; empty
    // when they cannot be played in it.
    QByteArray SamplesFor(const QString& sound, const WavePcm& pcm, const QAudioFormat& format)
    {
        if (format != convertedFormat_) {
            converted_.clear();
            convertedFormat_ = format;
        }
        auto found = converted_.constFind(sound);
        if (found == converted_.constEnd())
            found = converted_.insert(sound, ConvertPcm(pcm, format));
        return *found;
    }

    SoundOutput output_;
    QAudioFormat convertedFormat_;
    QHash<QString, QByteArray> converted_;  // in convertedFormat_
};

}  // namespace

std::unique_ptr<WaveOutput> SoundOutputPlugin::NewOutput(WaveOutput::Ended ended)
{
    return std::make_unique<DeviceWaveOutput>(std::move(ended));
}
