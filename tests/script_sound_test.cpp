// The script mode's clock and the sounds: the ambient timers fall due at
// their start-up intervals, a timer due exactly at the end of a wait fires,
// and the menu's sound switch flips.

#include "core/random.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr unsigned kSeed = 77;

int CountSounds(const ScriptRun& run, std::initializer_list<const char*> files)
{
    const auto lines = run.LogLines();
    int n = 0;
    for (const char* f : files)
        n += static_cast<int>(std::count(lines.begin(), lines.end(), std::string("sound\t") + f));
    return n;
}

int TownSounds(const ScriptRun& run) { return CountSounds(run, {"town.wav", "town2.wav"}); }

// The town's first ambient tick: the first draw after seeding.
int FirstTownTick()
{
    Random rng(kSeed);
    return rng.Draw() % 5000 + 7000;
}

const std::string kToTheTown = "newgame standard Ann\nclick 300 520\n";

TEST(ScriptSound, TheTownsTimerFiresExactlyAtTheEndOfAWait)
{
    const int due = FirstTownTick();
    const ScriptRun before = RunScript(kToTheTown + "wait " + std::to_string(due - 1) + "\n", kSeed);
    const ScriptRun at = RunScript(kToTheTown + "wait " + std::to_string(due - 1) + "\nwait 1\n", kSeed);
    EXPECT_EQ(before.ExitCode, 0) << before.Errors;
    EXPECT_EQ(TownSounds(before), 0);
    EXPECT_EQ(TownSounds(at), 1);
    EXPECT_EQ(at.LogLines().size(), before.LogLines().size() + 1);
}

TEST(ScriptSound, AmbientSoundsPlayOnlyOnTheirScreens)
{
    // A minute on the town, then a minute in the shop.
    const ScriptRun run = RunScript(kToTheTown + "wait 60000\nclick 90 90\nwait 60000\n", kSeed);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    const auto lines = run.LogLines();
    const auto shopClick = std::find(lines.begin() + 4, lines.end(), "sound\tklick.wav");
    ASSERT_NE(shopClick, lines.end());
    // 7 to 12 seconds apart on the town, 5 to 10 in the shop.
    const auto townTicks = std::count_if(lines.begin(), shopClick, [](const std::string& l) {
        return l == "sound\ttown.wav" || l == "sound\ttown2.wav";
    });
    EXPECT_GE(townTicks, 5);
    EXPECT_LE(townTicks, 9);
    EXPECT_TRUE(std::all_of(shopClick + 1, lines.end(), [](const std::string& l) { return l == "sound\tshop.wav"; }));
    EXPECT_GE(lines.end() - shopClick - 1, 6);
}

TEST(ScriptSound, TheSoundSwitchFlipsWhicheverItemIsChosen)
{
    const ScriptRun run = RunScript(kToTheTown +
                                        "menu sound-on\n"   // on while on: off
                                        "wait 30000\n"
                                        "click 90 90\n"
                                        "menu sound-on\n"   // on again
                                        "click 700 500\n"   // the shop's "Back"
                                        "menu sound-off\n"
                                        "menu sound-off\n"  // off while off: on
                                        "wait 30000\n",
                                    kSeed);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    const auto lines = run.LogLines();
    // start, the title's click, the dialog, the title; then silence until
    // the shop's "Back" click.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], "sound\tklick.wav");
    EXPECT_GE(TownSounds(run), 2);
    EXPECT_EQ(CountSounds(run, {"klick.wav"}), 2);
    EXPECT_EQ(CountSounds(run, {"shop.wav"}), 0);
}

}  // namespace
