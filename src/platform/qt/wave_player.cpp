#include "platform/qt/wave_player.h"

#include "platform/qt/sound_format.h"

#include <QMediaDevices>
#include <QTimer>

WavePlayer::WavePlayer(std::function<void()> notice, QObject* parent)
    : QObject(parent), notice_(std::move(notice)),
      output_([this](std::uint64_t clip, bool heard) { OutputEnded(static_cast<std::uint32_t>(clip), heard); })
{
}

std::uint32_t WavePlayer::Open(const QString& path)
{
    if (path.isEmpty())
        return 0;
    // The same test as the script mode's: a file with a wave header opens,
    // whether or not its samples can be played.
    const auto duration = WaveDurationMs(path);
    if (!duration)
        return 0;
    const std::uint32_t id = nextDevice_++;
    Device device;
    device.Path = path;
    device.DurationMs = *duration;
    device.Silence = new QTimer(this);
    device.Silence->setSingleShot(true);
    device.Silence->setTimerType(Qt::PreciseTimer);
    QObject::connect(device.Silence, &QTimer::timeout, this, [this, id] { Ended(id); });
    devices_.insert(id, device);
    return id;
}

QByteArray WavePlayer::SamplesFor(const QString& path, const QAudioFormat& format)
{
    if (format != convertedFormat_) {
        converted_.clear();
        convertedFormat_ = format;
    }
    if (const auto found = converted_.constFind(path); found != converted_.constEnd())
        return *found;
    auto decoded = decoded_.constFind(path);
    if (decoded == decoded_.constEnd())
        decoded = decoded_.insert(path, ReadWavePcm(path));
    const QByteArray samples = *decoded ? ConvertPcm(**decoded, format) : QByteArray();
    converted_.insert(path, samples);
    return samples;
}

void WavePlayer::Play(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    found->NoticeArmed = true;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        PlaySilently(id);
        return;
    }
    const QAudioFormat format = StreamFormatFor(output);
    const QByteArray samples = SamplesFor(found->Path, format);
    if (samples.isEmpty()) {
        PlaySilently(id);
        return;
    }
    found->Silence->stop();
    output_.Play(id, samples, format, output);
}

void WavePlayer::PlaySilently(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found != devices_.end() && found->NoticeArmed)
        found->Silence->start(found->DurationMs);
}

void WavePlayer::OutputEnded(std::uint32_t id, bool heard)
{
    if (heard)
        Ended(id);
    else
        PlaySilently(id);
}

void WavePlayer::Ended(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end() || !found->NoticeArmed)
        return;
    found->NoticeArmed = false;
    found->Silence->stop();
    PostNotice();
}

void WavePlayer::Stop(std::uint32_t id)
{
    if (!devices_.contains(id))
        return;
    output_.Stop(id);
    // A sound cut off sends its notice too.
    Ended(id);
}

void WavePlayer::Close(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    output_.Stop(id);
    found->Silence->disconnect(this);
    found->Silence->deleteLater();
    devices_.erase(found);
}

void WavePlayer::PostNotice()
{
    QMetaObject::invokeMethod(this, [this] { notice_(); }, Qt::QueuedConnection);
}
