#pragma once
// The window's connection to the sound server (PulseAudio, or a server that
// speaks its protocol), served in the server library's own thread, so that a
// busy window (a dialog being built, a large repaint) never starves the
// stream (platform/qt/sound_output.cpp) that it carries.
//
// The connection is made at the first sound, and made anew at the next sound
// once it was lost: a server that was restarted is found again however long
// it was away. (Qt Multimedia's own connection tries once, three seconds
// after it was lost, and gives up for good when the server is not back by
// then.) Built into the sound plugin, never into the program itself.

#include <pulse/pulseaudio.h>

#include <functional>

class PulseConnection {
public:
    enum class Change { Ready, Lost };

    // changed is called in the library's thread, under its lock, when the
    // connection is ready or is lost (the server went away).
    explicit PulseConnection(std::function<void(Change)> changed);
    // The connection must have been dropped (under the lock) before.
    ~PulseConnection();

    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // The library's thread runs: without it there is no sound.
    bool Running() const { return loop_ != nullptr; }

    // Everything below, under the lock (LoopLock) or in the library's thread.

    // A connection that is ready or on its way; a lost one is dropped first.
    // False when none could be started.
    bool Connect();
    void Drop();
    // The connection when it is ready, else null.
    pa_context* Ready() const;

    // A timer of the library's thread, due once after the given time
    // (userdata goes to due); none while there is no connection.
    void StartTimer(pa_time_event*& timer, pa_usec_t after, pa_time_event_cb_t due, void* userdata);
    void StopTimer(pa_time_event*& timer);

private:
    friend class LoopLock;
    static void ContextChanged(pa_context* context, void* self);

    std::function<void(Change)> changed_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
};

// The server library's own lock, held while the connection or its stream is
// touched from outside the library's thread.
class LoopLock {
public:
    explicit LoopLock(const PulseConnection& connection) : loop_(connection.loop_) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};
