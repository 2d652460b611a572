#pragma once
// What the window's sound stream plays (platform/qt/sound_output.cpp): the
// clip, then a short tail of silence, then nothing, so that the stream runs
// dry and the server holds it until the next clip rather than playing
// silence ahead of it. It counts every byte handed out, so that a clip's end
// has its place on the stream's clock.

#include "platform/qt/sound_format.h"

#include <QAudioFormat>
#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

class ClipFeed {
public:
    struct End {
        std::uint64_t Clip;
        qint64 Byte;  // the stream position just after the clip's last byte
    };

    // A new stream, with nothing playing: the count starts again, silence
    // is of its format, the first clip comes after leadIn bytes of it, and
    // each clip is followed by tail bytes of it.
    void Restart(const QAudioFormat& format, qint64 leadIn, qint64 tail)
    {
        silence_ = SilentFrame(format);
        handedOut_ = 0;
        leadIn_ = WholeFrames(leadIn);
        tail_ = WholeFrames(tail);
        tailLeft_ = 0;
        Take();
    }

    // The next clip comes after bytes of silence: the stream ran dry.
    void LeadIn(qint64 bytes) { leadIn_ = WholeFrames(bytes); }

    // How much of a request of size bytes to hand out: all of it while a
    // clip plays or silence leads in to one, then what is left of the tail,
    // then nothing.
    qint64 Due(qint64 size) const { return playing_ || leadIn_ > 0 ? size : std::min(size, tailLeft_); }

    // Returns the clip it cuts off, if any.
    std::optional<std::uint64_t> Start(std::uint64_t clip, const QByteArray& samples)
    {
        auto cut = Take();
        clip_ = clip;
        samples_ = samples;
        position_ = 0;
        playing_ = true;
        tailLeft_ = tail_;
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

    // The last clip and its tail are handed out: the stream runs dry.
    bool Resting() const { return !playing_ && leadIn_ == 0 && tailLeft_ == 0; }
    bool Playing() const { return playing_; }
    bool Playing(std::uint64_t clip) const { return playing_ && clip_ == clip; }
    qint64 FrameBytes() const { return silence_.size(); }

    // Whole frames only; the clip's end when its last byte went out.
    std::optional<End> Fill(char* data, qint64 size)
    {
        const qint64 frameBytes = silence_.size();
        for (qint64 at = 0; at + frameBytes <= size; at += frameBytes)
            std::memcpy(data + at, silence_.constData(), static_cast<std::size_t>(frameBytes));
        const qint64 lead = std::min(size, leadIn_);
        leadIn_ -= lead;
        std::optional<End> end;
        if (playing_) {
            const qint64 filled = std::min(size - lead, static_cast<qint64>(samples_.size()) - position_);
            std::memcpy(data + lead, samples_.constData() + position_, static_cast<std::size_t>(filled));
            position_ += filled;
            if (position_ == samples_.size())
                end = End{*Take(), handedOut_ + lead + filled};
        } else {
            tailLeft_ = std::max<qint64>(0, tailLeft_ - (size - lead));
        }
        handedOut_ += size;
        return end;
    }

private:
    qint64 WholeFrames(qint64 bytes) const { return silence_.isEmpty() ? 0 : bytes / silence_.size() * silence_.size(); }

    QByteArray silence_;
    qint64 handedOut_ = 0;
    qint64 leadIn_ = 0;
    qint64 tail_ = 0;
    qint64 tailLeft_ = 0;  // the silence still to follow the last clip
    std::uint64_t clip_ = 0;
    QByteArray samples_;
    qint64 position_ = 0;
    bool playing_ = false;
};
