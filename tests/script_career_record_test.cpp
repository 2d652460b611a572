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
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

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
        if (!RoundName(round, cls).empty() && RoundName(round, cls) == name)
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
        EXPECT_EQ(row[3], CalendarEntry(t).Name);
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
            expectedTitles.push_back({"title", std::to_string(year), std::string(CalendarEntry(t).Name)});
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

    std::string RecordAfterOpening()
    {
        const ScriptRun run = RunScript("file a.sav\nmenu open\nstate opened.state\n", kSeed, config_, work_, 0,
                                        {"--record", "opened.txt"});
        EXPECT_EQ(run.ExitCode, 0) << run.Errors;
        EXPECT_EQ(run.Log.find("message"), std::string::npos)
            << "the companion file never shows a message: " << run.Log;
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
        {"missing", std::nullopt, kNoteNoCompanion},
        {"not JSON", good.substr(0, good.size() / 2), kNoteDamagedCompanion},
        {"another format", "{\"format\": \"something else\", \"version\": 1}", kNoteDamagedCompanion},
        {"a later version", std::string(good).replace(good.find("\"version\": 1"), 12, "\"version\": 2"),
         kNoteDamagedCompanion},
        {"another career", foreign, kNoteForeignCompanion},
    };
    const auto dump = ReadDump(work_.Path() / "saved.state");
    ASSERT_TRUE(dump);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Companion)
            std::ofstream(work_.Path() / "a.history", std::ios::binary) << *c.Companion;
        else
            fs::remove(work_.Path() / "a.history");

        const auto rows = RecordRows(RecordAfterOpening());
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

}  // namespace
