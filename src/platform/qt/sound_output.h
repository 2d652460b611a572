#pragma once
// The window's one sound stream on the sound server (PulseAudio, or a server
// that speaks its protocol), on the server's default device, over the
// connection of platform/qt/pulse_connection.h. It is opened at a sound and
// kept open between the sounds of one action, so that they pay for no
// stream's start. Each sound is followed by a short tail of silence, after
// which the stream runs dry and the server holds it: the next sound starts
// after the same short lead-in of silence as on a new stream, not behind a
// buffer of silence, and plays to its last sample. After a second of silence
// the stream is closed, so that the server can let its device sleep and
// nothing of the game wakes; the next sound opens a new one. One sound at a
// time; a new one cuts off the one playing. Built into the sound plugin
// (sound_output_plugin.cpp), never into the program itself.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

class SoundStream;

class SoundOutput : public QObject {
public:
    // ended(clip, heard) comes through this object's event loop, once for
    // every clip played and not stopped: heard when its last sample has been
    // played (or the server went away under it), not heard when no stream
    // could be opened for it.
    using Ended = std::function<void(std::uint64_t clip, bool heard)>;

    explicit SoundOutput(Ended ended, QObject* parent = nullptr);
    ~SoundOutput() override;

    // Plays the samples (in the given format), opening a stream when there is
    // none or it has another format. A clip still playing is cut off and
    // counts as ended.
    void Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format);
    // Silences the clip at once if it is still playing; no end follows.
    void Stop(std::uint64_t clip);

private:
    Ended ended_;
    std::unique_ptr<SoundStream> stream_;
};
