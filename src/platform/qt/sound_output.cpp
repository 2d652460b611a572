#include "platform/qt/sound_output.h"

#include "platform/qt/clip_feed.h"
#include "platform/qt/pulse_connection.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The latency asked of the sound server: what it holds ahead of the
// speaker, and so how late a sound starts after its request. A shorter one
// runs dry when the machine is busy.
constexpr pa_usec_t kLatencyUs = 40'000;

// The silence a stream starts with, before its first sound, when it is new
// or has run dry. The server starts the stream at once, taking back what the
// device was about to play; what it had already handed on (to a recording of
// the device, say) keeps the silence there, and a sound written at the very
// start would lose its first milliseconds (half of a click's energy,
// measured; 5 ms of silence was enough, this leaves room for a busy machine).
constexpr pa_usec_t kLeadInUs = 20'000;

// The silence after each sound, before the stream runs dry and the server
// holds it until the next sound. A stream kept fed with silence would hold
// its whole latency of it ahead of the next sound, which would start that
// much later.
constexpr pa_usec_t kTailUs = 20'000;

// An end that the stream's clock has not reached this long after it was due
// means a stream that no longer plays (a server that hangs): it is given up
// and opened anew at the next sound.
constexpr pa_usec_t kStalledUs = 2'000'000;

// A stream that has played nothing but silence this long is closed: open, it
// keeps the sound server's device awake (and shows the game playing in the
// desktop's mixer), and the server asking for more silence wakes the game
// every few milliseconds. A short pause between the sounds of one action
// keeps it.
constexpr pa_usec_t kSleepAfterUs = 1'000'000;

// How often, at most and at least, the clips' ends are looked for.
constexpr pa_usec_t kEndCheckMinUs = 1'000;
constexpr pa_usec_t kEndCheckMaxUs = 1'000'000;

std::optional<pa_sample_spec> SampleFormatOf(const QAudioFormat& format)
{
    pa_sample_spec sample{};
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8: sample.format = PA_SAMPLE_U8; break;
    case QAudioFormat::Int16: sample.format = PA_SAMPLE_S16NE; break;
    case QAudioFormat::Int32: sample.format = PA_SAMPLE_S32NE; break;
    case QAudioFormat::Float: sample.format = PA_SAMPLE_FLOAT32NE; break;
    default: return std::nullopt;
    }
    sample.rate = static_cast<std::uint32_t>(format.sampleRate());
    sample.channels = static_cast<std::uint8_t>(format.channelCount());
    if (!pa_sample_spec_valid(&sample))
        return std::nullopt;
    return sample;
}

}  // namespace

// The stream, what it plays and the clips' ends. Every member below the
// public ones runs in the server library's thread, or under its lock.
class SoundStream {
public:
    // report is called under the lock; it hands the news on.
    explicit SoundStream(SoundOutput::Ended report)
        : connection_([this](PulseConnection::Change change) { ConnectionChanged(change); }),
          report_(std::move(report))
    {
    }

    ~SoundStream()
    {
        if (!connection_.Running())
            return;
        LoopLock lock(connection_);
        CloseStream();
        connection_.Drop();
    }

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    void Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format)
    {
        const auto sample = SampleFormatOf(format);
        if (!connection_.Running() || !sample) {
            report_(clip, false);
            return;
        }
        LoopLock lock(connection_);
        // Played again, a clip starts over; its first playing has no end.
        Forget(clip);
        if (feed_.Playing(clip))
            feed_.Take();
        if (stream_ && !pa_sample_spec_equal(&*sample, &sampleFormat_))
            GiveUpStream();
        if (const auto cut = feed_.Take())
            report_(*cut, true);
        if (!stream_) {
            sampleFormat_ = *sample;
            feed_.Restart(format, Bytes(kLeadInUs), Bytes(kTailUs));
        } else if (feed_.Resting()) {
            feed_.LeadIn(Bytes(kLeadInUs));
        }
        feed_.Start(clip, samples);
        connection_.StopTimer(sleep_);
        if (!connection_.Connect()) {
            EndUnheard();
            return;
        }
        if (!stream_)
            OpenStream();
        else if (streamReady_)
            // Into the stream now, where there is room, not at the server's
            // next request.
            Feed(pa_stream_writable_size(stream_));
    }

    void Stop(std::uint64_t clip)
    {
        if (!connection_.Running())
            return;
        LoopLock lock(connection_);
        if (feed_.Playing(clip))
            feed_.Take();
        Forget(clip);
        SleepWhenQuiet();
    }

private:
    struct PendingEnd {
        std::uint64_t Clip;
        pa_usec_t EndUs;  // on the stream's clock
        pa_usec_t DueUs;  // on the monotonic clock, when the stream keeps time
    };

    void ConnectionChanged(PulseConnection::Change change)
    {
        if (change == PulseConnection::Change::Ready) {
            if (!stream_ && feed_.Playing())
                OpenStream();
            return;
        }
        // The server went away: the stream goes with it.
        GiveUpStream();
        EndUnheard();
    }

    void OpenStream()
    {
        pa_context* context = connection_.Ready();
        if (!context)
            return;
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        stream_ = pa_stream_new_with_proplist(context, "sounds", &sampleFormat_, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream_) {
            EndUnheard();
            return;
        }
        pa_stream_set_state_callback(stream_, &SoundStream::StreamChanged, this);
        pa_stream_set_write_callback(stream_, &SoundStream::WriteAsked, this);
        pa_buffer_attr buffer;
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kLatencyUs, &sampleFormat_));
        buffer.prebuf = static_cast<std::uint32_t>(-1);
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                          PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
            GiveUpStream();
    }

    static void StreamChanged(pa_stream* s, void* self)
    {
        auto* stream = static_cast<SoundStream*>(self);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY: stream->streamReady_ = true; break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: stream->GiveUpStream(); break;
        default: break;
        }
    }

    static void WriteAsked(pa_stream*, std::size_t bytes, void* self) { static_cast<SoundStream*>(self)->Feed(bytes); }

    qint64 Bytes(pa_usec_t duration) const
    {
        return static_cast<qint64>(pa_usec_to_bytes(duration, &sampleFormat_));
    }

    // Fills what the server asks for: the clip, then a tail of silence; then
    // nothing, so that the stream runs dry.
    void Feed(std::size_t asked)
    {
        const auto frameBytes = static_cast<std::size_t>(feed_.FrameBytes());
        if (!stream_ || frameBytes == 0 || asked == static_cast<std::size_t>(-1))
            return;
        const auto bytes = static_cast<std::size_t>(feed_.Due(static_cast<qint64>(asked)));
        if (bytes < frameBytes)
            return;
        void* data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data)
            return;
        size = std::min(size, bytes) / frameBytes * frameBytes;
        if (size == 0) {
            pa_stream_cancel_write(stream_);
            return;
        }
        const auto end = feed_.Fill(static_cast<char*>(data), static_cast<qint64>(size));
        pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE);
        if (end)
            Pending(end->Clip, end->Byte);
    }

    // What the stream has played, on its own clock.
    pa_usec_t Played() const
    {
        pa_usec_t played = 0;
        if (!stream_ || pa_stream_get_time(stream_, &played) < 0)
            return 0;
        return played;
    }

    void Pending(std::uint64_t clip, qint64 endByte)
    {
        const pa_usec_t endUs = pa_bytes_to_usec(static_cast<std::uint64_t>(endByte), &sampleFormat_);
        const pa_usec_t played = Played();
        const pa_usec_t ahead = endUs > played ? endUs - played : 0;
        pending_.push_back({clip, endUs, pa_rtclock_now() + ahead});
        connection_.StartTimer(endCheck_, ahead, &SoundStream::EndCheckDue, this);
    }

    static void EndCheckDue(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        static_cast<SoundStream*>(self)->CheckEnds();
    }

    // Reports the clips whose last sample the stream has played, and looks
    // again when the next one is due.
    void CheckEnds()
    {
        if (!stream_ || pending_.empty())
            return;
        const pa_usec_t played = Played();
        const pa_usec_t now = pa_rtclock_now();
        std::vector<std::uint64_t> heard;
        pa_usec_t next = kEndCheckMaxUs;
        bool stalled = false;
        for (auto end = pending_.begin(); end != pending_.end();) {
            if (played >= end->EndUs) {
                heard.push_back(end->Clip);
                end = pending_.erase(end);
                continue;
            }
            next = std::min(next, end->EndUs - played);
            stalled = stalled || now > end->DueUs + kStalledUs;
            ++end;
        }
        for (const auto clip : heard)
            report_(clip, true);
        if (stalled)
            GiveUpStream();
        else if (!pending_.empty())
            connection_.StartTimer(endCheck_, std::max(next, kEndCheckMinUs), &SoundStream::EndCheckDue, this);
        else
            SleepWhenQuiet();
    }

    void Forget(std::uint64_t clip)
    {
        std::erase_if(pending_, [clip](const PendingEnd& end) { return end.Clip == clip; });
    }

    // Counts the silence from now on, once nothing plays or is on its way
    // to the speaker.
    void SleepWhenQuiet()
    {
        if (stream_ && !feed_.Playing() && pending_.empty())
            connection_.StartTimer(sleep_, kSleepAfterUs, &SoundStream::SleepDue, this);
    }

    static void SleepDue(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
    {
        auto* stream = static_cast<SoundStream*>(self);
        if (!stream->feed_.Playing() && stream->pending_.empty())
            stream->CloseStream();
    }

    // The clip waiting for a stream that could not be opened ends unheard.
    void EndUnheard()
    {
        if (const auto clip = feed_.Take())
            report_(*clip, false);
    }

    // Closes the stream; the clip playing and those still on their way to
    // the speaker count as ended (unheard when the stream never played).
    void GiveUpStream()
    {
        const bool played = streamReady_;
        CloseStream();
        std::vector<std::uint64_t> ended;
        if (const auto cut = feed_.Take())
            ended.push_back(*cut);
        for (const auto& end : pending_)
            ended.push_back(end.Clip);
        pending_.clear();
        for (const auto clip : ended)
            report_(clip, played);
    }

    void CloseStream()
    {
        connection_.StopTimer(endCheck_);
        connection_.StopTimer(sleep_);
        streamReady_ = false;
        if (pa_stream* stream = std::exchange(stream_, nullptr)) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_set_write_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
    }

    // First, so that it goes last: its thread stops before the rest goes.
    PulseConnection connection_;
    SoundOutput::Ended report_;
    pa_stream* stream_ = nullptr;
    bool streamReady_ = false;
    pa_sample_spec sampleFormat_{};
    ClipFeed feed_;
    std::vector<PendingEnd> pending_;
    pa_time_event* endCheck_ = nullptr;
    pa_time_event* sleep_ = nullptr;
};

SoundOutput::SoundOutput(Ended ended, QObject* parent) : QObject(parent), ended_(std::move(ended))
{
    // The news comes from the server library's thread, and is handed on in
    // this object's. The stream goes first, so that none comes once this
    // object has gone.
    stream_ = std::make_unique<SoundStream>([this](std::uint64_t clip, bool heard) {
        QMetaObject::invokeMethod(
            this, [this, clip, heard] { ended_(clip, heard); }, Qt::QueuedConnection);
    });
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format)
{
    stream_->Play(clip, samples, format);
}

void SoundOutput::Stop(std::uint64_t clip) { stream_->Stop(clip); }
