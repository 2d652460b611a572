// The savegame: the exact round trip, damaged files, and saving safely.

#include "persistence/savegame.h"

#include "season/tournament.h"
#include "support/career_fixture.h"
#include "world/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

// The file holds 6 header lines, then 128 blocks of 100 lines, one block per mage, then 70 lines
// from the round counter to the career points: 6 + 12800 + 70 = 12876.
constexpr int kLines = 12876;
// Line numbers (from 1) of some values in the file.
constexpr int kCurrentMatchLine = 3, kLastMatchIndexLine = 4, kCurrentTournamentLine = 5, kYearsLine = 6;
// Gives the line of a value inside a mage's block, counting from 1 at both levels: MageLine(9, 98)
// = 6 + 900 + 98 = 1004.
constexpr int MageLine(int mage, int lineOfBlock) { return 6 + 100 * mage + lineOfBlock; }
constexpr int kRoundCounterLine = 12807, kFirstMageLine = 12810, kFirstAttacksNextLine = 12814;
constexpr int kCareerPointsLine = 12876;

// Splits at CR LF. A final CR LF adds no empty line, text without any CR LF comes back as one
// line, and empty text gives none. When no CR LF follows, substr with npos takes the rest.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 2;
    }
    return lines;
}

std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// Ends every line with CR LF, so Join(Lines(t)) gives back t whenever t ends in CR LF and has no
// other CR LF inside.
std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// A career in the middle of a tournament, with names that the file must
// carry: blanks, a leading blank, a "~".
struct SavegameTest : ::testing::Test {
    CareerHost host;
    GamePtr g = NewCareer(host, 31337, false, " Ann  Example");

    // SetUp starts matches until the player's own match starts, then plays it. Every saved file is
    // therefore taken in the middle of a tournament with the player's match decided. Mage 5's name
    // carries a ~.
    void SetUp() override
    {
        g->Roster[5].Name = "Tilde~Mage";
        while (StartNextMatch(*g, host) != MatchStart::PlayerMatchStarted) {
        }
        PlayPlayersMatch(*g, host, PlayerStyle::Fight);
        g->CurrentScreen = scTown;
        g->YearsCompleted = 3;
        g->CareerPoints = 812;
    }

    // Loads text as the file "career.sav" into game.
    void Load(TGameState& game, const std::string& text)
    {
        // The text goes into the host under career.sav and that name is queued as the Open
        // dialog's answer, so Open1Click reads it.
        host.Files["career.sav"] = text;
        host.OpenAnswers.push_back("career.sav");
        Open1Click(game, host);
    }
};

TEST_F(SavegameTest, TheFileHoldsOneValueALineWithCrLf)
{
    const std::string text = WriteSavegame(*g);
    // Equal counts of LF and CR, both 12876, mean that each value ends in CR LF, the last one
    // included.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kLines);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), kLines);
    const auto lines = Lines(text);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines));
    // Each blank of a name is written as ~, so " Ann  Example" becomes "~Ann~~Example"; a ~
    // already in a name is written as it stands.
    EXPECT_EQ(lines[MageLine(0, 1) - 1], "~Ann~~Example");
    EXPECT_EQ(lines[MageLine(5, 1) - 1], "Tilde~Mage");
    EXPECT_EQ(lines[kCareerPointsLine - 1], "812");
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); }));
    // Saving changes nothing in the game.
    EXPECT_EQ(g->Player().Name, " Ann  Example");
    EXPECT_EQ(g->Roster[5].Name, "Tilde~Mage");
}

TEST_F(SavegameTest, EveryValueStandsOnItsLine)
{
    g->RankingPage = 3;
    g->InfoPosition = 17;
    g->FirstAttacksNext = false;
    TMageRecord& mage = g->Roster[9];
    mage.KnownSpell = {};
    mage.KnownSpell[29] = 1;
    mage.KnownSpell[30] = 1;
    mage.Talent = {11, 12, 13, 14, 15, 16, 17, 18};
    mage.Results = {};
    mage.Results[0] = 80;
    mage.Results[29] = 2;
    const auto lines = Lines(WriteSavegame(*g));
    const auto at = [&](int line) { return std::stoi(lines[line - 1]); };

    EXPECT_EQ(at(1), 3);
    EXPECT_EQ(at(2), 17);
    EXPECT_EQ(at(kCurrentMatchLine), g->CurrentMatch);
    // With a round counter of 8, the last match index is 63.
    EXPECT_EQ(at(kLastMatchIndexLine), 63);
    EXPECT_EQ(at(kCurrentTournamentLine), g->CurrentTournament);
    EXPECT_EQ(at(kYearsLine), 3);
    const std::pair<int, int> block[] = {
        {2, mage.Entered}, {31, 0}, {32, 1}, {33, 1}, {34, 0}, {51, mage.MaxMP}, {52, mage.MP}, {53, mage.MaxLP},
        {54, mage.LP}, {55, 11}, {62, 18}, {63, mage.TournamentPoints}, {64, 80}, {65, 0}, {93, 2},
        {94, mage.RankingTotal}, {95, mage.Level}, {96, mage.Money}, {97, mage.Experience}, {98, g->DrawSlots[9]},
        {99, g->MatchScores[9]}, {100, g->RankingOrder[9]},
    };
    for (const auto& [line, value] : block)
        EXPECT_EQ(at(MageLine(9, line)), value) << "line " << line << " of a mage's block";
    EXPECT_EQ(at(kRoundCounterLine), g->RoundCounter);
    EXPECT_EQ(at(12808), g->FirstAttacks);
    EXPECT_EQ(at(12809), g->SecondAttacks);
    EXPECT_EQ(at(kFirstMageLine), g->FirstMage);
    EXPECT_EQ(at(12811), g->SecondMage);
    EXPECT_EQ(at(12812), g->FirstPoints);
    EXPECT_EQ(at(12813), g->SecondPoints);
    EXPECT_EQ(at(kFirstAttacksNextLine), 0);
    EXPECT_EQ(at(12815), 1) << "the player's match is decided";
    EXPECT_EQ(at(12816), g->ShopSpell[0]);
    EXPECT_EQ(at(12817), g->ShopPrice[0]);
    EXPECT_EQ(at(12875), g->ShopPrice[29]);
}

TEST_F(SavegameTest, LoadingGivesBackEveryValueExactly)
{
    const std::string text = WriteSavegame(*g);

    // A second career, with another screen, page, cursor and flags, receives the text, so any
    // value the load does not set shows through.
    CareerHost otherHost;
    GamePtr other = NewCareer(otherHost, 1);
    other->CurrentScreen = scShop;
    other->TournamentPage = 3;
    other->CursorState = 2;
    other->AttackDopingPending = true;
    other->HardMode = true;
    other->SoundOn = false;
    Load(*other, text);

    EXPECT_EQ(WriteSavegame(*other), text) << "every listed value round-trips";
    EXPECT_EQ(other->Player().Name, " Ann  Example");
    EXPECT_EQ(other->Roster[5].Name, "Tilde Mage") << "a typed ~ comes back as a blank";
    for (int m = 0; m < kMageCount; ++m) {
        if (m != 5) {
            EXPECT_EQ(other->Roster[m], g->Roster[m]) << "mage " << m;
        }
    }

    // The game goes on from the town, the rest as it was.
    EXPECT_EQ(other->CurrentScreen, scTown);
    // Screen, tournament page and cursor are reset. Doping, hard mode and sound are not in the
    // file and stay those of the receiving game.
    EXPECT_EQ(other->TournamentPage, 1);
    EXPECT_EQ(other->CursorState, 0);
    EXPECT_EQ(other->SaveFileName, "career.sav");
    EXPECT_TRUE(other->AttackDopingPending);
    EXPECT_TRUE(other->HardMode);
    EXPECT_FALSE(other->SoundOn);
    // The caption's year is YearsCompleted + 1 = 4, and the name's leading blank gives two blanks
    // after the dash.
    EXPECT_EQ(host.Caption, "Zandrel Championships -  Ann  Example, 4th year");
    EXPECT_TRUE(host.Messages.empty());
}

TEST_F(SavegameTest, AnyWhiteSpaceSeparatesValues)
{
    std::string text = WriteSavegame(*g);
    // Each separator replaces CR LF: LF alone, blanks with a tab, or extra CRs and LFs, with a
    // byte-order mark and blanks leading the text. Names hold ~ rather than blanks, so no value is
    // split.
    for (const std::string separator : {"\n", "  \t ", "\r\r\n\n"}) {
        std::string changed;
        for (const auto& line : Lines(text))
            changed += line + separator;
        // The load goes into a copy of the fixture's game, leaving g as the reference.
        GamePtr loaded = std::make_unique<TGameState>(*g);
        Load(*loaded, "\xEF\xBB\xBF  " + changed);
        EXPECT_EQ(WriteSavegame(*loaded), text);
    }
}

TEST_F(SavegameTest, TheRankingComesFromTheResultsNotFromTheFile)
{
    // The saved ranking order is reversed and mage 7's total is set to 5. After loading, both
    // equal what UpdateRanking gives on the loaded game, and the first and last ranks differ.
    g->YearsCompleted = 4;
    std::reverse(g->RankingOrder.begin(), g->RankingOrder.end());
    g->Roster[7].RankingTotal = 5;
    Load(*g, WriteSavegame(*g));
    EXPECT_EQ(host.Caption, "Zandrel Championships -  Ann  Example, 5th year");
    GamePtr expected = std::make_unique<TGameState>(*g);
    UpdateRanking(*expected);
    EXPECT_EQ(g->RankingOrder, expected->RankingOrder);
    EXPECT_NE(g->RankingOrder[0], g->RankingOrder[127]);
    EXPECT_EQ(g->Roster[7].RankingTotal, expected->Roster[7].RankingTotal);
}

TEST_F(SavegameTest, DamagedFilesAreRejectedAndTheGameIsUntouched)
{
    const std::string good = WriteSavegame(*g);
    const auto goodLines = Lines(good);
    // Replaces the listed lines, numbered from 1, in a copy of the good file.
    const auto with = [&](std::vector<std::pair<int, std::string>> changes) {
        auto lines = goodLines;
        for (const auto& [line, value] : changes)
            lines[line - 1] = value;
        return Join(lines);
    };
    const int roundCounter = std::stoi(goodLines[kRoundCounterLine - 1]);
    // The cases "round counter 9" and "round and match count disagree" rely on the good file
    // having round 8.
    ASSERT_EQ(roundCounter, 8);

    struct Case {
        const char* What;
        std::string Text;
    };
    // Each case breaks one rule: a wrong count of values, a value that is not a whole 64-bit
    // number, or a value outside its range. Examples are ranking page 0 or 5, level 0 or 9001, or
    // a 60-character name, where a ~ counts as one character. In "match beyond the round", round 6
    // with last match 15 is consistent, but match 16 lies past it.
    const Case cases[] = {
        {"empty", ""},
        {"only white space", " \r\n\t"},
        {"short", Join({goodLines.begin(), goodLines.begin() + 6000})},
        {"last value missing", Join({goodLines.begin(), goodLines.end() - 1})},
        {"a value after the last", good + "0\r\n"},
        {"text after the last", good + "extra"},
        {"a word for a number", with({{kCurrentMatchLine, "abc"}})},
        {"a number with a tail", with({{MageLine(3, 96), "12x"}})},
        {"a number beyond 64 bits", with({{MageLine(3, 96), "99999999999999999999"}})},
        {"a name where a number belongs", with({{MageLine(0, 2), "Ann"}})},
        {"ranking page 0", with({{1, "0"}})},
        {"ranking page 5", with({{1, "5"}})},
        {"info position 128", with({{2, "128"}})},
        {"tournament 30", with({{kCurrentTournamentLine, "30"}})},
        {"tournament -1", with({{kCurrentTournamentLine, "-1"}})},
        {"years beyond a million", with({{kYearsLine, "1000001"}})},
        {"round counter 9", with({{kRoundCounterLine, "9"}})},
        {"round counter 1", with({{kRoundCounterLine, "1"}, {kLastMatchIndexLine, "0"}, {kCurrentMatchLine, "-1"}})},
        {"round and match count disagree", with({{kRoundCounterLine, "7"}})},
        {"match beyond the round",
         with({{kRoundCounterLine, "6"}, {kLastMatchIndexLine, "15"}, {kCurrentMatchLine, "16"}})},
        {"match before -1", with({{kCurrentMatchLine, "-2"}})},
        {"draw slot 128", with({{MageLine(9, 98), "128"}})},
        {"ranking entry -1", with({{MageLine(9, 100), "-1"}})},
        {"first mage 128", with({{kFirstMageLine, "128"}})},
        {"shop spell 48", with({{12816, "48"}})},
        {"entered 2", with({{MageLine(4, 2), "2"}})},
        {"known spell 2", with({{MageLine(4, 40), "2"}})},
        {"flag 2", with({{kFirstAttacksNextLine, "2"}})},
        {"talent 0", with({{MageLine(4, 55), "0"}})},
        {"life maximum 0", with({{MageLine(4, 53), "0"}})},
        {"magic maximum beyond a thousand million", with({{MageLine(4, 51), "1000000001"}})},
        {"level 0", with({{MageLine(4, 95), "0"}})},
        {"level 9001", with({{MageLine(4, 95), "9001"}})},
        {"experience beyond two thousand million", with({{MageLine(4, 97), "2000000001"}})},
        {"negative money", with({{MageLine(4, 96), "-1"}})},
        {"life points beyond a thousand million", with({{MageLine(4, 54), "1000000001"}})},
        {"negative career points", with({{kCareerPointsLine, "-5"}})},
        {"the player's name 60 characters long", with({{MageLine(0, 1), std::string(60, 'n')}})},
        {"a computer mage's name 60 characters long", with({{MageLine(9, 1), std::string(60, 'n')}})},
        {"a name of 60 two-byte characters", with({{MageLine(0, 1), Repeat("\xC3\xA9", 60)}})},
        {"a name of 60 characters, a blank among them", with({{MageLine(0, 1), std::string(30, 'n') + "~" +
                                                                                  std::string(29, 'n')}})},
    };

    // Screen, save name and caption are set so that a rejected load can be seen to leave each of
    // them unchanged.
    g->CurrentScreen = scRanking;
    g->SaveFileName = "mine.sav";
    host.Caption = "caption before";
    const std::string before = WriteSavegame(*g);
    // Every damaged file gives exactly one warning and leaves the savegame text, screen, save
    // name, caption and recent list unchanged.
    for (const Case& c : cases) {
        host.Messages.clear();
        Load(*g, c.Text);
        ASSERT_EQ(host.Messages.size(), 1u) << c.What;
        EXPECT_EQ(host.Messages[0].Text, "Cannot open file!") << c.What;
        EXPECT_EQ(host.Messages[0].Caption, "File Error") << c.What;
        EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Warning) << c.What;
        EXPECT_EQ(WriteSavegame(*g), before) << c.What;
        EXPECT_EQ(g->CurrentScreen, scRanking) << c.What;
        EXPECT_EQ(g->SaveFileName, "mine.sav") << c.What;
        EXPECT_EQ(host.Caption, "caption before") << c.What;
        EXPECT_TRUE(host.SavegamesUsed.empty()) << c.What << " enters Open recent";
    }

    // A file that cannot be read at all.
    host.Messages.clear();
    // A name with no file in the host cannot be read at all and gives the same message.
    host.OpenAnswers.push_back("missing.sav");
    Open1Click(*g, host);
    EXPECT_EQ(host.MessageTexts(), std::vector<std::string>{"Cannot open file!"});
    EXPECT_EQ(WriteSavegame(*g), before);
    EXPECT_TRUE(host.SavegamesUsed.empty());

    // The bounds themselves are good values.
    const std::string longestName = Repeat("\xC3\xA9", 30) + "~" + Repeat("\xE4\xB8\xAD", 28);
    // Ranking page 4, years 1000000, level 9000, experience 2000000000 and money 1000000000 all
    // load, together with that name.
    Load(*g, with({{1, "4"}, {kYearsLine, "1000000"}, {MageLine(4, 95), "9000"}, {MageLine(4, 97), "2000000000"},
                   {MageLine(4, 96), "1000000000"}, {MageLine(0, 1), longestName}}));
    EXPECT_EQ(g->Roster[4].Level, 9000);
    EXPECT_EQ(g->YearsCompleted, 1000000);
    EXPECT_EQ(g->Player().Name, DecodeNameBlanks(longestName)) << "59 characters, 145 bytes";
    EXPECT_EQ(host.SavegamesUsed, std::vector<std::string>{"career.sav"}) << "a good file enters Open recent";
}

TEST_F(SavegameTest, NothingIsSavedOnTheTitleOrTheDuelScreen)
{
    // On both screens Save and Save As return at once: the queued answer is left unread and no
    // file is written.
    for (const TScreenId screen : {scTitle, scDuel}) {
        g->CurrentScreen = screen;
        host.SaveAnswers = {std::string("a.sav")};
        Save1Click(*g, host);
        Saveas1Click(*g, host);
        EXPECT_EQ(host.SaveAnswers.size(), 1u) << "no dialog";
        EXPECT_TRUE(host.Files.empty());
    }
}

TEST_F(SavegameTest, SaveAsksForANameUntilAFileOpensOrThePlayerCancels)
{
    // The first answer names a file that cannot be opened, so the dialog asks again and the second
    // answer is written.
    host.Unwritable = {"locked.sav"};
    ASSERT_EQ(g->SaveFileName, "");
    host.SaveAnswers = {std::string("locked.sav"), std::string("ok.sav")};
    Save1Click(*g, host);
    EXPECT_EQ(host.Files.count("ok.sav"), 1u);
    EXPECT_EQ(g->SaveFileName, "ok.sav");
    EXPECT_TRUE(host.SaveAnswers.empty());

    // Now a plain Save writes there without a dialog.
    g->CareerPoints = 900;
    // With a save name known, Save writes there and leaves the queued answer unread.
    host.SaveAnswers = {std::string("other.sav")};
    Save1Click(*g, host);
    EXPECT_EQ(host.Files["ok.sav"], WriteSavegame(*g));
    EXPECT_EQ(host.SaveAnswers.size(), 1u);

    host.SaveAnswers = {std::string("locked.sav")};  // then cancel
    Saveas1Click(*g, host);
    // After the locked file fails, the empty queue acts as a cancel: no further file is written
    // and no message appears.
    EXPECT_EQ(host.Files.size(), 1u);
    EXPECT_TRUE(host.Messages.empty());
    // The window hears of each savegame written, never of a file that did not open.
    EXPECT_EQ(host.SavegamesUsed, (std::vector<std::string>{"ok.sav", "ok.sav"}));
}

TEST_F(SavegameTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    g->SaveFileName = "career.sav";
    host.Files["career.sav"] = "the old career";
    // The write fails: the old text stays, one warning appears and the file is not recorded as
    // used.
    host.FailingWrites = {"career.sav"};
    Save1Click(*g, host);
    EXPECT_EQ(host.Files["career.sav"], "the old career");
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Cannot save file!");
    EXPECT_EQ(host.Messages[0].Caption, "File Error");
    EXPECT_EQ(host.Messages[0].Icon, MsgIcon::Warning);
    EXPECT_TRUE(host.SaveAnswers.empty());
    EXPECT_TRUE(host.SavegamesUsed.empty()) << "the old file is no savegame just written";
}

TEST_F(SavegameTest, SaveAfterALoadWritesBackWhereTheCareerCameFrom)
{
    g->SaveFileName = "someone-else.sav";
    // Loading sets the save name to the file the career came from, replacing someone-else.sav, so
    // the next Save writes to career.sav.
    Load(*g, WriteSavegame(*g));
    g->CareerPoints = 1000;
    Save1Click(*g, host);
    EXPECT_EQ(host.Files["career.sav"], WriteSavegame(*g));
    EXPECT_EQ(host.Files.count("someone-else.sav"), 0u);
}

}  // namespace
