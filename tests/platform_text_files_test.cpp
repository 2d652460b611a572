// Writing the game's files when the disk fills up part way: a write that
// comes up short must leave the old file exactly as it was and say so, never
// put a truncated savegame or settings file in its place.

#include "platform/text_files.h"

#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Writes contents to path in a child process whose files may not grow past
// limit bytes; returns what the writer reported.
WriteResult WriteWithFileSizeLimit(const std::string& path, const std::string& contents, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_FSIZE, &cap);
        _exit(static_cast<int>(WriteTextFileAt(path, contents)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<WriteResult>(WEXITSTATUS(status));
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TextFiles, AShortWriteKeepsTheOldFileByteForByte)
{
    // A savegame-sized and a settings-sized file, each cut off by a limit
    // well inside it (the writer hands large blocks straight to the disk,
    // where a partial write raises no error of its own).
    for (const std::size_t size : {43'000u, 58'000u}) {
        TempDir dir;
        const std::string path = dir / "career.sav";
        const std::string old = "old contents\n" + std::string(size, 'o');
        std::ofstream(path, std::ios::binary) << old;

        EXPECT_EQ(WriteWithFileSizeLimit(path, std::string(size + 100, 'n'), 16 * 1024), WriteResult::WriteFailed);
        const std::string after = Read(path);
        EXPECT_EQ(after.size(), old.size());
        EXPECT_TRUE(after == old) << "the old file must stay byte for byte";
        EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"career.sav"}) << "no temporary file left behind";
    }
}

TEST(TextFiles, AWriteThatFitsReplacesTheFile)
{
    TempDir dir;
    const std::string path = dir / "career.sav";
    std::ofstream(path, std::ios::binary) << "old";
    const std::string contents(40'000, 'n');
    EXPECT_EQ(WriteWithFileSizeLimit(path, contents, 1024 * 1024), WriteResult::Written);
    EXPECT_TRUE(Read(path) == contents);
}

TEST(TextFiles, SaveAsOnANearlyFullDiskKeepsTheCareerAndSaysSo)
{
    TempDir config, work;
    const ScriptRun first = RunScript("newgame hard Ann Example\nclick 300 520\nfile career.sav\nmenu saveas\n", 5, config, work);
    ASSERT_EQ(first.ExitCode, 0) << first.Errors;
    const std::string saved = Read(work / "career.sav");
    ASSERT_GT(saved.size(), 30'000u);

    const ScriptRun second =
        RunScript("newgame standard Bob\nclick 300 520\nfile career.sav\nmenu saveas\n", 6, config, work, 16 * 1024);
    EXPECT_EQ(second.ExitCode, 0) << second.Errors;
    const auto lines = second.LogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "save\tcareer.sav");
    EXPECT_EQ(lines.back(), "message\twarning\tFile Error\tCannot save file!");
    EXPECT_TRUE(Read(work / "career.sav") == saved) << "the old savegame must stay byte for byte";
}

}  // namespace
