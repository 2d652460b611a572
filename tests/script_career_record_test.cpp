// The career record end to end: careers played by a player who looks at the
// game, written as scripts, run in the program with --record; the record's
// tables are checked against the state dumps the same script wrote, and the
// companion file beside a savegame is read back, missing, damaged or foreign.

#include "persistence/savegame.h"
#include "season/career_history.h"
#include "season/tournament.h"
#include "support/gui_application.h"
#include "support/looking_player.h"
#include "support/read_file.h"
#include "support/script_runner.h"
#include "world/calendar.h"
#include "world/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 20261216;

using Fields = std::vector<std::string>;

// The record's lines as fields, by their first field.
std::multimap<std::string, Fields> RecordRows(const std::string& text)
{
    std::multimap<std::string, Fields> rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Fields fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, '\t'))
            fields.push_back(cell);
        if (!fields.empty())
            rows.emplace(fields.front(), fields);
    }
    return rows;
}

std::vector<Fields> Rows(const std::multimap<std::string, Fields>& rows, const std::string& kind)
{
    std::vector<Fields> found;
    const auto [from, to] = rows.equal_range(kind);
    for (auto it = from; it != to; ++it)
        found.push_back(it->second);
    return found;
}

std::unique_ptr<TGameState> ReadDump(const fs::path& path)
{
    const auto base = std::make_unique<TGameState>();
    std::optional<TGameState> g = ReadSavegame(Read(path), *base);
    if (!g)
        return nullptr;
    return std::make_unique<TGameState>(std::move(*g));
}

// The points of the player's tournament, by how it fared: the loser's by the
// round it lost in (2 = final .. 8 = round of 128) and class A..D, -1 where
// the loser keeps what it had (nothing); the final's winner by class.
constexpr std::array<std::array<int, 4>, 9> kLoserPoints = {{
    {-1, -1, -1, -1},
    {-1, -1, -1, -1},
    {65, 33, 20, 13},
    {50, 25, 15, 8},
    {36, 18, 10, 5},
    {17, 10, 6, 2},
    {10, 6, 3, -1},
    {5, 3, -1, -1},
    {-1, -1, -1, -1},
}};
constexpr std::array<int, 4> kWinnerPoints = {80, 45, 30, 20};

// The round names of a tournament's class, by RoundCounter.
int RoundOfName(int cls, const std::string& name)
{
    for (int round = 2; round <= 8; ++round)
        if (!RoundName(round, cls, EnglishTexts()).empty() && RoundName(round, cls, EnglishTexts()) == name)
            return round;
    return -1;
}

class QtApp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

using CareerRecordScript = QtApp;

// A player who declines every third tournament it is asked about.
bool TakesPart(int asked) { return asked % 3 != 2; }

TEST_F(CareerRecordScript, ThreeSeasonsOfTablesAgreeWithTheStateDumps)
{
    constexpr int kSeasons = 3;
    TempDir generated, config, work;
    int asked = 0;
    {
        LookingPlayer player(kSeed, generated.Path());
        player.Do("newgame standard Ann Example");
        player.Do("click 300 520");
        for (int i = 0; i < kSeasons * kTournamentCount; ++i) {
            const bool asks = CalendarEntry((i + 1) % kTournamentCount).Class >= 3;
            player.PlayTournament(!asks || TakesPart(asked), "t" + std::to_string(i) + ".state");
            asked += asks ? 1 : 0;
            if (HasFatalFailure())
                return;
        }
        const ScriptRun run = RunScript(player.Script(), kSeed, config, work, 0, {"--record", "record.txt"});
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        // The program replays the player's career: the same last state.
        EXPECT_EQ(Read(work.Path() / "t89.state"), Read(generated.Path() / "t89.state"));
    }

    const auto rows = RecordRows(Read(work.Path() / "record.txt"));
    ASSERT_EQ(Rows(rows, "career").size(), 1u);
    EXPECT_EQ(Rows(rows, "career")[0], (Fields{"career", "Ann Example"}));
    EXPECT_TRUE(Rows(rows, "note").empty()) << "a career followed from its start needs no note";

    const std::vector<Fields> tournaments = Rows(rows, "tournament");
    ASSERT_EQ(tournaments.size(), static_cast<std::size_t>(kSeasons * kTournamentCount));
    int won = 0, lost = 0, koGiven = 0, koTaken = 0, best = kMageCount + 1;
    std::array<int, kSeasons + 1> prize{};
    std::vector<Fields> expectedTitles;
    std::map<std::string, int> results;
    for (int i = 0; i < static_cast<int>(tournaments.size()); ++i) {
        const Fields& row = tournaments[i];
        SCOPED_TRACE("tournament " + std::to_string(i) + ": " + ::testing::PrintToString(row));
        ASSERT_EQ(row.size(), 15u);
        const auto dump = ReadDump(work.Path() / ("t" + std::to_string(i) + ".state"));
        ASSERT_TRUE(dump);
        const TMageRecord& p = dump->Player();
        const int year = i / kTournamentCount + 1;
        const int t = i % kTournamentCount;
        const int cls = CalendarEntry(t).Class;
        const int points = p.Results[t];
        const int ranking = RankingPositionOf(*dump, kPlayer) + 1;
        EXPECT_EQ(row[1], std::to_string(year));
        EXPECT_EQ(row[2], std::to_string(t + 1));
        EXPECT_EQ(row[3], CalendarEntry(t).Name.source);
        EXPECT_EQ(row[4], ClassLetter(cls));
        EXPECT_EQ(row[5], std::to_string(ranking));
        EXPECT_EQ(row[6], std::to_string(points));
        EXPECT_EQ(row[7], std::to_string(8 * points));
        EXPECT_EQ(row[8], std::to_string(p.Level));
        EXPECT_EQ(row[9], std::to_string(p.Money));

        // The result, the matches and the points the rules gave for them agree.
        const std::string& result = row[10];
        const int w = std::stoi(row[11]), l = std::stoi(row[12]), kg = std::stoi(row[13]), kt = std::stoi(row[14]);
        const int entryRound = EntryRoundCounter(cls);
        ++results[result == "Title" || result == "Declined" || result == "Not qualified" ? result : "lost"];
        if (result == "Title") {
            EXPECT_EQ(points, kWinnerPoints[cls - 1]);
            EXPECT_EQ(w, entryRound - 1);
            EXPECT_EQ(l, 0);
            expectedTitles.push_back({"title", std::to_string(year), std::string(CalendarEntry(t).Name.source)});
        } else if (result == "Declined" || result == "Not qualified") {
            EXPECT_EQ(points, 0);
            EXPECT_EQ(w + l, 0);
        } else {
            const int round = RoundOfName(cls, result);
            ASSERT_GE(round, 2) << "a loss names its round";
            const int table = kLoserPoints[round][cls - 1];
            EXPECT_EQ(points, table < 0 ? 0 : table);
            EXPECT_EQ(w, entryRound - round);
            EXPECT_EQ(l, 1);
        }
        EXPECT_LE(kg, w);
        EXPECT_LE(kt, l);
        won += w, lost += l, koGiven += kg, koTaken += kt;
        prize[year] += 8 * points;
        best = std::min(best, ranking);
    }
    // The career did not go one way only.
    EXPECT_GT(won, 0);
    EXPECT_GT(results["Declined"], 0);
    EXPECT_GT(results["lost"], 0);

    EXPECT_EQ(Rows(rows, "title"), expectedTitles);
    EXPECT_EQ(Rows(rows, "matches"), (std::vector<Fields>{{"matches", std::to_string(won), std::to_string(lost)}}));
    EXPECT_EQ(Rows(rows, "knockouts"),
              (std::vector<Fields>{{"knockouts", std::to_string(koGiven), std::to_string(koTaken)}}));
    ASSERT_EQ(Rows(rows, "best").size(), 1u);
    EXPECT_EQ(Rows(rows, "best")[0][1], std::to_string(best));
    const std::vector<Fields> prizes = Rows(rows, "prize");
    const std::vector<Fields> seasons = Rows(rows, "season");
    ASSERT_EQ(prizes.size(), static_cast<std::size_t>(kSeasons));
    ASSERT_EQ(seasons.size(), static_cast<std::size_t>(kSeasons));
    for (int year = 1; year <= kSeasons; ++year) {
        EXPECT_EQ(prizes[year - 1], (Fields{"prize", std::to_string(year), std::to_string(prize[year])}));
        EXPECT_EQ(seasons[year - 1][1], std::to_string(year));
        EXPECT_NE(seasons[year - 1][2].find("$" + std::to_string(prize[year]) + " in prize money"), std::string::npos)
            << seasons[year - 1][2];
    }
}

// A few tournaments, saved as a.sav in the run's folder; the record at the
// save, then what a second run that opens the savegame records.
class CompanionFile : public QtApp {
protected:
    void SetUp() override
    {
        LookingPlayer player(kSeed, generated_.Path());
        player.Do("newgame hard Bea Example");
        player.Do("click 300 520");
        for (int i = 0; i < 4; ++i)
            player.PlayTournament(true);
        player.Do("file a.sav");
        player.Do("menu saveas");
        player.Do("state saved.state");
        const ScriptRun run = RunScript(player.Script(), kSeed, config_, work_, 0, {"--record", "saved.txt"});
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        ASSERT_TRUE(fs::exists(work_.Path() / "a.history"));
    }

    // The record after opening a.sav, and the run's messages (what the
    // player was told).
    std::string RecordAfterOpening(std::vector<std::string>* messages = nullptr, const std::string& more = "")
    {
        const ScriptRun run = RunScript("file a.sav\nmenu open\nstate opened.state\n" + more, kSeed, config_, work_,
                                        0, {"--record", "opened.txt"});
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        std::vector<std::string> told;
        for (const std::string& line : run.LogLines())
            if (line.starts_with("message\t"))
                told.push_back(line);
        if (messages)
            *messages = told;
        else
            EXPECT_TRUE(told.empty()) << "a record that belongs to its savegame shows no message: " << run.Log;
        return Read(work_.Path() / "opened.txt");
    }

    TempDir generated_, config_, work_;
};

TEST_F(CompanionFile, ASaveAndALoadKeepTheHistory)
{
    const std::string saved = Read(work_.Path() / "saved.txt");
    ASSERT_EQ(Rows(RecordRows(saved), "tournament").size(), 4u);
    EXPECT_EQ(RecordAfterOpening(), saved);
}

TEST_F(CompanionFile, AMissingDamagedOrForeignOneRebuildsTheRecordFromTheSavegame)
{
    const std::string good = Read(work_.Path() / "a.history");
    std::string foreign = good;
    foreign.replace(foreign.find("Bea Example"), 11, "Cai Example");
    const struct {
        const char* Name;
        std::optional<std::string> Companion;  // none: removed
        const char* Note;
    } cases[] = {
        {"missing", std::nullopt, kNoteNoCompanion.source},
        {"not JSON", good.substr(0, good.size() / 2), kNoteDamagedCompanion.source},
        {"another format", "{\"format\": \"something else\", \"version\": 1}", kNoteDamagedCompanion.source},
        {"a later version", std::string(good).replace(good.find("\"version\": 2"), 12, "\"version\": 3"),
         kNoteDamagedCompanion.source},
        {"another career", foreign, kNoteForeignCompanion.source},
    };
    const auto dump = ReadDump(work_.Path() / "saved.state");
    ASSERT_TRUE(dump);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Companion)
            std::ofstream(work_.Path() / "a.history", std::ios::binary) << *c.Companion;
        else
            fs::remove(work_.Path() / "a.history");

        fs::remove_all(work_.Path() / "a.history.refused-1");
        std::vector<std::string> told;
        const auto rows = RecordRows(RecordAfterOpening(&told));
        // Told once, at the load, when a file was there and refused.
        EXPECT_EQ(told.size(), c.Companion ? 1u : 0u);
        ASSERT_EQ(Rows(rows, "note").size(), 1u);
        EXPECT_EQ(Rows(rows, "note")[0][1], c.Note);
        // The savegame's results give the four tournaments' points; the
        // ranking is known for the last of them only.
        const std::vector<Fields> tournaments = Rows(rows, "tournament");
        ASSERT_EQ(tournaments.size(), 4u);
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(tournaments[t][6], std::to_string(dump->Player().Results[t])) << t;
            EXPECT_EQ(tournaments[t][5], t == 3 ? std::to_string(RankingPositionOf(*dump, kPlayer) + 1) : "-");
            EXPECT_EQ(tournaments[t][10], "-");
        }
        // The load itself is the savegame's, whatever lies beside it.
        EXPECT_EQ(Read(work_.Path() / "opened.state"), Read(work_.Path() / "a.sav"));
    }
}

// Whatever stood beside a savegame and was refused at the load is still
// there, whole, after the next save: moved aside under a name of its own,
// the player told so at the load.
TEST_F(CompanionFile, ARefusedRecordIsSetAsideAndNeverWrittenOver)
{
    const std::string good = Read(work_.Path() / "a.history");
    // The same career saved one tournament later as b.sav: its record is
    // another save's beside a.sav.
    {
        const ScriptRun later = RunScript("file a.sav\nmenu open\nanswer yes\nanswer yes\nkey N\nfile b.sav\nmenu saveas\n", kSeed,
                                          config_, work_);
        ASSERT_EQ(later.ExitCode, 0) << later.Errors;
    }
    const fs::path history = work_.Path() / "a.history";
    const fs::path aside = work_.Path() / "a.history.refused-1";
    enum class Kind { File, Folder, Pipe, Link };
    const struct {
        const char* Name;
        Kind What;
        std::function<void()> Make;
    } cases[] = {
        {"two bytes cut off", Kind::File, [&] { std::ofstream(history, std::ios::binary) << good.substr(0, good.size() - 2); }},
        {"far too large", Kind::File,
         [&] {
             std::ofstream(history, std::ios::binary) << good;
             fs::resize_file(history, 100u << 20);
         }},
        {"another save's of the same career", Kind::File, [&] { fs::copy_file(work_.Path() / "b.history", history); }},
        {"a folder", Kind::Folder, [&] { fs::create_directory(history); }},
        {"a pipe", Kind::Pipe, [&] { ASSERT_EQ(mkfifo(history.c_str(), 0600), 0); }},
        {"a link to nothing", Kind::Link, [&] { fs::create_symlink(work_.Path() / "gone", history); }},
    };
    // b.sav is a's career one tournament on: b.history must not fit a.sav.
    ASSERT_NE(Read(work_.Path() / "b.history"), good);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(history);
        fs::remove_all(aside);
        c.Make();
        const std::string before = c.What == Kind::File ? Read(history) : std::string();

        std::vector<std::string> told;
        RecordAfterOpening(&told, "menu save\n");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("The file is kept as \"a.history.refused-1\""), std::string::npos) << told[0];

        const fs::file_status kept = fs::symlink_status(aside);
        switch (c.What) {
        case Kind::File: EXPECT_TRUE(fs::is_regular_file(kept) && Read(aside) == before) << "byte for byte"; break;
        case Kind::Folder: EXPECT_TRUE(fs::is_directory(kept)); break;
        case Kind::Pipe: EXPECT_TRUE(fs::is_fifo(kept)); break;
        case Kind::Link: EXPECT_TRUE(fs::is_symlink(kept)); break;
        }
        // The save wrote a record of its own, which the next load takes
        // without a word.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(history)));
        RecordAfterOpening();
    }
}

// Two careers of one name at the same place hold the same results (none):
// only the savegame a record was written with takes it.
TEST_F(CompanionFile, TheRecordOfAnotherCareerOfTheSameNameIsRefused)
{
    const std::string start = "newgame hard Bea Example\nclick 300 520\nfile c.sav\nmenu saveas\n";
    ASSERT_EQ(RunScript(start, kSeed + 1, config_, work_).ExitCode, 0);
    fs::copy_file(work_.Path() / "c.history", work_.Path() / "first.history");
    ASSERT_EQ(RunScript(start, kSeed + 2, config_, work_).ExitCode, 0);
    ASSERT_NE(Read(work_.Path() / "c.sav"), "");
    fs::copy_file(work_.Path() / "first.history", work_.Path() / "c.history", fs::copy_options::overwrite_existing);

    const ScriptRun run = RunScript("file c.sav\nmenu open\n", kSeed, config_, work_, 0, {"--record", "c.txt"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const auto rows = RecordRows(Read(work_.Path() / "c.txt"));
    ASSERT_EQ(Rows(rows, "note").size(), 1u);
    EXPECT_EQ(Rows(rows, "note")[0][1], kNoteForeignCompanion.source);
    EXPECT_TRUE(fs::exists(work_.Path() / "c.history.refused-1"));
}

// A disk with room for the savegame but not for its record beside it: the
// save fails as a whole and says so, and the old pair stays as it was.
TEST_F(CompanionFile, ASaveWithoutRoomForItsRecordWritesNeither)
{
    const std::uintmax_t page = 4096;
    const auto pages = [&](const fs::path& p) { return (fs::file_size(p) + page - 1) / page * page; };
    const std::uintmax_t room = pages(work_.Path() / "a.sav");
    ASSERT_LT(room, pages(work_.Path() / "a.sav") + pages(work_.Path() / "a.history"));
    const fs::path disk = work_.Path() / "disk";
    fs::create_directory(disk);
    const std::string mount =
        "mount -t tmpfs -o size=" + std::to_string(room) + " tmpfs " + disk.string() + " 2>/dev/null";
    if (std::system(mount.c_str()) != 0)
        GTEST_SKIP() << "a small disk needs a tmpfs, which only root may mount here";
    struct Unmount {
        std::string Path;
        ~Unmount() { std::system(("umount " + Path).c_str()); }
    } unmount{disk.string()};

    const ScriptRun run = RunScript("file a.sav\nmenu open\nfile " + (disk / "a.sav").string() + "\nmenu saveas\n",
                                    kSeed, config_, work_);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const auto lines = run.LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "message\twarning\tFile Error\tCannot save file!");
    EXPECT_FALSE(fs::exists(disk / "a.sav")) << "a savegame without its record is not written";
    EXPECT_FALSE(fs::exists(disk / "a.history"));
}

}  // namespace
