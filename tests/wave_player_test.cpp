// The window's audio device against a real sound server: a private
// PulseAudio daemon whose output is recorded. The end notice comes once the
// last sample has been heard, a new sound cuts off the one playing at once,
// a server that goes away leaves the player working and a stream is opened
// again once it is back; without any server, or without the sound plugin,
// every sound still ends.

#include "platform/qt/wave_player.h"
#include "support/sound_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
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
    Spin([] { return false; }, 800ms);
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

TEST_F(WavePlayerOnAServer, AServerThatGoesAwayIsReplacedAtTheNextSound)
{
    Listener listener;
    listener.Start("town2.wav");
    Spin([] { return false; }, 500ms);
    // The server goes away in the middle of the sound: it ends at once, and
    // sounds played meanwhile end after their length.
    server_->Stop();
    delete recording_;
    recording_ = nullptr;
    ASSERT_TRUE(Spin([&] { return listener.Notices.size() == 1; }, 10s))
        << "no notice for the sound the server took away";
    std::uint32_t device = listener.Start("klick.wav");
    ASSERT_TRUE(Spin([&] { return listener.Notices.size() == 2; }, 3s));

    ASSERT_EQ(server_->Start(), "");
    recording_ = new MonitorRecording(*server_);
    ASSERT_TRUE(WaitFor([] { return recording_->Size() > 0; }, 5s));
    // Qt reconnects to a server within seconds; the first sound after that
    // opens a new stream and is heard.
    bool heard = false;
    for (int attempt = 0; attempt < 20 && !heard; ++attempt) {
        const std::size_t from = recording_->Size();
        const std::size_t notices = listener.Notices.size();
        device = listener.Start("klick.wav", device);
        ASSERT_TRUE(Spin([&] { return listener.Notices.size() == notices + 1; }, 3s));
        heard = WaitForSound(*recording_, from, 500ms, 100).has_value();
    }
    EXPECT_TRUE(heard) << "no sound after the server came back";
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
