// The career saves itself: when the script mode is given --autosave DIR, the
// career is written there at every arrival in the town that changed it, and
// the title screen's "Continue" (key C) brings back the newest; a damaged
// autosave is refused and the one before it offered; a folder that cannot
// be written is told once and the player's own savegames go on as before.

#include "support/child_process.h"
#include "support/read_file.h"
#include "support/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned kSeed = 20261217;
const std::string kSaved = "notice\tThe career was saved automatically.";
const std::string kNewCareer = "newgame hard Bea Example\nclick 300 520\n";
// The player's part of the current tournament, lost by retreating from its
// first match, and the town again.
const std::string kTournament = "key T\nkey F\nkey Enter\nkey ctrl+r\nkey Enter\nkey Escape\n";
// Next, leaving the tournament and taking part in the next one.
const std::string kNext = "answer yes\nanswer yes\nkey N\n";

long Count(const ScriptRun& run, const std::string& line)
{
    const auto lines = run.LogLines();
    return std::count(lines.begin(), lines.end(), line);
}

class Autosave : public ::testing::Test {
protected:
    ScriptRun Run(const std::string& script, long fileSizeLimit = 0)
    {
        ScriptRun run = RunScript(script, kSeed, config_, work_, fileSizeLimit, {"--autosave", Folder().string()});
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        return run;
    }
    fs::path Folder() const { return work_.Path() / "autosave"; }
    // The one career's autosave.
    fs::path Newest() const
    {
        for (const auto& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".sav") && !name.ends_with(".backup.sav"))
                return entry.path();
        }
        return {};
    }
    fs::path Backup() const
    {
        std::string path = Newest().string();
        return path.substr(0, path.size() - 4) + ".backup.sav";
    }
    static fs::path History(const fs::path& savegame) { return fs::path(savegame).replace_extension(".history"); }

    TempDir config_, work_;
};

TEST_F(Autosave, WrittenWhenTheTownShowsAChangedCareerOnly)
{
    const struct {
        const char* What;
        std::string Script;
        long Saves;
    } cases[] = {
        {"the title screen", "wait 100\n", 0},
        {"a new career reaches the town", kNewCareer, 1},
        {"a look into the shop", kNewCareer + "key S\nkey Escape\n", 1},
        {"a purchase, back in the town", kNewCareer + "key S\nkey L\nkey Escape\n", 2},
        {"into a duel, closed there", kNewCareer + "key T\nkey F\nkey Enter\nanswer yes\nmenu close\n", 1},
        {"a tournament played, then Next", kNewCareer + kTournament + kNext, 3},
        {"a purchase, closed in the shop", kNewCareer + "key S\nkey L\nanswer yes\nmenu close\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Folder());
        const ScriptRun run = Run(c.Script + "state now.state\n");
        EXPECT_EQ(Count(run, kSaved), c.Saves) << run.Log;
        // Where the script ends in the town, that is what was saved.
        if (c.Saves > 0 && c.Script.find("key F") == std::string::npos && c.Script.find("close") == std::string::npos)
            EXPECT_TRUE(Read(Newest()) == Read(work_.Path() / "now.state")) << "the autosave is the town's state";
    }
}

TEST_F(Autosave, ALoadIsSavedButThePlayersOwnSavegameIsNeverWrittenTo)
{
    Run(kNewCareer + kTournament + kNext + "file a.sav\nmenu saveas\n");
    const std::string own = Read(work_.Path() / "a.sav");
    fs::remove_all(Folder());
    const ScriptRun run = Run("file a.sav\nmenu open\nkey S\nkey L\nkey Escape\n");
    EXPECT_EQ(Count(run, kSaved), 2) << run.Log;
    EXPECT_TRUE(Read(work_.Path() / "a.sav") == own);
}

TEST_F(Autosave, ContinueBringsBackTheCareerAsTheTownLastShowedIt)
{
    Run(kNewCareer + kTournament + kNext + "key S\nkey L\nkey Escape\nstate town.state\n");
    const ScriptRun next = Run("screenshot title.png\nkey C\nstate continued.state\n");
    EXPECT_TRUE(Read(work_.Path() / "continued.state") == Read(work_.Path() / "town.state"));
    EXPECT_EQ(Count(next, "title\tZandrel Championships - Bea Example, 1st year"), 1) << next.Log;
    // Nothing was changed by continuing: nothing to save again.
    EXPECT_EQ(Count(next, kSaved), 0) << next.Log;
}

TEST_F(Autosave, ADamagedAutosaveIsRefusedAndTheOneBeforeItOffered)
{
    // Two autosaves: the new career's (now the backup) and the purchase's.
    Run(kNewCareer + "state first.state\nkey S\nkey L\nkey Escape\n");
    const fs::path newest = Newest(), backup = Backup();
    const std::string good = Read(newest), goodHistory = Read(History(newest));
    ASSERT_TRUE(Read(backup) == Read(work_.Path() / "first.state"));

    const struct {
        const char* What;
        std::function<void()> Damage;
    } cases[] = {
        {"cut short", [&] { std::ofstream(newest, std::ios::binary) << good.substr(0, good.size() / 2); }},
        {"empty", [&] { std::ofstream(newest, std::ios::binary); }},
        {"far too large", [&] { fs::resize_file(newest, 100u << 20); }},
        {"a history that is not its own",
         [&] { fs::copy_file(History(backup), History(newest), fs::copy_options::overwrite_existing); }},
        {"a folder in its place", [&] { fs::remove(newest), fs::create_directory(newest); }},
        {"a pipe in its place", [&] { fs::remove(newest), mkfifo(newest.c_str(), 0600); }},
    };
    const std::string cannotOpen = "message\twarning\tFile Error\tCannot open file!";
    const std::string offer = "question\tThe career saved before it can be opened in its place. Open it?\t";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(newest);
        std::ofstream(newest, std::ios::binary) << good;
        std::ofstream(History(newest), std::ios::binary) << goodHistory;
        c.Damage();

        // Declined: the title and the game as they were.
        ScriptRun run = Run("state before.state\nanswer no\nkey C\nstate after.state\n");
        EXPECT_EQ(Count(run, cannotOpen), 1) << run.Log;
        EXPECT_EQ(Count(run, offer + "no"), 1) << run.Log;
        EXPECT_TRUE(Read(work_.Path() / "after.state") == Read(work_.Path() / "before.state"));

        // Taken: the career as the autosave before it holds it.
        run = Run("answer yes\nkey C\nstate after.state\n");
        EXPECT_EQ(Count(run, offer + "yes"), 1) << run.Log;
        EXPECT_TRUE(Read(work_.Path() / "after.state") == Read(work_.Path() / "first.state"));
    }
}

TEST_F(Autosave, AFolderThatCannotBeWrittenIsToldOnceAndThePlayerSavesAsBefore)
{
    const std::string told = "notice\tThe career cannot be saved automatically: " + Folder().string() +
                             " cannot be written. Use Game > Save as.";
    const std::string play = kNewCareer + kTournament + kNext + "key S\nkey L\nkey Escape\n" + kTournament + kNext +
                             "file a.sav\nmenu saveas\n";
    // A file where the folder should be.
    std::ofstream(Folder()) << "not a folder";
    ScriptRun run = Run(play);
    EXPECT_EQ(Count(run, told), 1) << run.Log;
    EXPECT_EQ(Count(run, kSaved), 0);
    EXPECT_GT(Read(work_.Path() / "a.sav").size(), 40'000u) << "the player's own save is written";
    EXPECT_EQ(Read(Folder()), "not a folder");

    // A disk that takes no file of a savegame's size: the player's own save
    // fails as before, the autosave says so once.
    fs::remove(Folder());
    fs::remove(work_.Path() / "a.sav");
    run = Run(play, 16 * 1024);
    EXPECT_EQ(Count(run, told), 1) << run.Log;
    EXPECT_EQ(Count(run, "message\twarning\tFile Error\tCannot save file!"), 1) << run.Log;
}

TEST_F(Autosave, KilledWhileSavingLeavesACareerThatLoads)
{
    // A long stretch of tournaments saves the career again and again; the
    // program is killed at random moments in it.
    std::string script = kNewCareer;
    for (int i = 0; i < 40; ++i)
        script += kTournament + kNext;
    std::ofstream(work_.Path() / "long.script") << script;
    std::mt19937 random(kSeed);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        {
            ChildProcess::Options options;
            options.Environment = {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", config_.Path().string()}};
            ChildProcess game({ZandrelBinary(), "--script", (work_.Path() / "long.script").string(), "--seed",
                               std::to_string(kSeed), "--autosave", Folder().string()},
                              options);
            ASSERT_TRUE(game.Started());
            std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 900));
            game.Kill();
        }
        if (!fs::exists(Folder() / "careers.ini"))
            continue;  // killed before the first autosave
        const ScriptRun run = Run("answer yes\nkey C\n");
        EXPECT_NE(run.Log.find("title\tZandrel Championships - Bea Example, "), std::string::npos)
            << "a career loads: " << run.Log;
    }
}

}  // namespace
