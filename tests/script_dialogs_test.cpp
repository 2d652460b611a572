// The script mode's dialogs: saving and loading through `file` lines, the
// open dialog's refusal, and the highscore dialog's texts.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

// Saves a career, starts another one over it, then opens the save again; opening a file that does
// not exist and a `file cancel` before a save follow last.
TEST(ScriptDialogs, SaveAndLoadThroughFileLines)
{
    TempDir config, work;
    const ScriptRun run = RunScript(
        "newgame hard Ann Example\n"
        "click 300 520\n"
        "file career.sav\n"
        "menu saveas\n"
        "state before.state\n"
        "newgame standard Bob\n"
        "menu new\n"
        "file career.sav\n"
        "menu open\n"
        "state after.state\n"
        "file missing.sav\n"
        "menu open\n"
        "file cancel\n"
        "menu saveas\n",
        3, config, work);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    // After the failed open of missing.sav comes a warning and no title line, so the Ann Example
    // career stays loaded; the cancelled save logs `cancel` as its name.
    EXPECT_EQ(run.LogLines(), (Lines{
                                  "sound\tstart.wav",
                                  "sound\tklick.wav",
                                  "newgame\tok",
                                  "title\tZandrel Championships - Ann Example, 1st year",
                                  "save\tcareer.sav",
                                  "newgame\tok",
                                  "title\tZandrel Championships - Bob, 1st year",
                                  "open\tcareer.sav",
                                  "title\tZandrel Championships - Ann Example, 1st year",
                                  "open\tmissing.sav",
                                  "message\twarning\tFile Error\tCannot open file!",
                                  "save\tcancel",
                              }));
    const std::string saved = Read(work / "career.sav");
    EXPECT_FALSE(saved.empty());
    // The dumps before the second new game and after the open both equal the saved file byte for
    // byte, so the open brought back exactly the saved state.
    EXPECT_EQ(Read(work / "before.state"), saved);
    EXPECT_EQ(Read(work / "after.state"), saved);
}

TEST(ScriptDialogs, TheHighscoreDialogShowsTheFilesTexts)
{
    TempDir config, work;
    // Only two entries are set, and Points2 is not a number.
    std::ofstream(config / "zandrel.ini") << "[High]\nName1=Ann Example\nYears1=3\nPoints1=1234\n"
                                              "Name2=Bob\nYears2=1\nPoints2=lots\n";
    const ScriptRun run = RunScript("menu highscore\n", 1, config, work);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    // The dialog has five rows: the three with no entry in the file come out empty, and "lots" is
    // shown as it stands.
    EXPECT_EQ(run.LogLines(), (Lines{"sound\tstart.wav", "highscore\tAnn Example\t3\t1234", "highscore\tBob\t1\tlots",
                                     "highscore\t\t\t", "highscore\t\t\t", "highscore\t\t\t"}));
}

}  // namespace
