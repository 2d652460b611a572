// The window's audio device against a real sound server: a private
// PulseAudio daemon whose output is recorded. The end notice comes once the
// last sample has been heard, a new sound cuts off the one playing at once,
// the stream is closed in silence and the next sound is still heard whole and
// soon (as is a sound after a shorter pause, on the stream still open), a
// server that goes away leaves the player working and the next sound once it
// is back is heard; without any server, or without the sound plugin, every
// sound still ends. Until the window's first screen shows, sounds wait.

#include "platform/qt/wave_player.h"
#include "support/sound_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::duration_cast;
using std::chrono::milliseconds;

QString SoundFile(const char* name)
{
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path().parent_path() / "share" / "zandrel" / "sounds" / name).string());
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "wave_player_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// Runs the event loop until done() or the timeout, looking every
// millisecond (the notices are timed to within that).
bool Spin(const std::function<bool()>& done, milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeout.count()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    return done();
}

long long Ms(std::chrono::steady_clock::duration d) { return duration_cast<milliseconds>(d).count(); }

// The player with its notices counted and timed.
struct Listener {
    explicit Listener(QString plugin = QLatin1String(kWaveOutputPluginName)) : Plugin(std::move(plugin))
    {
        Player.FirstScreenShown();
    }

    QString Plugin;
    std::vector<SteadyTime> Notices;
    WavePlayer Player{[this] { Notices.push_back(std::chrono::steady_clock::now()); }, nullptr, Plugin};

    // As the game starts a sound: the one playing stopped and closed, the
    // new one opened and played.
    std::uint32_t Start(const char* file, std::uint32_t playing = 0)
    {
        if (playing) {
            Player.Stop(playing);
            Player.Close(playing);
        }
        const std::uint32_t device = Player.Open(SoundFile(file));
        Player.Play(device);
        return device;
    }
};

// One server and its recording for the whole program: Qt's sound server
// connection, once made, lasts as long as the process.
class WavePlayerOnAServer : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new SoundServer;
        startError_ = server_->Start();
        if (!startError_.empty())
            return;
        server_->UseInThisProcess();
        recording_ = new MonitorRecording(*server_);
        EnsureApplication();
    }
    static void TearDownTestSuite()
    {
        delete recording_;
        delete server_;
        recording_ = nullptr;
        server_ = nullptr;
    }
    void SetUp() override
    {
        if (!startError_.empty())
            GTEST_SKIP() << startError_;
        ASSERT_TRUE(recording_->Started()) << "parec did not start";
        ASSERT_TRUE(WaitFor([] { return recording_->Size() > 0; }, 5s)) << "the monitor records nothing";
    }

    static SoundServer* server_;
    static MonitorRecording* recording_;
    static std::string startError_;
};

SoundServer* WavePlayerOnAServer::server_ = nullptr;
MonitorRecording* WavePlayerOnAServer::recording_ = nullptr;
std::string WavePlayerOnAServer::startError_;

TEST_F(WavePlayerOnAServer, TheEndNoticeComesOnceTheLastSampleIsHeard)
{
    Listener listener;
    for (const char* file : {"klick.wav", "start.wav", "defend.wav"}) {
        SCOPED_TRACE(file);
        const std::size_t from = recording_->Size();
        const std::size_t noticesBefore = listener.Notices.size();
        listener.Start(file);
        ASSERT_TRUE(Spin([&] { return listener.Notices.size() > noticesBefore; }, 5s)) << "no end notice";
        const auto heard = WaitForSound(*recording_, from, 5s);
        ASSERT_TRUE(heard) << "nothing was heard";
        const auto lastSample = recording_->TimeOf(heard->End);
        const auto notice = listener.Notices.back();
        std::cout << file << ": end notice " << Ms(notice - lastSample) << " ms after the last sample was heard\n";
        // The recording's clock is good to a few milliseconds.
        EXPECT_GE(notice, lastSample - 5ms);
        EXPECT_LE(notice, lastSample + 150ms);
        EXPECT_EQ(listener.Notices.size(), noticesBefore + 1);
    }
}

TEST_F(WavePlayerOnAServer, ANewSoundCutsOffThePlayingOneAtOnce)
{
    Listener listener;
    const std::size_t from = recording_->Size();
    const std::uint32_t town = listener.Start("town.wav");
    ASSERT_TRUE(WaitFor([&] { return SoundBetween(*recording_, from, recording_->Size()).has_value(); }, 5s))
        << "the town was not heard";
    const auto cut = std::chrono::steady_clock::now();
    listener.Start("klick.wav", town);
    // One notice for the sound cut off, at once; one for the click at its end.
    ASSERT_TRUE(Spin([&] { return listener.Notices.size() == 2; }, 3s));
    EXPECT_LT(listener.Notices[0], cut + 50ms);
    const auto heard = WaitForSound(*recording_, from, 5s);
    ASSERT_TRUE(heard);
    // The town was heard until the cut, within the stream's buffer, then the
    // click, then nothing: not the remaining 3.4 seconds of the town.
    const auto end = recording_->TimeOf(heard->End);
    std::cout << "heard until " << Ms(end - cut) << " ms after the cut\n";
    EXPECT_LT(end, cut + 150ms);
    Spin([] { return false; }, 300ms);
    EXPECT_EQ(listener.Notices.size(), 2u);
}

// The energy of a file as paplay delivers it through the server, to which
// the game's own playing of it is compared.
double PaplayEnergy(SoundServer& server, const MonitorRecording& recording, const char* file)
{
    const std::size_t from = recording.Size();
    if (!server.PlayWithPaplay(SoundFile(file).toStdString()))
        return 0;
    const auto heard = WaitForSound(recording, from, 10s);
    return heard ? Energy(recording.Samples(heard->Onset, heard->End)) : 0;
}

// A second of silence closes the stream: the server holds none, so that it
// can let its device sleep. The next sound opens a new one and is heard
// whole, soon after it was asked for. A sound half a second after another
// finds the stream still open, and is heard as soon: the stream holds no
// silence ahead of it.
TEST_F(WavePlayerOnAServer, ASoundAfterAPauseIsHeardWholeAndSoon)
{
    struct Pause {
        const char* What;
        std::function<bool()> Wait;  // false when the stream is not as the case needs it
    };
    const Pause pauses[] = {
        {"after the stream slept", [] { return WaitFor([] { return server_->PlaybackStreams() == 0; }, 5s); }},
        {"half a second after the last sound",
         [] {
             std::this_thread::sleep_for(500ms);
             return server_->PlaybackStreams() == 1;
         }},
    };
    Listener listener;
    std::uint32_t device = 0;
    for (const auto& pause : pauses)
        for (const char* file : {"klick.wav", "defend.wav"}) {
            SCOPED_TRACE(std::string(file) + " " + pause.What);
            const double reference = PaplayEnergy(*server_, *recording_, file);
            ASSERT_GT(reference, 0) << "paplay was not heard";
            listener.Notices.clear();
            device = listener.Start("klick.wav", device);
            ASSERT_TRUE(Spin([&] { return !listener.Notices.empty(); }, 5s)) << "no end notice";
            ASSERT_TRUE(pause.Wait()) << "the stream is not as the pause leaves it";
            listener.Notices.clear();

            const std::size_t from = recording_->Size();
            const auto asked = std::chrono::steady_clock::now();
            device = listener.Start(file, device);
            ASSERT_TRUE(Spin([&] { return !listener.Notices.empty(); }, 5s)) << "no end notice";
            const auto heard = WaitForSound(*recording_, from, 5s);
            ASSERT_TRUE(heard) << "nothing was heard";
            const double energy = Energy(recording_->Samples(heard->Onset, heard->End)) / reference;
            const auto latency = recording_->TimeOf(heard->Onset) - asked;
            std::cout << file << " " << pause.What << ": " << static_cast<int>(100 * energy + 0.5)
                      << " % of paplay's energy, first sample " << Ms(latency) << " ms after it was asked for\n";
            EXPECT_GE(energy, 0.90) << "not heard whole";
            EXPECT_LT(latency, 50ms) << "heard late";
        }
}

TEST_F(WavePlayerOnAServer, AServerThatGoesAwayIsReplacedAtTheNextSound)
{
    Listener listener;
    const std::size_t from = recording_->Size();
    listener.Start("town2.wav");
    ASSERT_TRUE(WaitFor([&] { return SoundBetween(*recording_, from, recording_->Size()).has_value(); }, 5s))
        << "the sound was not heard";
    // The server goes away in the middle of the sound: it ends at once, and
    // sounds played meanwhile end after their length. The server stays away
    // longer than a client library's first try to reconnect.
    server_->Stop();
    delete recording_;
    recording_ = nullptr;
    ASSERT_TRUE(Spin([&] { return listener.Notices.size() == 1; }, 10s))
        << "no notice for the sound the server took away";
    std::uint32_t device = 0;
    for (const auto away = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() < away + 4s;) {
        const std::size_t notices = listener.Notices.size();
        device = listener.Start("klick.wav", device);
        ASSERT_TRUE(Spin([&] { return listener.Notices.size() == notices + 1; }, 3s))
            << "a sound played without a server did not end";
    }

    ASSERT_EQ(server_->Start(), "");
    recording_ = new MonitorRecording(*server_);
    ASSERT_TRUE(WaitFor([] { return recording_->Size() > 0; }, 5s));
    // The first sound after that connects anew and is heard.
    const std::size_t back = recording_->Size();
    const std::size_t notices = listener.Notices.size();
    listener.Start("klick.wav", device);
    ASSERT_TRUE(Spin([&] { return listener.Notices.size() == notices + 1; }, 3s));
    EXPECT_TRUE(WaitForSound(*recording_, back, 5s, 100)) << "no sound after the server came back";
}

// Without any sound server (a fresh process that finds none), every sound
// still ends after its length, in silence.
TEST(WavePlayerDeathTest, WithoutAServerEverySoundEndsAfterItsLength)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("PULSE_SERVER", "unix:/nonexistent/zandrel-test-socket", 1);
            setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
            EnsureApplication();
            Listener listener;
            QElapsedTimer clock;
            clock.start();
            listener.Start("defend.wav");  // one second long
            const bool ended = Spin([&] { return !listener.Notices.empty(); }, 5s);
            std::cerr << "ended " << ended << " after " << clock.elapsed() << " ms\n";
            std::exit(ended && clock.elapsed() >= 990 && clock.elapsed() < 3000 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Until the window's first screen shows, a sound waits and the sound output
// is not even looked for (asking the server would keep the screen from
// showing); then it plays. A sound stopped while it waits is never played.
TEST(WavePlayerBeforeTheFirstScreen, SoundsWaitForIt)
{
    EnsureApplication();
    std::size_t notices = 0;
    WavePlayer player{[&] { ++notices; }, nullptr, QLatin1String("zandrel_no_such_plugin")};
    const std::uint32_t stopped = player.Open(SoundFile("town.wav"));
    player.Play(stopped);
    player.Stop(stopped);
    player.Close(stopped);
    ASSERT_TRUE(Spin([&] { return notices == 1; }, 1s)) << "no notice for the sound stopped while it waited";
    const std::uint32_t start = player.Open(SoundFile("klick.wav"));
    player.Play(start);
    Spin([] { return false; }, 300ms);
    EXPECT_EQ(notices, 1u) << "a sound ended before the first screen showed";
    EXPECT_TRUE(player.OutputMissing().isEmpty()) << "the sound output was looked for before the first screen showed";

    player.FirstScreenShown();
    EXPECT_TRUE(Spin([&] { return notices == 2; }, 5s)) << "the sound that waited did not play";
    EXPECT_FALSE(player.OutputMissing().isEmpty());
    Spin([] { return false; }, 300ms);
    EXPECT_EQ(notices, 2u);
}

// A sound plugin that cannot be had (missing, or a plugin of another
// kind) leaves every sound silent, and each still ends after its length.
TEST(WavePlayerWithoutItsPlugin, EverySoundEndsAfterItsLength)
{
    EnsureApplication();
    for (const char* plugin : {"zandrel_no_such_plugin", "zandrel_career_record"}) {
        SCOPED_TRACE(plugin);
        Listener listener{QLatin1String(plugin)};
        QElapsedTimer clock;
        clock.start();
        listener.Start("defend.wav");  // one second long
        ASSERT_TRUE(Spin([&] { return !listener.Notices.empty(); }, 5s)) << "no end notice";
        EXPECT_GE(clock.elapsed(), 990);
        EXPECT_LT(clock.elapsed(), 3000);
        // Why, with the place looked in, for the warning.
        EXPECT_TRUE(listener.Player.OutputMissing().contains(QLatin1String("lib/zandrel")))
            << listener.Player.OutputMissing().toStdString();
        // A sound cut off ends at once, without a second notice later.
        const std::uint32_t device = listener.Start("town.wav");
        listener.Player.Stop(device);
        ASSERT_TRUE(Spin([&] { return listener.Notices.size() == 2; }, 1s));
        Spin([] { return false; }, 300ms);
        EXPECT_EQ(listener.Notices.size(), 2u);
    }
}

}  // namespace
