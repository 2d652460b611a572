// The replay guard: recorded careers (a seed and a script each, with the log
// and every file the script wrote) must replay to the same bytes. A change
// to the code's structure may never change what a career does; a change that
// is meant to alter a log or a state dump re-records them with
// tools/record-careers and says why in its commit.

#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Careers()
{
    std::vector<fs::path> careers;
    for (const auto& entry : fs::directory_iterator(fs::path(ZANDREL_TEST_FIXTURES) / "careers"))
        careers.push_back(entry.path());
    std::sort(careers.begin(), careers.end());
    return careers;
}

class CareerReplay : public ::testing::TestWithParam<fs::path> {};

TEST_P(CareerReplay, ReplaysToTheRecordedLogAndFiles)
{
    const fs::path career = GetParam();
    TempDir config, work;
    const ScriptRun run =
        RunScript(Read(career / "script"), static_cast<unsigned>(std::stoul(Read(career / "seed"))), config, work);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_EQ(run.Log, Read(career / "expected" / "log"));

    int files = 0;
    for (const auto& expected : fs::directory_iterator(career / "expected")) {
        const std::string name = expected.path().filename().string();
        if (name == "log")
            continue;
        ++files;
        EXPECT_EQ(Read(work.Path() / name), Read(expected.path())) << name << " differs";
    }
    EXPECT_GT(files, 0) << "a career records its state dumps";
}

INSTANTIATE_TEST_SUITE_P(Recorded, CareerReplay, ::testing::ValuesIn(Careers()),
                         [](const auto& info) { return info.param.filename().string(); });

}  // namespace
