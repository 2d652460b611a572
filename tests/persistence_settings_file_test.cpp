// The settings file: the reading rules and writing that keeps the rest.

#include "persistence/settings_file.h"

#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row parses its Text on its own and asks for Name1 in High: section and key names match
// ignoring case and surrounding blanks, while everything after the first = is the value, spaces
// included, with only the line end dropped.
TEST(SettingsFileReading, NamesMatchLooselyValuesAreTakenExactly)
{
    struct Row {
        const char* What;
        std::string Text;
        // std::nullopt means no such key was found, which differs from the empty string a line
        // like "Name1=" gives.
        std::optional<std::string> Value;  // of Name1 in High
    };
    // The repeated-section row shows that [high] after [High] counts as the same section, and the
    // earlier value wins. The row with a key above every section shows such a key belongs to no
    // section.
    const Row rows[] = {
        {"plain", "[High]\nName1=Ann\n", "Ann"},
        {"case and blanks around names", "  [ hIGH ]  \n\t nAME1  =Ann", "Ann"},
        {"value kept whole", "[High]\nName1= Ann, the; Great \r\n", " Ann, the; Great "},
        {"an equals sign in the value", "[High]\nName1=a=b\n", "a=b"},
        {"an empty value", "[High]\nName1=\n", ""},
        {"the first occurrence counts", "[High]\nName1=first\n[high]\nName1=second\n", "first"},
        {"other sections do not count", "[Other]\nName1=x\n[High]\nName1=y\n", "y"},
        {"above every section", "Name1=outside\n[High]\n", std::nullopt},
        {"a line without =", "[High]\nName1\n", std::nullopt},
        {"another key", "[High]\nName10=x\n", std::nullopt},
        {"no such section", "[Low]\nName1=x\n", std::nullopt},
        {"empty file", "", std::nullopt},
        {"byte order mark", "\xEF\xBB\xBF[High]\nName1=Ann\n", "Ann"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TSettingsFile(row.Text).Value("High", "Name1"), row.Value) << row.What;
}

// SetValue rewrites only the value of the matching line, keeping that line's key spelling
// ("name1") and the heading "[ high ]". The comment line, other sections and blank lines stay as
// they were.
TEST(SettingsFileWriting, OnlyTheKeyWrittenChanges)
{
    const std::string text =
        "; the player's own notes\n"
        "[Window]\n"
        "Left = 10\n"
        "\n"
        "[ high ]\n"
        "name1=Old Name\n"
        "Points1=5\n"
        "\n"
        "[Other]\n"
        "Name1=keep me\n";
    TSettingsFile file(text);
    file.SetValue("High", "Name1", "New, Name; 100%");
    // Years1 is new to an existing section, so it is placed right after that section's last key
    // line (Points1), before the blank line.
    file.SetValue("High", "Years1", "2");
    // An unknown section is appended after a blank line. The CR and LF inside the value each
    // become a space ("a\r\nb" gives "a  b"), so a value can never start a line of its own.
    file.SetValue("Fresh", "Key", "a\r\nb");
    EXPECT_EQ(file.Text(),
              "; the player's own notes\n"
              "[Window]\n"
              "Left = 10\n"
              "\n"
              "[ high ]\n"
              "name1=New, Name; 100%\n"
              "Points1=5\n"
              "Years1=2\n"
              "\n"
              "[Other]\n"
              "Name1=keep me\n"
              "\n"
              "[Fresh]\n"
              "Key=a  b\n");
    // Reading the written text back with other letter case finds the new value unchanged, commas,
    // semicolon and percent sign included.
    EXPECT_EQ(TSettingsFile(file.Text()).Value("high", "NAME1"), "New, Name; 100%");
}

// Line ends follow the file: with CRLF lines, both the rewritten and the added lines end in CRLF.
// The last line, which had no line end, gets one. The byte order mark stays in front.
TEST(SettingsFileWriting, KeepsLineEndsAndByteOrderMark)
{
    TSettingsFile file("\xEF\xBB\xBF[High]\r\nName1=A\r\nPoints1=1");
    file.SetValue("High", "Points1", "2");
    file.SetValue("High", "Years1", "1");
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[High]\r\nName1=A\r\nPoints1=2\r\nYears1=1\r\n");

    // A file with no text at all starts with LF line ends.
    TSettingsFile empty;
    empty.SetValue("High", "Name1", "Ann");
    EXPECT_EQ(empty.Text(), "[High]\nName1=Ann\n");
}

// A missing settings file reads as empty and can still be written.
TEST(SettingsFileThroughTheHost, AMissingFileReadsEmpty)
{
    FakeHost host;
    TSettingsFile file = ReadSettingsFile(host);
    EXPECT_EQ(file.Value("High", "Name1"), std::nullopt);
    file.SetValue("High", "Name1", "Ann");
    EXPECT_TRUE(WriteSettingsFile(host, file));
    EXPECT_EQ(host.Files[host.SettingsFilePath()], "[High]\nName1=Ann\n");
    // Once the host fails writes to this path, WriteSettingsFile returns false and the earlier
    // contents remain as they were.
    host.FailingWrites = {host.SettingsFilePath()};
    EXPECT_FALSE(WriteSettingsFile(host, TSettingsFile("[High]\n")));
    EXPECT_EQ(host.Files[host.SettingsFilePath()], "[High]\nName1=Ann\n");
}

// The settings file is kept only in the encodings and line ends the game
// reads whole; anything else is read as empty and never written back, so
// nothing the player or another program put there is lost.
TEST(SettingsFileText, WhatIsReadWholeAndWhatIsLeftAlone)
{
    using namespace std::string_literals;
    struct Row {
        const char* What;
        std::string Text;
        bool GameText;
    };
    const Row rows[] = {
        {"empty", "", true},
        {"UTF-8 with LF", "[High]\nName1=J\xC3\xB6rg\n", true},
        {"UTF-8 with CRLF and a byte order mark", "\xEF\xBB\xBF[High]\r\nName1=Ann\r\n", true},
        {"no line end after the last line", "[High]\r\nName1=Ann", true},
        {"LF and CRLF mixed", "[High]\nName1=Ann\r\n", true},
        {"UTF-16 little-endian with its mark", "\xFF\xFE[\0H\0]\0\r\0\n\0"s, false},
        {"UTF-16 big-endian with its mark", "\xFE\xFF\0[\0H\0]\0\n"s, false},
        {"UTF-16 without a mark", "[\0H\0i\0g\0h\0]\0\n\0"s, false},
        {"carriage returns alone as line ends", "[High]\rName1=Ann\r", false},
        {"a carriage return at the very end", "[High]\nName1=Ann\r", false},
        {"Latin-1, not UTF-8", "[High]\nName1=J\xF6rg\n", false},
        {"a cut UTF-8 sequence", "[High]\nName1=J\xC3", false},
        {"a NUL byte", "[High]\nName1=A\0nn\n"s, false},
    };
    // Every row is checked twice: directly with IsSettingsText, and through a host holding it as
    // the settings file.
    for (const Row& row : rows) {
        EXPECT_EQ(IsSettingsText(row.Text), row.GameText) << row.What;
        FakeHost host;
        host.Files[host.SettingsFilePath()] = row.Text;
        TSettingsFile file = ReadSettingsFile(host);
        EXPECT_EQ(file.CanBeWrittenBack(), row.GameText) << row.What;
        // SetValue is still accepted on text that cannot be written back. Only the write refuses,
        // so the host's bytes stay unchanged.
        file.SetValue("High", "Name2", "Bo");
        EXPECT_EQ(WriteSettingsFile(host, file), row.GameText) << row.What;
        if (!row.GameText) {
            EXPECT_EQ(file.Value("High", "Name1"), std::nullopt) << row.What << ": read as empty";
            EXPECT_EQ(host.Files[host.SettingsFilePath()], row.Text) << row.What << ": left byte for byte";
        }
    }
}

// Here the file exists but cannot be read, unlike a missing one. It must never be overwritten,
// even after a value is set.
TEST(SettingsFileThroughTheHost, AFileThatCannotBeReadIsNeverWritten)
{
    // Too large, not a regular file, no permission: the host cannot read it.
    FakeHost host;
    host.Unreadable = {host.SettingsFilePath()};
    TSettingsFile file = ReadSettingsFile(host);
    EXPECT_FALSE(file.CanBeWrittenBack());
    file.SetValue("High", "Name1", "Ann");
    EXPECT_FALSE(WriteSettingsFile(host, file));
    // The file map stays empty, so the write never reached the host.
    EXPECT_TRUE(host.Files.empty());
}

}  // namespace
