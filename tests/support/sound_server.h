#pragma once
// A private PulseAudio sound server for the tests that listen to the game: a
// daemon of its own (own socket, runtime and state folders, no autospawn, no
// cookie) with a null sink, whose monitor is recorded with parec. It runs as
// any user, root included, and leaves the machine's own server alone.

#include "support/child_process.h"
#include "support/script_runner.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using SteadyTime = std::chrono::steady_clock::time_point;

class SoundServer {
public:
    static constexpr const char* kSink = "zandrel_test";

    SoundServer();
    ~SoundServer();

    // Starts the daemon and waits until it answers; an empty answer on
    // success, else why it could not start (the tests then skip).
    std::string Start();
    // Ends the daemon, as when the user's server is restarted; Start starts
    // it again on the same socket.
    void Stop();

    // What a client needs to reach this server and no other.
    std::map<std::string, std::string> ClientEnvironment() const;
    // Sets the client environment in the test process itself.
    void UseInThisProcess() const;

    // Plays a wave file with paplay through the server and waits for its
    // end. paplay's own stream loses a few milliseconds as it starts, so the
    // file is played from a copy with a quarter of a second of silence
    // before and after its samples, which are heard unchanged.
    bool PlayWithPaplay(const std::string& file);

    // The playback streams that clients hold open on the server.
    int PlaybackStreams() const;

private:
    TempDir dir_;
    std::unique_ptr<ChildProcess> daemon_;
};

// The sink's monitor as 16-bit mono samples at kRate, recorded from the
// moment it starts, with the time at which each sample was played.
class MonitorRecording {
public:
    static constexpr int kRate = 44100;

    explicit MonitorRecording(const SoundServer& server);
    ~MonitorRecording();
    bool Started() const { return started_; }

    std::size_t Size() const;
    std::vector<std::int16_t> Samples(std::size_t from, std::size_t to) const;
    // Sample n was played at First() + n / kRate. The first sample's time is
    // estimated from the arrival of the recorded blocks: each block arrives
    // after its last sample was played, so the earliest such bound is the
    // closest.
    SteadyTime TimeOf(std::size_t sample) const;
    std::size_t SampleAt(SteadyTime time) const;

private:
    void Read(int fd);

    std::unique_ptr<ChildProcess> parec_;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::optional<SteadyTime> first_;
    bool started_ = false;
};

// A sound found in a recording: from its first to its last sample above the
// noise floor.
struct HeardSound {
    std::size_t Onset = 0;
    std::size_t End = 0;  // one past the last loud sample
};

// Waits for a sound that starts at or after sample `from` and is followed by
// `quietMs` of silence; empty when none came within the timeout.
std::optional<HeardSound> WaitForSound(const MonitorRecording& recording, std::size_t from,
                                       std::chrono::milliseconds timeout, int quietMs = 400);

// The sound heard between samples `from` and `to`, when there is one.
std::optional<HeardSound> SoundBetween(const MonitorRecording& recording, std::size_t from, std::size_t to);

// The sum of the squared samples, of all or of the first `count`.
double Energy(const std::vector<std::int16_t>& samples, std::size_t count = SIZE_MAX);

// How alike two sounds are, from 0 to 1: the best normalised correlation of
// their loudness over time, one shifted against the other by up to 0.2 s.
double Likeness(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b);
