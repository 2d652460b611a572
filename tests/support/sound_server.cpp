/*
 * Starts a private PulseAudio daemon inside a temporary folder with one null sink, tells clients
 * how to reach it through environment variables, and records the sink's monitor with parec on a
 * reader thread. A SoundServer must have started before a MonitorRecording is built from it. The
 * recording's samples and its estimate of when sample zero played are shared with callers under
 * one mutex. The free functions scan those samples for runs above a noise floor and compare sounds
 * by energy and by their loudness over time.
 */
#include "support/sound_server.h"

#include "support/read_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Silence through the server is exact zeros; a little above them is sound.
constexpr int kNoiseFloor = 24;

// Reads four bytes at `at` as a little-endian 32-bit number, starting at the highest byte so each
// shift moves the bytes read before it upwards; bytes 10 27 00 00 give 0x2710, that is 10000. The
// four bytes must lie inside `s`.
std::uint32_t Le32(const std::string& s, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// The inverse of Le32: the lowest byte comes first, so 10000 becomes 10 27 00 00.
std::string Le32Bytes(std::uint32_t v)
{
    std::string b;
    for (int i = 0; i < 4; ++i)
        b += static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// The wave file with `ms` of silence before and after its samples.
bool WritePadded(const std::string& from, const std::string& to, int ms)
{
    const std::string bytes = Read(from);
    std::string format, data;
    // Walks the chunks after the 12-byte RIFF header, each an id, a length and a body. A length
    // running past the end of the file is clipped to what remains, so a cut-off file gives a
    // shorter chunk rather than a read past its end. A later chunk with the same id replaces an
    // earlier one.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = std::min<std::size_t>(Le32(bytes, at + 4), bytes.size() - at - 8);
        if (id == "fmt ")
            format = bytes.substr(at + 8, size);
        else if (id == "data")
            data = bytes.substr(at + 8, size);
        // A body of odd length is followed by one pad byte: a 5-byte chunk advances by 8 + 5 + 1 =
        // 14.
        at += 8 + size + (size & 1);
    }
    // The format fields read below lie in its first 16 bytes; without them or without samples,
    // nothing is written.
    if (format.size() < 16 || data.empty())
        return false;
    // In the PCM format block, the bytes per second are at offset 8, the bytes per frame at 12 and
    // the bits per sample at 14.
    const std::uint32_t bytesPerSecond = Le32(format, 8);
    const std::uint32_t frameBytes = static_cast<unsigned char>(format[12]) | static_cast<unsigned char>(format[13])
                                                                                  << 8;
    // Rounded down to whole frames so the channels stay in step; at 44100 Hz 16-bit stereo, 176400
    // bytes/s × 250 ms gives 44100 bytes, which is exactly 11025 frames of 4 bytes.
    const std::size_t pad = bytesPerSecond * static_cast<std::size_t>(ms) / 1000 / frameBytes * frameBytes;
    // Eight-bit samples are unsigned, with silence at 0x80; wider ones are signed, with silence at
    // zero.
    const char silence = static_cast<unsigned char>(format[14]) == 8 ? '\x80' : '\0';
    data = std::string(pad, silence) + data + std::string(pad, silence);
    // Only the format and data chunks are written back. The RIFF size counts everything after
    // itself, starting with "WAVE".
    const std::string body = "WAVEfmt " + Le32Bytes(static_cast<std::uint32_t>(format.size())) + format + "data" +
                             Le32Bytes(static_cast<std::uint32_t>(data.size())) + data;
    std::ofstream out(to, std::ios::binary);
    out << "RIFF" << Le32Bytes(static_cast<std::uint32_t>(body.size())) << body;
    // Fails if any of the writes left the stream bad.
    return static_cast<bool>(out);
}

}  // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer() { Stop(); }

std::string SoundServer::Start()
{
    if (!OnPath("pulseaudio") || !OnPath("pactl"))
        return "pulseaudio and pulseaudio-utils are not installed (make test-deps)";
    // Clients given this config never spawn a server of their own when the socket is missing.
    std::ofstream(dir_ / "client.conf") << "autospawn = no\n";

    // Everything the daemon keeps lives in the test's folder, so that it
    // neither meets the user's server nor needs a login session; as root it
    // runs as a per-user daemon all the same (--system=false), and without
    // the default script it loads exactly the two modules it is given.
    ChildProcess::Options options;
    options.Environment = {{"HOME", dir_.Path().string()},
                           {"XDG_RUNTIME_DIR", dir_.Path().string()},
                           {"PULSE_RUNTIME_PATH", dir_ / "runtime"},
                           {"PULSE_STATE_PATH", dir_ / "state"},
                           {"PULSE_CLIENTCONFIG", dir_ / "client.conf"}};
    options.StandardError = dir_ / "daemon.log";
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--disable-shm=yes", "--realtime=no", "--high-priority=no",
                                 "--log-target=stderr", "-L",
                                 std::string("module-null-sink rate=44100 sink_name=") + kSink, "-L",
                                 "module-native-protocol-unix auth-anonymous=1 socket=" + dir_ / "native"},
        options);
    if (!daemon_->Started())
        return "pulseaudio could not be started";

    const std::string env = "PULSE_SERVER=unix:" + dir_ / "native" + " PULSE_CLIENTCONFIG=" + dir_ / "client.conf";
    // The daemon counts as up only while its process runs and pactl, reaching it with the same
    // socket and config that clients get, succeeds; this is tried for up to 15 seconds.
    const bool answers = WaitFor(
        [&] { return daemon_->Running() && std::system((env + " pactl info >/dev/null 2>&1").c_str()) == 0; }, 15s);
    if (!answers) {
        // The daemon is ended before its log is returned, so the skip message says why it failed.
        Stop();
        return "the private pulseaudio daemon did not answer:\n" + Read(dir_ / "daemon.log");
    }
    return {};
}

void SoundServer::Stop()
{
    if (!daemon_)
        return;
    daemon_.reset();
    // The socket stays behind a killed daemon; the next one makes its own.
    std::error_code ignored;
    // The error_code overload makes a socket that is already gone not an error.
    std::filesystem::remove(dir_.Path() / "native", ignored);
}

std::map<std::string, std::string> SoundServer::ClientEnvironment() const
{
    // Both paths lie in dir_ and stay the same across restarts, so a client's settings keep
    // working after Stop and Start.
    return {{"PULSE_SERVER", "unix:" + dir_ / "native"}, {"PULSE_CLIENTCONFIG", dir_ / "client.conf"}};
}

void SoundServer::UseInThisProcess() const
{
    // Overwrite is set, so any server the process inherited is replaced.
    for (const auto& [name, value] : ClientEnvironment())
        setenv(name.c_str(), value.c_str(), 1);
}

bool SoundServer::PlayWithPaplay(const std::string& file)
{
    const std::string padded = dir_ / "padded.wav";
    if (!WritePadded(file, padded, 250))
        return false;
    ChildProcess::Options options;
    options.Environment = ClientEnvironment();
    ChildProcess paplay({"paplay", "-d", kSink, padded}, options);
    // Succeeds only when paplay exits with status zero.
    return paplay.Wait() == 0;
}

int SoundServer::PlaybackStreams() const
{
    std::string command;
    for (const auto& [name, value] : ClientEnvironment())
        command += name + "='" + value + "' ";
    const std::string list = Output(command + "pactl list short sink-inputs 2>/dev/null");
    // The short listing prints one line per stream. Empty output, including a failed call whose
    // errors are discarded, counts as zero streams.
    return static_cast<int>(std::count(list.begin(), list.end(), '\n'));
}

MonitorRecording::MonitorRecording(const SoundServer& server)
{
    // The pipe's write end becomes parec's standard output; O_CLOEXEC keeps both ends out of other
    // children.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    ChildProcess::Options options;
    options.Environment = server.ClientEnvironment();
    options.StandardOutput.clear();
    options.Descriptors = {{fds[1], 1}};
    // Small blocks, so that their arrival tells the time of their samples.
    parec_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"parec", "-d", std::string(SoundServer::kSink) + ".monitor", "--format=s16le",
                                 "--rate=" + std::to_string(kRate), "--channels=1", "--latency-msec=5"},
        options);
    // The parent's copy of the write end is closed so the reader meets end of file once parec is
    // gone.
    close(fds[1]);
    // If parec did not start, started_ stays false and no reader thread exists.
    if (!parec_->Started()) {
        close(fds[0]);
        return;
    }
    started_ = true;
    reader_ = std::thread([this, fd = fds[0]] { Read(fd); });
}

MonitorRecording::~MonitorRecording()
{
    // parec is ended first so the pipe reaches end of file and the join below returns.
    if (parec_)
        parec_->End();
    if (reader_.joinable())
        reader_.join();
}

// A read can end in the middle of a sample, so an odd byte left at the end of one read is carried
// into buffer[0], and the next read fills from buffer + 1. If 4095 bytes arrive, 2047 samples are
// stored and the last byte waits for its partner.
void MonitorRecording::Read(int fd)
{
    char buffer[4096];
    std::size_t pendingByte = 0;
    char odd = 0;
    for (;;) {
        const ssize_t got = read(fd, buffer + pendingByte, sizeof buffer - pendingByte);
        // End of file or an error ends the recording.
        if (got <= 0)
            break;
        const auto arrived = std::chrono::steady_clock::now();
        if (pendingByte)
            buffer[0] = odd;
        const std::size_t bytes = pendingByte + static_cast<std::size_t>(got);
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i + 1 < bytes; i += 2)
            samples_.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(buffer[i]) |
                                                         (static_cast<unsigned char>(buffer[i + 1]) << 8)));
        pendingByte = bytes % 2;
        odd = pendingByte ? buffer[bytes - 1] : 0;
        // span is the length of all samples so far. A block arrives only after its last sample
        // played, so arrival minus span is a latest possible time for sample zero, and the
        // smallest such value is kept. For example, 44100 samples arriving at t put sample zero at
        // or before t − 1 s.
        const auto span = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(static_cast<double>(samples_.size()) / kRate));
        if (!first_ || arrived - span < *first_)
            first_ = arrived - span;
    }
    close(fd);
}

std::size_t MonitorRecording::Size() const
{
    const std::lock_guard lock(mutex_);
    return samples_.size();
}

std::vector<std::int16_t> MonitorRecording::Samples(std::size_t from, std::size_t to) const
{
    const std::lock_guard lock(mutex_);
    // `to` is clipped to the samples recorded; an empty or reversed range gives no samples.
    to = std::min(to, samples_.size());
    if (from >= to)
        return {};
    return {samples_.begin() + static_cast<std::ptrdiff_t>(from), samples_.begin() + static_cast<std::ptrdiff_t>(to)};
}

SteadyTime MonitorRecording::TimeOf(std::size_t sample) const
{
    const std::lock_guard lock(mutex_);
    // Before any block has come, sample zero is taken to be now.
    const SteadyTime first = first_.value_or(std::chrono::steady_clock::now());
    return first + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(static_cast<double>(sample) / kRate));
}

std::size_t MonitorRecording::SampleAt(SteadyTime time) const
{
    const std::lock_guard lock(mutex_);
    if (!first_ || time <= *first_)
        return 0;
    // Times at or before sample zero map to 0; later times truncate to a whole sample.
    return static_cast<std::size_t>(std::chrono::duration<double>(time - *first_).count() * kRate);
}

std::optional<HeardSound> WaitForSound(const MonitorRecording& recording, std::size_t from,
                                       std::chrono::milliseconds timeout, int quietMs)
{
    // At 44100 Hz, the default 400 ms of quiet is 17640 samples.
    const std::size_t quiet = static_cast<std::size_t>(quietMs) * MonitorRecording::kRate / 1000;
    std::optional<HeardSound> found;
    std::size_t scanned = from;
    WaitFor(
        [&] {
            const std::size_t size = recording.Size();
            // Each poll scans only the samples new since the last one. found keeps growing across
            // polls, so a second sound after a gap shorter than the quiet period is merged into
            // the first.
            const auto samples = recording.Samples(scanned, size);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (std::abs(samples[i]) <= kNoiseFloor)
                    continue;
                if (!found)
                    found = HeardSound{scanned + i, scanned + i + 1};
                found->End = scanned + i + 1;
            }
            scanned = std::max(scanned, size);
            // Done once enough samples follow the last loud one: with End at 1000 and 400 ms of
            // quiet, the recording must reach 18640 samples.
            return found && size >= found->End + quiet;
        },
        timeout);
    // A sound not yet followed by its quiet when the timeout ends gives no result, just as no
    // sound at all does.
    if (found && recording.Size() < found->End + quiet)
        return std::nullopt;
    return found;
}

// One pass over the range, spanning from the first to the last loud sample, quiet gaps inside
// included.
std::optional<HeardSound> SoundBetween(const MonitorRecording& recording, std::size_t from, std::size_t to)
{
    const auto samples = recording.Samples(from, to);
    std::optional<HeardSound> found;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) <= kNoiseFloor)
            continue;
        if (!found)
            found = HeardSound{from + i, from + i + 1};
        found->End = from + i + 1;
    }
    return found;
}

double Energy(const std::vector<std::int16_t>& samples, std::size_t count)
{
    double sum = 0;
    // With the default count of SIZE_MAX, every sample is summed.
    for (std::size_t i = 0; i < std::min(count, samples.size()); ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return sum;
}

double Likeness(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b)
{
    // The loudness of every 10 ms, compared over shifts of up to 0.2 s: the
    // shape of a sound tells it from the others, whatever the phase of its
    // samples and wherever its first quiet samples were cut.
    constexpr std::size_t kFrame = MonitorRecording::kRate / 100;
    // 441 samples make one 10 ms frame, so 20 frames of shift give the 0.2 s.
    constexpr int kShift = 20;
    const auto envelope = [](const std::vector<std::int16_t>& samples) {
        // A last, partial frame is also divided by the full frame length, so it comes out quieter.
        std::vector<double> frames((samples.size() + kFrame - 1) / kFrame);
        for (std::size_t i = 0; i < samples.size(); ++i)
            frames[i / kFrame] += static_cast<double>(samples[i]) * samples[i];
        for (auto& f : frames)
            f = std::sqrt(f / kFrame);
        return frames;
    };
    const auto ea = envelope(a);
    const auto eb = envelope(b);
    double best = -1;
    for (int shift = -kShift; shift <= kShift; ++shift) {
        double sum = 0, na = 0, nb = 0;
        // Frames of a that are shifted beyond b count against b as zero. a's norm covers all of a
        // and b's norm all of b, so a partial overlap lowers the score. Loudness is never
        // negative, so the result lies between 0 and 1.
        for (std::size_t i = 0; i < ea.size(); ++i) {
            const auto j = static_cast<std::ptrdiff_t>(i) + shift;
            const double y = j >= 0 && static_cast<std::size_t>(j) < eb.size() ? eb[static_cast<std::size_t>(j)] : 0;
            sum += ea[i] * y;
            na += ea[i] * ea[i];
        }
        for (const double y : eb)
            nb += y * y;
        if (na > 0 && nb > 0)
            best = std::max(best, sum / std::sqrt(na * nb));
    }
    // Stays -1 when either sound is empty or entirely silent.
    return best;
}
