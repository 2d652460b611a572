// A career is fixed by its seed and its script: the same pair gives the same
// log and the same game state, value for value, on every run. This is what
// makes a one-file bug report and a replayed career possible.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Into the first tournament's duel, retreat, leave the tournament with "Next"
// and take part in the second; ambient timers tick on the way.
const char* const kCareerScript =
    "newgame hard Replay Mage\n"
    "click 300 520\n"  // New Game
    "click 300 520\n"  // Tournament
    "click 450 500\n"  // Fast Play up to the player's match
    "click 580 500\n"  // Play: the duel
    "click 100 440\n"  // a spell of the first column, if known
    "wait 2500\n"
    "click 700 410\n"  // Retreat
    "click 700 410\n"  // Continue
    "click 700 500\n"  // Back to the town
    "answer yes\n"
    "answer yes\n"
    "click 700 490\n"  // Next: leave, then take part at the next one
    "wait 30000\n"
    "state career.state\n";

struct Replay {
    ScriptRun Run;
    std::string State;
};

Replay Play(unsigned seed)
{
    TempDir config, work;
    Replay r{RunScript(kCareerScript, seed, config, work), {}};
    r.State = Read(work / "career.state");
    return r;
}

TEST(ScriptReplay, TheSameSeedAndScriptGiveTheSameCareer)
{
    const Replay first = Play(20261216);
    ASSERT_EQ(first.Run.ExitCode, 0) << first.Run.Errors;
    ASSERT_FALSE(first.State.empty());
    EXPECT_NE(first.Run.Log.find("question\tDo you want to leave this tournament ?\tyes"), std::string::npos)
        << first.Run.Log;

    const Replay second = Play(20261216);
    EXPECT_EQ(second.Run.Log, first.Run.Log);
    EXPECT_EQ(second.State, first.State);

    const Replay other = Play(20261217);
    EXPECT_NE(other.State, first.State);
}

}  // namespace
