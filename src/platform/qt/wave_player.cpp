#include "platform/qt/wave_player.h"

#include "platform/wave_file.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {

// Time the output may need beyond the file's length before the sound counts
// as ended (loading, the device's buffer).
constexpr int kEndAllowanceMs = 1000;

}  // namespace

WavePlayer::WavePlayer(std::function<void()> notice, QObject* parent)
    : QObject(parent), notice_(std::move(notice)), haveOutput_(!QMediaDevices::audioOutputs().isEmpty())
{
}

WavePlayer::~WavePlayer()
{
    for (auto& device : devices_) {
        delete device.Effect;
        delete device.LatestEnd;
    }
}

std::uint32_t WavePlayer::Open(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const auto duration = WaveDurationMs(path);
    if (!duration)
        return 0;
    const std::uint32_t id = nextDevice_++;
    Device device;
    device.DurationMs = *duration;
    // Without an audio output the game stays silent, and each sound still
    // ends after its length.
    if (haveOutput_) {
        device.Effect = new QSoundEffect();
        device.Effect->setSource(QUrl::fromLocalFile(path));
    }
    device.LatestEnd = new QTimer();
    device.LatestEnd->setSingleShot(true);
    QObject::connect(device.LatestEnd, &QTimer::timeout, this, [this, id] { Ended(id); });
    devices_.insert(id, device);
    return id;
}

void WavePlayer::Play(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    Device& device = *found;
    device.NoticeArmed = true;
    device.LatestEnd->start(device.DurationMs + (device.Effect ? kEndAllowanceMs : 0));
    if (!device.Effect)
        return;
    QSoundEffect* effect = device.Effect;
    QObject::connect(effect, &QSoundEffect::playingChanged, this, [this, id, effect] {
        const auto d = devices_.find(id);
        if (d == devices_.end())
            return;
        if (effect->isPlaying())
            d->Started = true;
        else if (d->Started)
            Ended(id);
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, this, [this, id, effect] {
        if (effect->status() == QSoundEffect::Error)
            Ended(id);
    });
    effect->play();
}

void WavePlayer::Ended(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end() || !found->NoticeArmed)
        return;
    found->NoticeArmed = false;
    found->LatestEnd->stop();
    PostNotice();
}

void WavePlayer::Stop(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    if (found->Effect)
        found->Effect->stop();
    // A sound cut off sends its notice too.
    Ended(id);
}

void WavePlayer::Close(std::uint32_t id)
{
    const auto found = devices_.find(id);
    if (found == devices_.end())
        return;
    Device device = *found;
    devices_.erase(found);
    if (device.Effect) {
        device.Effect->disconnect(this);
        device.Effect->stop();
        device.Effect->deleteLater();
    }
    device.LatestEnd->disconnect(this);
    device.LatestEnd->deleteLater();
}

void WavePlayer::PostNotice()
{
    QMetaObject::invokeMethod(this, [this] { notice_(); }, Qt::QueuedConnection);
}
