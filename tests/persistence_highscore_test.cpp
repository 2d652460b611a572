// The highscore table in the settings file: who enters, who rises, what the
// dialog shows.

#include "persistence/highscore.h"

#include "persistence/settings_file.h"
#include "season/calendar_advance.h"
#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One place of the table, held as the raw texts of its three keys, so a test sees leading blanks
// and non-numbers exactly as written; the defaulted == compares all three.
struct Entry {
    std::string Name;
    std::string Years;
    std::string Points;
    bool operator==(const Entry&) const = default;
};
using Table = std::vector<Entry>;

// Lets gtest print entries and tables when an expectation fails.
std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{" << e.Name << ", " << e.Years << ", " << e.Points << "}";
}

// Builds a [High] section with keys numbered from 1. For example, two entries give Name1, Years1,
// Points1, Name2, Years2 and Points2; an empty table gives the header alone.
std::string IniOf(const Table& table)
{
    std::string text = "[High]\n";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        text += "Name" + n + "=" + table[i].Name + "\nYears" + n + "=" + table[i].Years + "\nPoints" + n + "=" +
                table[i].Points + "\n";
    }
    return text;
}

struct HighscoreTest : ::testing::Test {
    FakeHost host;
    std::unique_ptr<TGameState> g = std::make_unique<TGameState>();

    void Career(const std::string& name, int points, int yearsCompleted = 0)
    {
        g->Player().Name = name;
        g->CareerPoints = points;
        g->YearsCompleted = yearsCompleted;
    }
    // A reference into the host's file map at the settings path, so assigning to it sets the
    // settings file's text.
    std::string& File() { return host.Files[host.SettingsFilePath()]; }
    // Reads all five places. A missing key reads as "?", which keeps an absent entry apart from an
    // empty one written as kEmpty.
    Table Read()
    {
        const TSettingsFile file(File());
        Table table;
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            table.push_back({file.Value("High", "Name" + n).value_or("?"),
                             file.Value("High", "Years" + n).value_or("?"),
                             file.Value("High", "Points" + n).value_or("?")});
        }
        return table;
    }
};

// Five places in falling order of points, the fifth at 100.
const Table kFull = {
    {"Ann", "5", "500"}, {"Bo", "3", "400"}, {"Cy", "2", "300"}, {"Di", "4", "200"}, {"Ed", "1", "100"},
};
const Entry kEmpty{"", "0", "0"};

// Years show YearsCompleted plus one, so 0 completed years appears as "1". A first career with 0
// points ties with the empty places and enters behind them, in last place.
TEST_F(HighscoreTest, WithoutAFileTheFirstCareerIsWrittenWithFourEmptyEntries)
{
    Career("Ann Example", 36);
    UpdateHighscore(*g, host);
    EXPECT_EQ(Read(), (Table{{"Ann Example", "1", "36"}, kEmpty, kEmpty, kEmpty, kEmpty}));

    host.Files.clear();
    Career("Ann Example", 0);
    UpdateHighscore(*g, host);
    EXPECT_EQ(Read(), (Table{kEmpty, kEmpty, kEmpty, kEmpty, {"Ann Example", "1", "0"}}));
}

TEST_F(HighscoreTest, WhoEntersAndWhere)
{
    struct Case {
        const char* What;
        Table Before;
        std::string Name;
        int Points, YearsCompleted;
        Table After;
    };
    // Worked cases: 450 points fall between 500 and 400 and push Ed out. Di at 420 leaves its 200
    // place and re-enters second, with years 4 + 1 = 5. Ann's 150 is below her 500, so nothing
    // changes. In the hand-edited table, "lots" sinks Bo to fifth, "  300" is read as 300 and
    // written back without blanks, and Ed drops out.
    const Case cases[] = {
        {"a new best career", kFull, "New", 450, 2,
         {{"Ann", "5", "500"}, {"New", "3", "450"}, {"Bo", "3", "400"}, {"Cy", "2", "300"}, {"Di", "4", "200"}}},
        {"equal to the fifth: enters behind it", kFull, "New", 100, 0,
         {{"Ann", "5", "500"}, {"Bo", "3", "400"}, {"Cy", "2", "300"}, {"Di", "4", "200"}, {"New", "1", "100"}}},
        {"equal points keep their order",
         {{"Ann", "5", "500"}, {"Bo", "3", "300"}, {"Cy", "2", "300"}, {"Di", "4", "300"}, {"Ed", "1", "250"}},
         "New", 300, 1,
         {{"Ann", "5", "500"}, {"Bo", "3", "300"}, {"Cy", "2", "300"}, {"Di", "4", "300"}, {"New", "2", "300"}}},
        {"the career's own entry rises", kFull, "Di", 420, 4,
         {{"Ann", "5", "500"}, {"Di", "5", "420"}, {"Bo", "3", "400"}, {"Cy", "2", "300"}, {"Ed", "1", "100"}}},
        {"a better entry of the same name is not lowered", kFull, "Ann", 150, 0, kFull},
        {"the same name, case differing, is another career", kFull, "ann", 150, 0,
         {{"Ann", "5", "500"}, {"Bo", "3", "400"}, {"Cy", "2", "300"}, {"Di", "4", "200"}, {"ann", "1", "150"}}},
        {"every entry of the name is treated",
         {{"Ann", "5", "500"}, {"Bo", "3", "400"}, {"Ann", "2", "300"}, {"Di", "4", "200"}, {"Ed", "1", "100"}},
         "Ann", 450, 3,
         {{"Ann", "5", "500"}, {"Ann", "4", "450"}, {"Bo", "3", "400"}, {"Di", "4", "200"}, {"Ed", "1", "100"}}},
        {"a hand-edited number counts as 0",
         {{"Ann", "5", "500"}, {"Bo", "3", "lots"}, {"Cy", "x", "  300"}, {"Di", "4", "200"}, {"Ed", "1", "-7"}},
         "New", 250, 0,
         {{"Ann", "5", "500"}, {"Cy", "0", "300"}, {"New", "1", "250"}, {"Di", "4", "200"}, {"Bo", "3", "0"}}},
    };
    // Each case writes its table as the file, sets the career and compares all five places after
    // one update.
    for (const Case& c : cases) {
        File() = IniOf(c.Before);
        Career(c.Name, c.Points, c.YearsCompleted);
        UpdateHighscore(*g, host);
        EXPECT_EQ(Read(), c.After) << c.What;
    }
}

TEST_F(HighscoreTest, TheSameTotalAgainIsWrittenBackUnchanged)
{
    // The stored entry has padded numbers. The same 300 points again rewrite them trimmed and keep
    // the stored years of 2 rather than 4 + 1. The second place is filled with an empty entry.
    File() = "[High]\nName1=Ann\nYears1=  2\nPoints1=  300\n";
    Career("Ann", 300, 4);
    UpdateHighscore(*g, host);
    const Table after = Read();
    EXPECT_EQ(after[0], (Entry{"Ann", "2", "300"})) << "years stay those of the season it was reached";
    EXPECT_EQ(after[1], kEmpty);
}

TEST_F(HighscoreTest, FilesThatAreNotWritten)
{
    // Not good enough: the file stays as it was, byte for byte.
    const std::string text = "; my table\r\n" + IniOf(kFull) + "[Other]\nKeep=1\n";
    // 99 points are below the fifth place's 100, so nothing is written. The comment line, the CR
    // LF endings and the other section all survive.
    File() = text;
    Career("New", 99);
    UpdateHighscore(*g, host);
    EXPECT_EQ(File(), text);

    EXPECT_TRUE(host.Messages.empty());

    // A failed write leaves the old table, tells the player, and the game
    // goes on.
    host.FailingWrites = {host.SettingsFilePath()};
    Career("New", 999);
    UpdateHighscore(*g, host);
    EXPECT_EQ(File(), text);
    EXPECT_EQ(host.MessageTexts(), (std::vector<std::string>{"Cannot save the highscore table!"}));

    // A disk that stays full says so once in a run, not at every
    // tournament's close.
    for (const int t : {3, 4, kTournamentCount - 1}) {
        // Three tournaments close, the last one ending the season; the file stays as it was and
        // the message count stays at one.
        g->CurrentTournament = t;
        CloseTournament(*g, host);
    }
    EXPECT_EQ(File(), text);
    EXPECT_EQ(host.MessageTexts().size(), 1u);
}

TEST_F(HighscoreTest, AFileThatCannotBeReadWholeIsKeptAndThePlayerIsToldOnce)
{
    using namespace std::string_literals;
    const std::string cannotRead =
        "Cannot read the highscore table! It is left as it is, and this game's points are not entered.";
    struct Case {
        const char* What;
        std::string Text;
        bool HostCannotRead = false;  // too large, not a regular file, no permission
    };
    // Each case keeps the file from being read whole: the host refusing it, a UTF-16 text, lines
    // ended by carriage returns alone, or a byte that is not valid UTF-8.
    const Case cases[] = {
        {"too large or not a file", IniOf(kFull), true},
        {"UTF-16", "\xFF\xFE[\0H\0i\0g\0h\0]\0\r\0\n\0"s},
        {"carriage returns alone", "[High]\rName1=Ann\rYears1=1\rPoints1=900\r"},
        {"not UTF-8", "[High]\nName1=J\xF6rg\nYears1=1\nPoints1=900\n"},
    };
    for (const Case& c : cases) {
        // A fresh host for each case clears the files, the messages and the unreadable list.
        host = FakeHost();
        File() = c.Text;
        if (c.HostCannotRead)
            host.Unreadable = {host.SettingsFilePath()};
        // The game object carries over from case to case, so this flag is cleared each time to
        // expect the one warning again.
        g->HighscoreFileRefusalTold = false;
        Career("New", 999);
        // Three tournaments close in this run of the game, the last one
        // ending the season.
        for (const int t : {3, 4, kTournamentCount - 1}) {
            g->CurrentTournament = t;
            CloseTournament(*g, host);
        }
        EXPECT_EQ(File(), c.Text) << c.What << ": byte for byte";
        EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{cannotRead}) << c.What;
        EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Warning) << c.What;
    }

    // Once the file reads again, the career goes in.
    host = FakeHost();
    // A byte-order mark, CR LF endings and no final newline still read. The written file keeps its
    // first 11 bytes: the three-byte mark, "[High]" and CR LF.
    File() = "\xEF\xBB\xBF[High]\r\nName1=Ann\r\nYears1=1\r\nPoints1=500";
    Career("New", 999);
    UpdateHighscore(*g, host);
    EXPECT_EQ(Read()[0], (Entry{"New", "1", "999"}));
    EXPECT_EQ(File().substr(0, 11), "\xEF\xBB\xBF[High]\r\n");
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(HighscoreTest, ANameThatIsNotUtf8KeepsTheFileReadable)
{
    // A hand-edited savegame may name the player in Latin-1, with a NUL.
    using namespace std::string_literals;
    // The s suffix keeps the NUL inside the name. The written entry shows the Latin-1 byte as the
    // replacement character's three bytes and the NUL as a blank.
    Career("J\xF6rg\0X"s, 100);
    UpdateHighscore(*g, host);
    EXPECT_TRUE(IsSettingsText(File()));
    EXPECT_EQ(Read()[0], (Entry{"J\xEF\xBF\xBDrg X", "1", "100"}));

    // The next close raises the same entry.
    Career("J\xF6rg\0X"s, 150);
    // With the same name raised to 150, the first place is updated where it stands and no second
    // entry appears.
    UpdateHighscore(*g, host);
    EXPECT_EQ(Read()[0], (Entry{"J\xEF\xBF\xBDrg X", "1", "150"}));
    EXPECT_EQ(Read()[1], kEmpty);
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(HighscoreTest, TheFifthSeasonStillCountsTheSixthNoLonger)
{
    File() = IniOf(kFull) + "[Other]\nKeep=1\n";
    g->Player().Name = "Ann";
    // Closing the last tournament of the fifth season adds the 80 tournament points: 500 + 80 =
    // 580, with years 4 + 1 = 5.
    g->Player().TournamentPoints = 80;
    g->CareerPoints = 500;
    g->YearsCompleted = 4;
    g->CurrentTournament = kTournamentCount - 1;
    CloseTournament(*g, host);  // the last tournament of the fifth season
    EXPECT_EQ(Read()[0], (Entry{"Ann", "5", "580"}));
    EXPECT_NE(File().find("[Other]\nKeep=1\n"), std::string::npos) << "the rest of the file is kept";

    const std::string afterFifth = File();
    // Three closes in the sixth season add 80 each to the career, so 580 + 240 = 820, yet the file
    // is left untouched.
    for (int t = 0; t < 3; ++t) {
        g->CurrentTournament = t;
        CloseTournament(*g, host);
    }
    EXPECT_EQ(g->CareerPoints, 820) << "the career still counts";
    EXPECT_EQ(File(), afterFifth);
}

TEST_F(HighscoreTest, TheDialogShowsTheFilesTextsCutToTheirLengths)
{
    const std::string longName(120, 'n');
    // Name3 is appended after the [High] lines, so it still belongs to that section and keeps its
    // leading blank.
    File() = IniOf({{longName, "12345", "1234567890"}, {"Bo", "3", "lots"}}) + "Name3= Cy\n";
    Highscore1Click(*g, host);
    ASSERT_EQ(host.HighscoreShown.size(), 1u);
    // The texts run five names, then five years, then five points. The name is cut to 99
    // characters, years to 4 and points to 9, and "lots" is shown as it stands.
    const HighscoreTexts expected = {std::string(99, 'n'), "Bo", " Cy", "", "",      "1234", "3", "", "", "",
                                     "123456789",          "lots", "", "", ""};
    EXPECT_EQ(host.HighscoreShown[0], expected);

    // Without a settings file, the dialog gets texts that are all empty.
    host.Files.clear();
    Highscore1Click(*g, host);
    EXPECT_EQ(host.HighscoreShown[1], HighscoreTexts{});
}

}  // namespace
