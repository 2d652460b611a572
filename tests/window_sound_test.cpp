// The real window heard through a real sound server: a private PulseAudio
// daemon with a null sink, its monitor recorded, the game under Xvfb driven
// with xdotool. Every sound the title, the town, the shop and a duel play must
// arrive whole: with at least 90 % of the energy that paplay delivers for the
// same file through the same server. The figures (energy against paplay, and
// the time from a click to the first sample heard) are printed.
//
// After a second of silence the game holds no stream on the server, which
// can then let its device sleep; the next sound opens one and is heard whole
// all the same. A server restarted while the game runs serves the next
// sound.
//
// The game's rules let an ambient timer that fires on another screen cut off
// the sound playing. Where that may happen, a sound must be whole as far as
// it went, and each kind must be heard whole at least once.

#include "support/game_area.h"
#include "support/script_runner.h"
#include "support/sound_server.h"
#include "support/x_session.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Far above the 50 ms aimed at: only a stream started per sound, or a stall,
// comes near it.
constexpr milliseconds kLatencyLimit = 200ms;

// A sound the game cut off sooner than this after it began (the shortest
// file, a click, is heard for some 29 ms) is too short to compare with its
// file: only when it began is judged, and its kind must still be heard whole
// elsewhere.
constexpr std::size_t kShortestJudged = MonitorRecording::kRate / 100;  // 10 ms

std::string SoundFile(const std::string& name)
{
    return (std::filesystem::path(ZandrelBinary()).parent_path().parent_path() / "share" / "zandrel" / "sounds" / name)
        .string();
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool Xdotool(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// What was heard after an action, matched to one of the game's files.
struct Heard {
    std::string File;
    double Energy = 0;     // against paplay's
    double AsFarAsIt = 0;  // against paplay's over as long as it was heard
    double Likeness = 0;   // to paplay's recording of the file
    std::optional<double> LatencyMs;
    double HeardMs = 0;
    bool Whole() const { return Energy >= 0.90; }
};

enum class Cut { Never, ByTheGame };  // whether an ambient timer may cut the sound off

class WindowSounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OnPath("Xvfb") && OnPath("xdotool")) << "the window's sound test needs Xvfb and xdotool";
        if (const std::string why = server_.Start(); !why.empty())
            GTEST_SKIP() << why;
        recording_ = std::make_unique<MonitorRecording>(server_);
        ASSERT_TRUE(recording_->Started()) << "parec did not start";
        ASSERT_TRUE(WaitFor([&] { return recording_->Size() > 0; }, 5s)) << "the monitor records nothing";
        ASSERT_FALSE(x_.Display.empty()) << "Xvfb did not start";
        setenv("DISPLAY", x_.Display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "window_sound_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }

    void TearDown() override
    {
        if (game_) {
            EXPECT_TRUE(game_->Running()) << "the game ended during the test";
        }
        game_.reset();
        app_.reset();
        std::cout << "\nheard                                      energy  as far as it went  likeness  heard for  "
                     "click to first sample\n";
        for (const auto& [what, heard] : report_) {
            char line[200];
            std::snprintf(line, sizeof line, "%-40s  %5.1f %%   %5.1f %%            %5.3f    %5.0f ms", what.c_str(),
                          100 * heard.Energy, 100 * heard.AsFarAsIt, heard.Likeness, heard.HeardMs);
            std::cout << line;
            if (heard.LatencyMs)
                std::cout << "    " << static_cast<int>(*heard.LatencyMs + 0.5) << " ms";
            std::cout << '\n';
        }
    }

    // The game's file as paplay delivers it through the same server.
    const std::vector<std::int16_t>& Reference(const std::string& file)
    {
        auto found = references_.find(file);
        if (found != references_.end())
            return found->second;
        const std::size_t from = recording_->Size();
        EXPECT_TRUE(server_.PlayWithPaplay(SoundFile(file))) << "paplay " << file;
        const auto sound = WaitForSound(*recording_, from, 10s);
        EXPECT_TRUE(sound) << "paplay's " << file << " was not heard";
        std::vector<std::int16_t> samples;
        if (sound)
            samples = recording_->Samples(sound->Onset, sound->End);
        return references_.emplace(file, std::move(samples)).first->second;
    }

    void StartGame(unsigned seed)
    {
        ChildProcess::Options options;
        options.Environment = server_.ClientEnvironment();
        options.Environment["DISPLAY"] = x_.Display;
        options.Environment["QT_QPA_PLATFORM"] = "xcb";
        options.Environment["XDG_CONFIG_HOME"] = config_.Path().string();
        options.StandardError = config_ / "game.log";
        startedAt_ = recording_->Size();
        game_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{ZandrelBinary(), "--seed", std::to_string(seed)}, options);
        ASSERT_TRUE(game_->Started());
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel$"); })) << "no window titled Zandrel";
        ASSERT_TRUE(WaitFor([&] { return (origin_ = FindGameArea(GrabScreen())).has_value(); }))
            << "the title screen's buttons were not found";
    }

    // A press of the left button at a point of the stage (the game acts on
    // the press); the moment just before the press is sent.
    SteadyTime Click(int x, int y)
    {
        const std::string at = std::to_string(origin_->x() + x) + " " + std::to_string(origin_->y() + y);
        EXPECT_TRUE(Xdotool("mousemove " + at));
        std::this_thread::sleep_for(100ms);
        const SteadyTime pressed = std::chrono::steady_clock::now();
        EXPECT_TRUE(Xdotool("mousedown 1"));
        EXPECT_TRUE(Xdotool("mouseup 1"));
        return pressed;
    }

    // The next sound heard from the moment of a click, matched to the
    // likeliest of the files, checked, and entered in the report as `what`.
    std::optional<Heard> ListenAfterClick(const std::string& what, const std::vector<std::string>& files,
                                          SteadyTime click, milliseconds timeout, Cut cut = Cut::Never)
    {
        return Listen(what, files, recording_->SampleAt(click), timeout, cut, click);
    }

    // The same for the next sound from sample `from` on.
    std::optional<Heard> Listen(const std::string& what, const std::vector<std::string>& files, std::size_t from,
                                milliseconds timeout, Cut cut = Cut::Never,
                                std::optional<SteadyTime> click = std::nullopt)
    {
        const auto sound = WaitForSound(*recording_, from, timeout);
        if (!sound)
            return std::nullopt;
        return Judge(what, files, *sound, cut, click);
    }

    // Matches a sound heard to the likeliest of the files and checks it.
    Heard Judge(const std::string& what, const std::vector<std::string>& files, const HeardSound& sound, Cut cut,
                std::optional<SteadyTime> click)
    {
        const auto samples = recording_->Samples(sound.Onset, sound.End);
        Heard heard;
        for (const auto& file : files) {
            // Against as much of the file as was heard: a sound cut off
            // early is still told from the others by its beginning.
            const auto& reference = Reference(file);
            const std::vector<std::int16_t> beginning(
                reference.begin(),
                reference.begin() + static_cast<std::ptrdiff_t>(std::min(reference.size(), samples.size())));
            const double likeness = Likeness(samples, beginning);
            if (heard.File.empty() || likeness > heard.Likeness) {
                heard.File = file;
                heard.Likeness = likeness;
            }
        }
        const auto& reference = Reference(heard.File);
        const double whole = Energy(reference);
        const double asFar = Energy(reference, samples.size());
        heard.Energy = whole > 0 ? Energy(samples) / whole : 0;
        heard.AsFarAsIt = asFar > 0 ? Energy(samples) / asFar : 0;
        heard.HeardMs = 1000.0 * static_cast<double>(samples.size()) / MonitorRecording::kRate;
        if (click)
            heard.LatencyMs = Ms(recording_->TimeOf(sound.Onset) - *click);
        report_.emplace_back(what + " (" + heard.File + ")", heard);

        if (cut == Cut::Never) {
            EXPECT_TRUE(heard.Whole()) << what << ": " << heard.File << " was not heard whole";
        }
        // (An ambient timer firing just as a sound begins cuts it off within
        // its first milliseconds, too few to compare with the file.)
        if (cut == Cut::Never || samples.size() >= kShortestJudged) {
            EXPECT_GE(heard.AsFarAsIt, 0.90) << what << ": " << heard.File << " lost samples";
            EXPECT_GE(heard.Likeness, 0.8) << what << ": the sound heard is none of the expected files";
        }
        if (heard.LatencyMs) {
            EXPECT_LT(*heard.LatencyMs, Ms(kLatencyLimit)) << what << ": heard late";
        }
        return heard;
    }

    // The next ambient sound heard whole, trying `rounds` of them: one may
    // be cut off by the other screen's timer.
    bool AmbienceHeardWhole(const std::string& what, const std::vector<std::string>& files, int rounds)
    {
        for (int round = 0; round < rounds; ++round) {
            const auto heard = Listen(what, files, recording_->Size(), 15s, Cut::ByTheGame);
            if (!heard)
                return false;
            if (heard->Whole())
                return true;
        }
        return false;
    }

    SoundServer server_;
    std::unique_ptr<MonitorRecording> recording_;
    XServer x_;
    TempDir config_;
    std::unique_ptr<QGuiApplication> app_;
    std::unique_ptr<ChildProcess> game_;
    std::optional<QPoint> origin_;
    std::size_t startedAt_ = 0;  // the recording's size when the game was started
    std::map<std::string, std::vector<std::int16_t>> references_;
    std::vector<std::pair<std::string, Heard>> report_;
};

TEST_F(WindowSounds, TheStartSoundAndTheTitleClicksAreHeardWhole)
{
    // The references first, so that the game's sounds meet a server that
    // has run for a while, as a user's has.
    Reference("start.wav");
    Reference("klick.wav");
    StartGame(5);
    // With this seed the ambient timers first fire 8.46 s after the start,
    // later than the three clicks.
    ASSERT_TRUE(Listen("start", {"start.wav"}, startedAt_, 15s)) << "no start sound";
    for (int click = 1; click <= 3; ++click) {
        const SteadyTime pressed = Click(300, 520);
        ASSERT_TRUE(ListenAfterClick("title: New Game " + std::to_string(click), {"klick.wav"}, pressed, 5s))
            << "no click heard";
        ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); }, 10s)) << "the new-game dialog did not open";
        ASSERT_TRUE(Xdotool("key Escape"));
        ASSERT_TRUE(WaitFor([] { return !WindowNamed("^New Game$"); }, 10s)) << "the dialog did not close";
    }
}

TEST_F(WindowSounds, AClickAfterTheStreamSleptIsHeardWhole)
{
    Reference("start.wav");
    Reference("klick.wav");
    StartGame(5);
    ASSERT_TRUE(Listen("start", {"start.wav"}, startedAt_, 15s)) << "no start sound";
    ASSERT_TRUE(WaitFor([&] { return server_.PlaybackStreams() == 0; }, 5s)) << "the stream stays open in silence";
    EXPECT_TRUE(ListenAfterClick("title: New Game, the stream asleep", {"klick.wav"}, Click(300, 520), 5s))
        << "no click heard";
}

TEST_F(WindowSounds, AfterTheServerRestartedTheNextClickIsHeard)
{
    Reference("start.wav");
    Reference("klick.wav");
    StartGame(5);
    ASSERT_TRUE(Listen("start", {"start.wav"}, startedAt_, 15s)) << "no start sound";
    recording_.reset();
    server_.Stop();
    // Away for longer than a client library's first try to reconnect.
    std::this_thread::sleep_for(4s);
    ASSERT_EQ(server_.Start(), "");
    recording_ = std::make_unique<MonitorRecording>(server_);
    ASSERT_TRUE(WaitFor([&] { return recording_->Size() > 0; }, 5s)) << "the monitor records nothing";
    EXPECT_TRUE(ListenAfterClick("title: New Game, the server back", {"klick.wav"}, Click(300, 520), 5s))
        << "no click heard after the server came back";
}

// Starts a hard career for Cy from the title: the name, then the second of
// the two difficulties.
void NewHardCareerForCy()
{
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^New Game$"); }, 10s)) << "the new-game dialog did not open";
    ASSERT_TRUE(Xdotool("type --delay 40 Cy"));
    ASSERT_TRUE(Xdotool("key Tab Down Return"));
    ASSERT_TRUE(WaitFor([] { return WindowNamed("^Zandrel Championships - Cy, 1st year$"); }, 10s))
        << "the career did not start";
}

TEST_F(WindowSounds, TheTownAndTheShopAreHeardWhole)
{
    for (const char* file : {"start.wav", "klick.wav", "town.wav", "town2.wav", "shop.wav"})
        Reference(file);
    // With this seed the first ambient sounds are due 8.21 s (shop) and
    // 11.54 s (town) after the start: the new game and the walk to the shop
    // come before them, and the shop's bell is over before the town's timer
    // would cut it off.
    StartGame(10);
    ASSERT_TRUE(Listen("start", {"start.wav"}, startedAt_, 15s)) << "no start sound";
    ASSERT_TRUE(ListenAfterClick("title: New Game", {"klick.wav"}, Click(300, 520), 5s));
    ASSERT_NO_FATAL_FAILURE(NewHardCareerForCy());
    ASSERT_TRUE(ListenAfterClick("town: Shop", {"klick.wav"}, Click(90, 90), 5s));

    EXPECT_TRUE(AmbienceHeardWhole("shop: ambience", {"shop.wav"}, 3)) << "no whole shop ambience";
    ASSERT_TRUE(ListenAfterClick("shop: Back", {"klick.wav"}, Click(700, 500), 5s, Cut::ByTheGame));
    EXPECT_TRUE(AmbienceHeardWhole("town: ambience", {"town.wav", "town2.wav"}, 3)) << "no whole town ambience";
    EXPECT_TRUE(ListenAfterClick("town: Tournament", {"klick.wav"}, Click(300, 520), 5s, Cut::ByTheGame));
}

TEST_F(WindowSounds, ADuelIsHeardWhole)
{
    const std::vector<std::string> turns = {"fail.wav", "spell.wav", "defend.wav"};
    for (const char* file : {"start.wav", "klick.wav", "fail.wav", "spell.wav", "defend.wav"})
        Reference(file);
    // With this seed the first duel's first turns, all with the cheapest
    // spell, fail, work and are blocked; the ambient timers first fire 9.86 s
    // after the start, and they draw from the same generator. So the way to
    // the duel is quick, and each sound is measured afterwards between one
    // click and the next. On a busy machine the timers fire during the duel's
    // later turns, cutting off a sound and changing what the turns after it
    // play.
    StartGame(2288);
    ASSERT_TRUE(Listen("start", {"start.wav"}, startedAt_, 15s)) << "no start sound";
    ASSERT_TRUE(ListenAfterClick("title: New Game", {"klick.wav"}, Click(300, 520), 5s));
    ASSERT_NO_FATAL_FAILURE(NewHardCareerForCy());

    struct Step {
        const char* What;
        int X, Y;
        milliseconds Until;  // the next click
    };
    const Step steps[] = {
        {"town: Tournament", 300, 520, 400ms}, {"tournament: Fast Play", 450, 500, 400ms},
        {"tournament: Play", 580, 500, 600ms}, {"duel: turn 1", 90, 438, 1700ms},
        {"duel: turn 2", 90, 438, 1700ms},     {"duel: turn 3", 90, 438, 1700ms},
        {"duel: turn 4", 90, 438, 1700ms},     {"duel: turn 5", 90, 438, 1700ms},
    };
    std::vector<std::pair<const Step*, SteadyTime>> clicks;
    for (const auto& step : steps) {
        const SteadyTime pressed = Click(step.X, step.Y);
        clicks.emplace_back(&step, pressed);
        std::this_thread::sleep_until(pressed + step.Until);
    }
    const auto& [lastStep, lastClick] = clicks.back();
    ASSERT_TRUE(WaitFor([&] { return recording_->Size() >= recording_->SampleAt(lastClick + lastStep->Until); }, 5s))
        << "the recording stopped";

    std::set<std::string> whole;
    // Each ambient timer fires once at most while the duel is played, and a
    // firing cuts off the sound that plays (on the duel's screen it plays
    // none of its own): just after a click, before anything of it is heard.
    constexpr int kAmbientTimers = 2;
    int cutAtOnce = 0;
    for (const auto& [step, pressed] : clicks) {
        const auto sound =
            SoundBetween(*recording_, recording_->SampleAt(pressed), recording_->SampleAt(pressed + step->Until));
        const bool turn = std::string(step->What).starts_with("duel");
        if (!sound) {
            // Fast Play is offered only when other matches come first.
            if (!std::string(step->What).ends_with("Fast Play"))
                ++cutAtOnce;
            continue;
        }
        const Heard heard =
            Judge(step->What, turn ? turns : std::vector<std::string>{"klick.wav"}, *sound, Cut::ByTheGame, pressed);
        if (heard.Whole())
            whole.insert(heard.File);
        if (sound->End - sound->Onset < kShortestJudged)
            ++cutAtOnce;
    }
    EXPECT_LE(cutAtOnce, kAmbientTimers) << "more sounds were cut off at once, or not heard, than ambient timers fired";
    for (const auto& file : turns)
        EXPECT_TRUE(whole.contains(file)) << file << " was not heard whole in the duel";
}

}  // namespace
