// `--record FILE` in the script mode: the duel record written when the
// script ends, told only as far as the stage has shown the match, then the
// career record's tables, and nothing else of the run changed by it.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Seed 8: the player's first match, in the first round of the "Darkland
// Spring Festival", opened by "The Flood". Then the clock moves on by the
// wait given, and the script ends.
std::string FirstAttackThenWait(int milliseconds, const std::string& end = "")
{
    return "newgame standard Ann Example\n"
           "click 300 520\n"  // New Game
           "click 300 520\n"  // Tournament
           "click 450 500\n"  // Fast Play
           "click 580 535\n"  // Play
           "wait 10\n"
           "click 200 540\n"  // The Flood
           "wait " +
           std::to_string(milliseconds) + "\n" + end;
}

constexpr unsigned kSeed = 8;

// The career record after these scripts: no tournament has closed yet, so
// its tables hold only the career's name and no match.
constexpr const char* kCareerRecord = "\ncareer\tAnn Example\nmatches\t0\t0\nknockouts\t0\t0\n";

TEST(ScriptRecord, TheDuelRecordIsWrittenAsFarAsTheStageShowsTheMatch)
{
    const struct {
        int Wait;
        std::string End;
        std::string Record;
    } cases[] = {
        // The repaint that shows the exchange comes 2200 ms after the click.
        {2199, "", "Duel record: Darkland Spring Festival, 1st year\n\nNo match of yours yet.\n"},
        {2200, "",
         "Duel record: Darkland Spring Festival, 1st year\n"
         "\n"
         "Darkland Spring Festival, 1st Round: you against Undine Coldharbour\n"
         "  Attack 1 of 5: you cast The Flood (55 MP), it works. Undine Coldharbour defends with Great Prevent "
         "(15 MP), it works, not blocked: 70 damage (467 LP left), 1 point to you.\n"},
        // A confirmed close ends the script too; the retreat is told at once.
        {2200, "click 700 410\nanswer yes\nmenu close\nwait 100\n",
         "Duel record: Darkland Spring Festival, 1st year\n"
         "\n"
         "Darkland Spring Festival, 1st Round: you against Undine Coldharbour\n"
         "  Attack 1 of 5: you cast The Flood (55 MP), it works. Undine Coldharbour defends with Great Prevent "
         "(15 MP), it works, not blocked: 70 damage (467 LP left), 1 point to you.\n"
         "  You retreat: Undine Coldharbour wins, 1 - 2.\n"
         "  You leave the tournament with 0 tournament points.\n"
         "  You gained 9 experience in this match.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Wait);
        const std::string script = FirstAttackThenWait(c.Wait, c.End);
        TempDir config, work, plainConfig, plainWork;
        const ScriptRun run = RunScript(script, kSeed, config, work, 0, {"--record", work / "duels.txt"});
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_EQ(Read(work / "duels.txt"), c.Record + kCareerRecord);

        // Without the option: the same log, and no file but the run's own.
        const ScriptRun plain = RunScript(script, kSeed, plainConfig, plainWork);
        ASSERT_EQ(plain.ExitCode, 0) << plain.Errors;
        EXPECT_EQ(plain.Log, run.Log);
        for (const auto& entry : std::filesystem::directory_iterator(plainWork.Path()))
            EXPECT_EQ(entry.path().filename().string().rfind("run.", 0), 0u) << entry.path();
    }
}

TEST(ScriptRecord, ARecordThatCannotBeWrittenIsAFailure)
{
    TempDir config, work;
    const std::string path = work / "no-such-folder/duels.txt";
    const ScriptRun run = RunScript(FirstAttackThenWait(10), kSeed, config, work, 0, {"--record", path});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Errors.find("zandrel: cannot write the record " + path + "\n"), std::string::npos) << run.Errors;
}

}  // namespace
