// Only regular files are the game's files: a named pipe, a device or a
// folder is refused at once, never waited on and never replaced, and a file
// far larger than any the game writes is refused without being read.

#include "platform/text_files.h"

#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A read or write that waits on a pipe would hang the test: the alarm ends
// it instead, as a failure.
struct FileKindsTest : ::testing::Test {
    TempDir dir;
    // SIGALRM's default action ends the process, so a read or write blocked on a FIFO fails the
    // run after 60 seconds instead of stalling it. TearDown cancels the alarm so it cannot fire
    // during a later test.
    void SetUp() override { alarm(60); }
    void TearDown() override { alarm(0); }

    // Makes a FIFO named career.sav in dir. A second call in the same test would fail mkfifo,
    // because the path already exists.
    std::string Pipe()
    {
        const std::string path = dir / "career.sav";
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(FileKindsTest, ReadingTellsMissingFromUnreadable)
{
    const std::string regular = dir / "plain.ini";
    std::ofstream(regular, std::ios::binary) << "[High]\r\nName1=Ann\r\n";
    const std::string oversized = dir / "huge.ini";
    std::ofstream(oversized, std::ios::binary) << "[High]\n";
    // One byte past 16 MiB, while the next file is exactly 16 MiB, so a file of exactly that size
    // is still read.
    fs::resize_file(oversized, 16 * 1024 * 1024 + 1);
    const std::string largest = dir / "large.ini";
    std::ofstream(largest, std::ios::binary) << "[High]\n";
    fs::resize_file(largest, 16 * 1024 * 1024);

    struct Row {
        const char* What;
        std::string Path;
        ReadOutcome Outcome;
    };
    // Missing means nothing is there to read, including an empty path. Unreadable covers things
    // that exist but are not a regular file within the size limit; the pipe row returning at once
    // shows it is never opened to wait.
    const Row rows[] = {
        {"a regular file", regular, ReadOutcome::Read},
        {"the largest file read", largest, ReadOutcome::Read},
        {"no such file", dir / "missing.ini", ReadOutcome::Missing},
        {"no path", "", ReadOutcome::Missing},
        {"a named pipe", Pipe(), ReadOutcome::Unreadable},
        {"a device", "/dev/zero", ReadOutcome::Unreadable},
        {"a folder", dir.Path().string(), ReadOutcome::Unreadable},
        {"a file beyond 16 MB", oversized, ReadOutcome::Unreadable},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReadTextFileAt(row.Path).Outcome, row.Outcome) << row.What;
    // The text comes back byte for byte, CRLF line ends included.
    EXPECT_EQ(ReadTextFileAt(regular).Text, "[High]\r\nName1=Ann\r\n");
}

TEST_F(FileKindsTest, APipeOrAFolderIsNotReplacedByASave)
{
    const std::string pipe = Pipe();
    // After the refusal, the FIFO and the folder must still exist; a write that replaced them
    // would fail these checks.
    EXPECT_EQ(WriteTextFileAt(pipe, "text"), WriteResult::CannotOpen);
    EXPECT_TRUE(fs::is_fifo(pipe));
    fs::create_directory(dir / "folder");
    EXPECT_EQ(WriteTextFileAt(dir / "folder", "text"), WriteResult::CannotOpen);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
}

TEST_F(FileKindsTest, OpeningAPipeSaysCannotOpenAndTheGameGoesOn)
{
    TempDir config;
    // Only the effect matters here: the pipe now sits at the career.sav the script opens, beside a
    // folder named like a savegame.
    Pipe();
    fs::create_directory(dir / "folder.sav");
    const ScriptRun run = RunScript("file career.sav\nmenu open\nfile folder.sav\nmenu open\nfile /dev/zero\nmenu open\n"
                                    "menu about\n",
                                    1, config, dir);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    // Each refused open shows the same warning, and the final about entry shows the game kept
    // running after all three.
    EXPECT_EQ(run.LogLines(), (std::vector<std::string>{
                                  "sound\tstart.wav",
                                  "open\tcareer.sav",
                                  "message\twarning\tFile Error\tCannot open file!",
                                  "open\tfolder.sav",
                                  "message\twarning\tFile Error\tCannot open file!",
                                  "open\t/dev/zero",
                                  "message\twarning\tFile Error\tCannot open file!",
                                  "about",
                              }));
}

}  // namespace
