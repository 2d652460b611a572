// The command line: what each option asks for, and what the program prints
// and returns for --help, --version and a wrong option, with no display.

#include "platform/qt/command_line.h"
#include "platform/qt/release_info.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// One line the parser must accept, with the action and the values it must read from it; an option
// not given is an empty optional.
struct Accepted {
    Arguments Line;
    CommandAction Action;
    std::optional<std::uint32_t> Seed;
    std::optional<std::string> Script;
    std::optional<std::string> Record;
};

TEST(CommandLine, ReadsWhatEachOptionAsksFor)
{
    // The seed's range reaches 4294967295, the largest 32-bit unsigned value, and an empty line
    // plays with nothing set.
    const Accepted cases[] = {
        {{}, CommandAction::Play, {}, {}, {}},
        {{"--seed", "7"}, CommandAction::Play, 7u, {}, {}},
        {{"--script", "-", "--seed", "4294967295"}, CommandAction::Play, 4294967295u, "-", {}},
        {{"--help"}, CommandAction::Help, {}, {}, {}},
        {{"--version"}, CommandAction::Version, {}, {}, {}},
        // What comes before --help is read; what comes after is not looked at.
        {{"--seed", "7", "--help"}, CommandAction::Help, 7u, {}, {}},
        {{"--help", "--no-such-option"}, CommandAction::Help, {}, {}, {}},
        {{"--version", "--help"}, CommandAction::Version, {}, {}, {}},
        // An option's value is a value, even when it looks like an option.
        {{"--script", "--help"}, CommandAction::Play, {}, "--help", {}},
        {{"--record", "duels.txt", "--script", "-"}, CommandAction::Play, {}, "-", "duels.txt"},
    };
    for (const Accepted& c : cases) {
        std::string message;
        const auto line = ParseCommandLine(c.Line, message);
        // ASSERT rather than EXPECT: the checks below read through line, which is empty for a
        // refused line.
        ASSERT_TRUE(line) << ::testing::PrintToString(c.Line) << ": " << message;
        EXPECT_EQ(line->Action, c.Action) << ::testing::PrintToString(c.Line);
        EXPECT_EQ(line->Seed, c.Seed) << ::testing::PrintToString(c.Line);
        EXPECT_EQ(line->ScriptPath, c.Script) << ::testing::PrintToString(c.Line);
        EXPECT_EQ(line->RecordPath, c.Record) << ::testing::PrintToString(c.Line);
    }
}

TEST(CommandLine, SaysWhatIsWrongWithALineItRefuses)
{
    // Each refused line with its exact message: the first wrong argument is reported even when
    // --help follows it, -h is not accepted, 4294967296 and -1 both fall outside the seed's range,
    // an option given twice is refused, and --record is refused without --script.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--no-such-option"}, "unknown argument \"--no-such-option\""},
        {{"--no-such-option", "--help"}, "unknown argument \"--no-such-option\""},
        {{"-h"}, "unknown argument \"-h\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "4294967296"}, "the seed must be a whole number from 0 to 4294967295"},
        {{"--seed", "-1"}, "the seed must be a whole number from 0 to 4294967295"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--record", "out.txt"}, "--record needs --script"},
        {{"--script", "-", "--record"}, "--record needs a value"},
        {{"--script", "-", "--record", "a", "--record", "b"}, "--record is given twice"},
    };
    for (const auto& [arguments, expected] : cases) {
        std::string message;
        // A refused line gives no value and leaves the reason in message.
        EXPECT_FALSE(ParseCommandLine(arguments, message)) << ::testing::PrintToString(arguments);
        EXPECT_EQ(message, expected) << ::testing::PrintToString(arguments);
    }
}

TEST(CommandLine, HelpPrintsTheUsageAndEveryOptionOnStandardOutput)
{
    // Runs the program itself with --help; Log holds what it printed on standard output and Errors
    // what it printed on standard error.
    const ScriptRun run = RunZandrel({"--help"});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(run.Log, HelpText());
    // rfind from position 0 can only match at the start, so this holds that the help begins with
    // kUsage.
    EXPECT_EQ(run.Log.rfind(kUsage, 0), 0u) << run.Log;
    // Each option is listed on its own line, indented two spaces.
    for (const char* option : {"--seed N", "--script FILE", "--record FILE", "--help", "--version"})
        EXPECT_NE(run.Log.find(std::string("\n  ") + option), std::string::npos) << option;
}

TEST(CommandLine, VersionPrintsTheNameAndThisBuildsVersion)
{
    const ScriptRun run = RunZandrel({"--version"});
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Errors, "");
    // The first line of output is the program name, a space and kGameVersion.
    EXPECT_EQ(run.Log.substr(0, run.Log.find('\n')), std::string("zandrel ") + kGameVersion);
    EXPECT_NE(run.Log.find("GPL-3.0-or-later"), std::string::npos) << run.Log;
}

TEST(CommandLine, AWrongOptionIsRefusedWithTheUsageAndStatus2)
{
    const ScriptRun run = RunZandrel({"--no-such-option"});
    EXPECT_EQ(run.ExitCode, 2);
    // Nothing goes to standard output; the error, prefixed with the program's name, and then the
    // usage go to standard error, with exit status 2.
    EXPECT_EQ(run.Log, "");
    EXPECT_EQ(run.Errors, std::string("zandrel: unknown argument \"--no-such-option\"\n") + kUsage);
}

}  // namespace
