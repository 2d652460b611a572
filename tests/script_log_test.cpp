// The script mode end to end: the log of a career's start, the pointer and
// the clicks at the edges of the title's buttons, the menu's logged events,
// the closing question and scripts that must not run.

#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Lines = std::vector<std::string>;

// The log line of the closing question without its answer; the tests below append "yes" or "no" to
// it, so a change to the question's wording needs changing only here.
constexpr const char* kCloseQuestion = "question\tDo you want to cancel the current game ?\t";

// Each click logs klick.wav and the "#" line logs nothing. The newgame line comes before the click
// that opens the dialog it answers, so "newgame ok" and the window title follow the first click.
// The second click at the same point then lands on the town's own button and logs only its sound.
TEST(ScriptLog, ANewCareerThenStraightToTheTournament)
{
    const ScriptRun run = RunScript(
        "# a new career, then straight to the tournament screen\n"
        "newgame hard Ann Example\n"
        "click 300 520\n"
        "click 300 520\n");
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Log,
              "sound\tstart.wav\n"
              "sound\tklick.wav\n"
              "newgame\tok\n"
              "title\tZandrel Championships - Ann Example, 1st year\n"
              "sound\tklick.wav\n");
}

// The moves show that "New Game" spans x 240-360 and y 490-550, both edges included. A cursor line
// is logged only on a change: 240,490 logs cursor 1, 360,550 logs nothing, and 361,550 logs cursor
// 0. The three clicks just outside and the right click log nothing. Only the click at 360,550
// sounds and consumes the queued cancel, and 430,490 is the corner of "Open Game".
TEST(ScriptLog, CursorChangesAndNothingOnePixelOutsideAButton)
{
    const ScriptRun run = RunScript(
        "move 239 500\n"     // left of "New Game"
        "move 240 490\n"     // its corner
        "move 360 550\n"     // the opposite corner: the same cursor
        "move 361 550\n"
        "click 361 550\n"
        "click 300 489\n"
        "click 300 551\n"
        "rclick 300 520\n"   // only the left button clicks
        "newgame cancel\n"
        "click 360 550\n"
        "move 430 490\n");   // "Open Game"
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.LogLines(), (Lines{"sound\tstart.wav", "cursor\t1", "cursor\t0", "sound\tklick.wav",
                                     "newgame\tcancel", "cursor\t1"}));
}

// The first close finds no queued answer and takes No. "answer no" serves the second close. After
// the queued yes, "help\tquit" is the last line, so the final "menu about" never shows in the log.
TEST(ScriptLog, TheClosingQuestionBothWays)
{
    const ScriptRun run = RunScript(
        "menu close\n"       // nothing queued: No
        "answer no\n"
        "menu close\n"
        "menu contents\n"
        "menu spellbook\n"
        "menu about\n"
        "answer yes\n"
        "menu close\n"
        "menu about\n");     // never runs
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.LogLines(),
              (Lines{"sound\tstart.wav", std::string(kCloseQuestion) + "no", std::string(kCloseQuestion) + "no",
                     "help\tgame", "help\tspellbook", "about", std::string(kCloseQuestion) + "yes", "help\tquit"}));
}

TEST(ScriptLog, ABadLineStopsTheScriptBeforeAnythingRuns)
{
    const struct {
        const char* Script;
        const char* Line;
    } cases[] = {
        {"click 1\n", "line 1"},
        {"# fine\n\nclick 5 5\r\nfrobnicate\n", "line 4"},
        {"menu quit\n", "line 1"},
        {"wait -5\n", "line 1"},
        {"click 1  2\n", "line 1"},
        {"newgame easy\n", "line 1"},
        {"answer maybe\n", "line 1"},
        {"move 1 2\nscreenshot\n", "line 2"},
    };
    for (const auto& c : cases) {
        const ScriptRun run = RunScript(c.Script);
        EXPECT_EQ(run.ExitCode, 2) << c.Script;
        EXPECT_EQ(run.Log, "") << c.Script;
        EXPECT_NE(run.Errors.find(c.Line), std::string::npos) << c.Script << run.Errors;
    }
}

// The binary runs through the shell with stdout to a file and stderr dropped. WIFEXITED is checked
// first, because WEXITSTATUS means nothing after a signal. A missing script file gets status 2,
// the same as a bad line.
TEST(ScriptLog, AnUnreadableScriptStopsWithStatus2)
{
    const TempDir dir;
    const std::string command = "'" + ZandrelBinary() + "' --script '" +
                                (dir / "missing.script") + "' --seed 1 >'" + (dir / "out") + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
