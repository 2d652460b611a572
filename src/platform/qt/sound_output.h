#pragma once
// The window's one sound stream. It is opened at the first sound and then
// kept running, fed with silence between sounds, so that no sound pays for a
// stream's start or end: a sound starts within one buffer of its request and
// plays to its last sample. One sound at a time; a new one cuts off the one
// playing.
//
// The stream runs in a thread of its own, so that a busy window (a dialog
// being built, a large repaint) never starves it. The output must go before
// the application does. Built into the sound plugin
// (sound_output_plugin.cpp), never into the program itself.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>

class SoundStreamWorker;

class SoundOutput : public QObject {
public:
    // ended(clip, heard) comes through this object's event loop, once for
    // every clip played and not stopped: heard when its last sample has been
    // played (or the device went away under it), not heard when no stream
    // could be opened for it.
    using Ended = std::function<void(std::uint64_t clip, bool heard)>;

    explicit SoundOutput(Ended ended, QObject* parent = nullptr);
    ~SoundOutput() override;

    // Plays the samples (in the given format) on the device, opening or
    // reopening the stream when there is none, it broke, or the device or
    // format changed. A clip still playing is cut off and counts as ended.
    void Play(std::uint64_t clip, const QByteArray& samples, const QAudioFormat& format, const QAudioDevice& device);
    // Silences the clip at once if it is still playing; no end follows.
    void Stop(std::uint64_t clip);

private:
    Ended ended_;
    SoundStreamWorker* worker_ = nullptr;  // lives in the sound thread
};
