#include "platform/qt/sound_output.h"

#include "platform/qt/sound_format.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIODevice>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The latency asked of the sound server: what it holds ahead of the
// speaker, and so how late a sound starts after its request. A shorter one
// runs dry when the machine is busy, and a dry stream loses the start of the
// next samples written.
constexpr qint64 kLatencyUs = 40'000;

// How often the stream is topped up to what the server asks for. Qt 6.4's
// own pulling writes whole 20 ms periods only: with a short buffer it leaves
// the server short of its prebuffer, or runs it dry.
constexpr int kTopUpMs = 5;

// An end that the stream's clock has not reached this long after it was due
// means a stream that no longer plays (a server that hangs): it is given up
// and opened anew at the next sound.
constexpr qint64 kStalledMs = 2000;

// A stream that has played nothing but silence this long is closed: open, it
// keeps the sound server's device awake (and shows the game playing in the
// desktop's mixer), and this thread topping it up every few milliseconds.
// The next sound opens a new one; a short pause between the sounds of one
// action keeps the stream.
constexpr int kSleepAfterMs = 1000;

qint64 MicrosecondsOf(qint64 bytes, const QAudioFormat& format)
{
    const qint64 frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return 0;
    return bytes / frameBytes * 1'000'000 / format.sampleRate();
}

// What the stream plays: the clip, then silence, for ever. It counts every
// byte handed out, so that a clip's end has its place on the stream's clock.
class ClipFeed {
public:
    struct End {
        std::uint64_t Clip;
        qint64 Byte;  // the stream position just after the clip's last byte
    };

    // A new stream, with nothing playing: the count starts again, and
    // silence is of its format.
    void Restart(const QAudioFormat& format)
    {
        silence_ = SilentFrame(format);
        handedOut_ = 0;
        Take();
    }

    // Returns the clip it cuts off, if any.
    std::optional<std::uint64_t> Start(std::uint64_t clip, const QByteArray& samples)
    {
        auto cut = Take();
        clip_ = clip;
        samples_ = samples;
        position_ = 0;
        playing_ = true;
        return cut;
    }

    // The clip playing, which stops at once.
    std::optional<std::uint64_t> Take()
    {
        if (!playing_)
            return std::nullopt;
        playing_ = false;
        samples_.clear();
        return clip_;
    }

    bool Playing() const { return playing_; }
    bool Playing(std::uint64_t clip) const { return playing_ && clip_ == clip; }
    qint64 FrameBytes() const { return silence_.size(); }

    // Whole frames only; the clip's end when its last byte went out.
    std::optional<End> Fill(char* data, qint64 size)
    {
        const qint64 frameBytes = silence_.size();
        std::optional<End> end;
        qint64 filled = 0;
        if (playing_) {
            filled = std::min(size, static_cast<qint64>(samples_.size()) - position_);
            std::memcpy(data, samples_.constData() + position_, static_cast<std::size_t>(filled));
            position_ += filled;
            if (position_ == samples_.size())
                end = End{*Take(), handedOut_ + filled};
        }
        for (qint64 at = filled; at + frameBytes <= size; at += frameBytes)
            std::memcpy(data + at, silence_.constData(), static_cast<std::size_t>(frameBytes));
        handedOut_ += size;
        return end;
    }

private:
    QByteArray silence_;
    qint64 handedOut_ = 0;
    std::uint64_t clip_ = 0;
    QByteArray samples_;
    qint64 position_ = 0;
    bool playing_ = false;
};

}  // namespace

// Lives in the sound thread: the sink, what it plays and the clips' ends.
class SoundStreamWorker : public QObject {
public:
    // report is called in this thread; it hands the news on.
    explicit SoundStreamWorker(SoundOutput::Ended report)
        : report_(std::move(report)), topUp_(new QTimer(this)), endCheck_(new QTimer(this)), sleep_(new QTimer(this))
    {
        topUp_->setTimerType(Qt::PreciseTimer);
        QObject::connect(topUp_, &QTimer::timeout, this, [this] { TopUp(); });
        endCheck_->setSingleShot(true);
        endCheck_->setTimerType(Qt::PreciseTimer);
        QObject::connect(endCheck_, &QTimer::timeout, this, [this] { CheckEnds(); });
        sleep_->setSingleShot(true);
        sleep_->setInterval(kSleepAfterMs);
        QObject::connect(sleep_, &QTimer::timeout, this, [this] { Sleep(); });
        clock_.start();
    }

    void Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format, const QAudioDevice& device)
    {
        if (shutDown_)
            return;
        // Played again, a clip starts over; its first playing has no end.
        Forget(clip);
        if (feed_.Playing(clip))
            feed_.Take();
        sleep_->stop();
        if (!EnsureStream(format, device)) {
            report_(clip, false);
            return;
        }
        if (const auto cut = feed_.Start(clip, samples))
            report_(*cut, true);
        // Into the stream now, where there is room, not at the next top-up.
        TopUp();
    }

    void Stop(std::uint64_t clip)
    {
        if (feed_.Playing(clip))
            feed_.Take();
        Forget(clip);
        SleepWhenQuiet();
    }

    // Before the output goes: the sink closed, and this object handed back
    // to the thread that will delete it (none when the sound thread has
    // already ended).
    void Shutdown(QThread* home)
    {
        shutDown_ = true;
        topUp_->stop();
        endCheck_->stop();
        sleep_->stop();
        stream_ = nullptr;
        if (QAudioSink* sink = std::exchange(sink_, nullptr)) {
            sink->disconnect(this);
            sink->stop();
            // Qt 6.4 runs this thread's events inside the sink's destructor.
            delete sink;
        }
        if (home)
            moveToThread(home);
    }

private:
    struct PendingEnd {
        std::uint64_t Clip;
        qint64 EndUs;  // on the stream's clock
        qint64 DueMs;  // on this object's clock, when the stream keeps time
    };

    bool EnsureStream(const QAudioFormat& format, const QAudioDevice& device)
    {
        if (sink_ && sink_->state() != QAudio::StoppedState && format == format_ && device.id() == deviceId_)
            return true;
        // What the old stream held goes with it.
        GiveUpStream();
        if (device.isNull() || !format.isValid())
            return false;
        sink_ = new QAudioSink(device, format, this);
        sink_->setBufferSize(format.bytesForDuration(kLatencyUs));
        // Queued: the sink reports from inside its own calls, where it must
        // not be closed.
        QObject::connect(
            sink_, &QAudioSink::stateChanged, this, [this] { CheckBroken(); }, Qt::QueuedConnection);
        format_ = format;
        deviceId_ = device.id();
        feed_.Restart(format);
        stream_ = sink_->start();
        if (!stream_ || sink_->state() == QAudio::StoppedState) {
            CloseStream();
            return false;
        }
        TopUp();
        topUp_->start(kTopUpMs);
        return true;
    }

    // Fills the stream up to what the server asks for.
    void TopUp()
    {
        if (!sink_ || !stream_)
            return;
        const qint64 frameBytes = feed_.FrameBytes();
        const qint64 room = frameBytes > 0 ? sink_->bytesFree() / frameBytes * frameBytes : 0;
        if (room <= 0)
            return;
        buffer_.resize(room);
        const auto end = feed_.Fill(buffer_.data(), room);
        stream_->write(buffer_.constData(), room);
        if (end)
            Pending(end->Clip, end->Byte);
    }

    // Stopped before it goes: work that Qt 6.4's sink still has queued must
    // find a stopped sink rather than a closed stream.
    void CloseStream()
    {
        topUp_->stop();
        sleep_->stop();
        stream_ = nullptr;
        if (!sink_)
            return;
        sink_->disconnect(this);
        sink_->stop();
        sink_->deleteLater();
        sink_ = nullptr;
    }

    // Only a stream that broke stops of itself (the server went away, the
    // device was unplugged), whatever error it reports by the time this
    // runs: what it held counts as ended; the next sound opens a new one.
    void CheckBroken()
    {
        if (sink_ && sink_->state() == QAudio::StoppedState)
            GiveUpStream();
    }

    // Closes the stream; the clip playing and those still on their way to
    // the speaker count as ended.
    void GiveUpStream()
    {
        CloseStream();
        endCheck_->stop();
        std::vector<std::uint64_t> ended;
        if (const auto cut = feed_.Take())
            ended.push_back(*cut);
        for (const auto& end : pending_)
            ended.push_back(end.Clip);
        pending_.clear();
        for (const auto clip : ended)
            report_(clip, true);
    }

    void Forget(std::uint64_t clip)
    {
        std::erase_if(pending_, [clip](const PendingEnd& end) { return end.Clip == clip; });
    }

    void Pending(std::uint64_t clip, qint64 endByte)
    {
        if (!sink_)
            return;
        const qint64 endUs = MicrosecondsOf(endByte, format_);
        const qint64 aheadMs = std::max<qint64>(0, (endUs - sink_->processedUSecs()) / 1000);
        pending_.push_back({clip, endUs, clock_.elapsed() + aheadMs});
        // Checked from the event loop, where the stream may be given up.
        endCheck_->start(0);
    }

    // Reports the clips whose last sample the stream has played, and looks
    // again when the next one is due.
    void CheckEnds()
    {
        if (!sink_ || pending_.empty())
            return;
        const qint64 played = sink_->processedUSecs();
        std::vector<std::uint64_t> heard;
        qint64 nextUs = std::numeric_limits<qint64>::max();
        bool stalled = false;
        for (auto end = pending_.begin(); end != pending_.end();) {
            if (played >= end->EndUs) {
                heard.push_back(end->Clip);
                end = pending_.erase(end);
                continue;
            }
            nextUs = std::min(nextUs, end->EndUs - played);
            stalled = stalled || clock_.elapsed() > end->DueMs + kStalledMs;
            ++end;
        }
        for (const auto clip : heard)
            report_(clip, true);
        if (stalled)
            GiveUpStream();
        else if (!pending_.empty())
            endCheck_->start(static_cast<int>(std::clamp<qint64>((nextUs + 999) / 1000, 1, 1000)));
        else
            SleepWhenQuiet();
    }

    // Counts the silence from now on, once nothing plays or is on its way
    // to the speaker.
    void SleepWhenQuiet()
    {
        if (sink_ && !feed_.Playing() && pending_.empty())
            sleep_->start();
    }

    void Sleep()
    {
        if (!feed_.Playing() && pending_.empty())
            CloseStream();
    }

    SoundOutput::Ended report_;
    ClipFeed feed_;
    QTimer* topUp_;
    QTimer* endCheck_;
    QTimer* sleep_;
    QIODevice* stream_ = nullptr;  // the sink's, while it is open
    QByteArray buffer_;
    QAudioSink* sink_ = nullptr;
    QAudioFormat format_;
    QByteArray deviceId_;
    std::vector<PendingEnd> pending_;
    QElapsedTimer clock_;
    bool shutDown_ = false;
};

namespace {

QThread* soundThread = nullptr;

void EndSoundThread()
{
    soundThread->quit();
    soundThread->wait();
    delete soundThread;
    soundThread = nullptr;
}

// The one thread of every sound stream of the program. Qt 6.4 ties its
// connection to the sound server to the thread that opens the first stream,
// and tells a stream of a lost server only in that thread: so all streams
// share one thread, which lasts as long as the application.
QThread* SoundThread()
{
    if (!soundThread) {
        soundThread = new QThread;
        soundThread->setObjectName(QStringLiteral("sound output"));
        soundThread->start();
        qAddPostRoutine(EndSoundThread);
    }
    return soundThread;
}

}  // namespace

SoundOutput::SoundOutput(Ended ended, QObject* parent) : QObject(parent), ended_(std::move(ended))
{
    worker_ = new SoundStreamWorker([this](std::uint64_t clip, bool heard) {
        QMetaObject::invokeMethod(
            this, [this, clip, heard] { ended_(clip, heard); }, Qt::QueuedConnection);
    });
    worker_->moveToThread(SoundThread());
}

SoundOutput::~SoundOutput()
{
    QThread* home = thread();
    if (worker_->thread()->isRunning())
        QMetaObject::invokeMethod(
            worker_, [w = worker_, home] { w->Shutdown(home); }, Qt::BlockingQueuedConnection);
    else
        worker_->Shutdown(nullptr);
    delete worker_;
}

void SoundOutput::Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format,
                       const QAudioDevice& device)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, clip, samples, format, device] { w->Play(clip, samples, format, device); },
        Qt::QueuedConnection);
}

void SoundOutput::Stop(std::uint64_t clip)
{
    QMetaObject::invokeMethod(
        worker_, [w = worker_, clip] { w->Stop(clip); }, Qt::QueuedConnection);
}
