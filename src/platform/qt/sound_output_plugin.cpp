/*
 * Wraps the window's sound stream as the game's wave output: each sound is converted once to the
 * game's sound format, kept by its name, and handed to the stream with its clip number; a sound
 * whose conversion yields no bytes is refused.
 */
#include "platform/qt/sound_output_plugin.h"

#include "platform/qt/sound_format.h"
#include "platform/qt/sound_output.h"

#include <QByteArray>
#include <QHash>

namespace {

class DeviceWaveOutput : public WaveOutput {
public:
    explicit DeviceWaveOutput(Ended ended) : output_(std::move(ended)) {}

    bool Play(std::uint64_t clip, const QString& sound, const WavePcm& pcm) override
    {
        const QByteArray samples = SamplesFor(sound, pcm);
        // An unconvertible sound is refused here, before the stream ever sees its clip.
        if (samples.isEmpty())
            return false;
        output_.Play(clip, samples, GameSoundFormat());
        return true;
    }

    void Stop(std::uint64_t clip) override { output_.Stop(clip); }

private:
    // The sound's samples in the stream's format, converted at their first
    // use; empty when they cannot be played.
    QByteArray SamplesFor(const QString& sound, const WavePcm& pcm)
    {
        auto found = converted_.constFind(sound);
        if (found == converted_.constEnd())
            found = converted_.insert(sound, ConvertPcm(pcm, GameSoundFormat()));
        return *found;
    }

    SoundOutput output_;
    QHash<QString, QByteArray> converted_;
};

}  // namespace

std::unique_ptr<WaveOutput> SoundOutputPlugin::NewOutput(WaveOutput::Ended ended)
{
    return std::make_unique<DeviceWaveOutput>(std::move(ended));
}
