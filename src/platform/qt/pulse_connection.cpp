/*
 * Runs a sound-server main loop in its own thread and keeps one context on it. Connect makes the
 * context on demand and Drop tears it down. The static ContextChanged receives the context's state
 * changes and passes only ready and lost to the owner's callback. Timers run on the same loop. The
 * loop starts in the constructor and is freed in the destructor, so Drop has to run first.
 */
#include "platform/qt/pulse_connection.h"

#include <QByteArray>
#include <QCoreApplication>

#include <utility>

PulseConnection::PulseConnection(std::function<void(Change)> changed) : changed_(std::move(changed))
{
    loop_ = pa_threaded_mainloop_new();
    // When the thread cannot start, loop_ stays null, so Running reports false.
    if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
    if (loop_)
        pa_threaded_mainloop_set_name(loop_, "sound output");
}

PulseConnection::~PulseConnection()
{
    if (!loop_)
        return;
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseConnection::Connect()
{
    if (context_) {
        // Good covers the connecting and authorizing steps as well as ready, so a connection still
        // on its way is not started twice.
        if (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            return true;
        Drop();
    }
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), name.constData());
    if (!context_)
        return false;
    pa_context_set_state_callback(context_, &PulseConnection::ContextChanged, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0)
        return true;
    Drop();
    return false;
}

void PulseConnection::Drop()
{
    if (!context_)
        return;
    // The callback is cleared first, so the disconnect's own move to terminated is not reported as
    // Lost.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

pa_context* PulseConnection::Ready() const
{
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY ? context_ : nullptr;
}

void PulseConnection::ContextChanged(pa_context* context, void* self)
{
    auto* connection = static_cast<PulseConnection*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: connection->changed_(Change::Ready); break;
    // The server went away. The connection is made anew at the next sound.
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: connection->changed_(Change::Lost); break;
    default: break;
    }
}

void PulseConnection::StartTimer(pa_time_event*& timer, pa_usec_t after, pa_time_event_cb_t due, void* userdata)
{
    StopTimer(timer);
    if (context_)
        timer = pa_context_rttime_new(context_, pa_rtclock_now() + after, due, userdata);
}

void PulseConnection::StopTimer(pa_time_event*& timer)
{
    if (timer)
        pa_threaded_mainloop_get_api(loop_)->time_free(std::exchange(timer, nullptr));
}
