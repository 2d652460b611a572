/*
 * Plays each opened wave file through the output the sound plugin provides, or, when there is none
 * or it refuses a clip, lets a single-shot timer stand in for the sound's length. Play queues ids
 * until FirstScreenShown, which plays them and schedules PrepareOutput for the next idle turn.
 * PlayNow loads the plugin if it is needed, decodes each path once into decoded_, and hands the
 * samples to the output. Every way a sound ends (the output's heard end, the timer, or Stop) meets
 * in Ended, which disarms the device so that its notice is posted once, through the event loop.
 */
#include "platform/qt/wave_player.h"

#include "platform/qt/plugin_loading.h"

#include <QTimer>

#include <utility>

WavePlayer::WavePlayer(std::function<void()> notice, QObject* parent, QString pluginName)
    : QObject(parent), notice_(std::move(notice)), pluginName_(std::move(pluginName))
{
}

void WavePlayer::PrepareOutput()
{
    // The plugin is tried at most once, even when it fails to load; outputMissing_ keeps the
    // reason.
    if (outputTried_)
        return;
    outputTried_ = true;
    auto* plugin = LoadPlugin<WaveOutputPlugin>(pluginName_, outputMissing_);
    if (!plugin) {
        qWarning("zandrel: the sounds stay silent: %s", qUtf8Printable(outputMissing_));
        return;
    }
    // The output's clip number is the device id widened to 64 bits, so casting it back loses
    // nothing.
    output_ = plugin->NewOutput(
        [this](std::uint64_t clip, bool heard) { OutputEnded(static_cast<std::uint32_t>(clip), heard); });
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
    // Ids count up from 1, leaving 0 for a file that did not open.
    const std::uint32_t id = nextDevice_++;
    Device device;
    device.Path = path;
    device.DurationMs = *duration;
    device.Silence = new QTimer(this);
    device.Silence->setSingleShot(true);
    device.Silence->setTimerType(Qt::PreciseTimer);
    // The timer's timeout ends the sound just as a heard end would.
    QObject::connect(device.Silence, &QTimer::timeout, this, [this, id] { Ended(id); });
    devices_.insert(id, device);
    return id;
}

void WavePlayer::FirstScreenShown()
{
    if (firstScreenShown_)
        return;
    firstScreenShown_ = true;
    // exchange takes the queue and leaves it empty, so the ids play once each, in the order Play
    // asked for them.
    for (const std::uint32_t id : std::exchange(waiting_, {}))
        PlayNow(id);
    QTimer::singleShot(0, this, [this] { PrepareOutput(); });
}

void WavePlayer::Play(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    // Arming marks that this play owes one notice; Ended clears it, so a second end (the timer and
    // the output both) posts nothing more.
    found->NoticeArmed = true;
    if (firstScreenShown_)
        PlayNow(id);
    else if (!waiting_.contains(id))
        waiting_.append(id);
}

void WavePlayer::PlayNow(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    PrepareOutput();
    auto decoded = decoded_.constFind(found->Path);
    // A file that fails to decode is kept as an empty optional, so it is not read again and plays
    // silently each time.
    if (decoded == decoded_.constEnd())
        decoded = decoded_.insert(found->Path, ReadWavePcm(found->Path));
    if (!output_ || !*decoded || !output_->Play(id, found->Path, **decoded)) {
        PlaySilently(id);
        return;
    }
    // A clip the output took is ended by the output, not by a timer left running from an earlier
    // silent play.
    found->Silence->stop();
}

void WavePlayer::PlaySilently(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found != devices_.end() && found->NoticeArmed)
        found->Silence->start(found->DurationMs);
}

void WavePlayer::OutputEnded(std::uint32_t id, bool heard)
{
    // An unheard end (no stream could open) falls back to the timer, so the notice still comes
    // after the sound's length.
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
    // A sound stopped while it waits is never heard.
    waiting_.removeAll(id);
    if (output_)
        output_->Stop(id);
    // A sound cut off sends its notice too.
    Ended(id);
}

void WavePlayer::Close(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    waiting_.removeAll(id);
    if (output_)
        output_->Stop(id);
    // Disconnected first, so the timer, deleted only later in the event loop, can no longer call
    // Ended.
    found->Silence->disconnect(this);
    found->Silence->deleteLater();
    devices_.erase(found);
}

void WavePlayer::PostNotice()
{
    QMetaObject::invokeMethod(this, [this] { notice_(); }, Qt::QueuedConnection);
}
