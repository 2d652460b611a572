// The settings file: the reading rules and writing that keeps the rest.

#include "persistence/settings_file.h"

#include "support/fake_host.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(SettingsFileReading, NamesMatchLooselyValuesAreTakenExactly)
{
    struct Row {
        const char* What;
        std::string Text;
        std::optional<std::string> Value;  // of Name1 in High
    };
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
    file.SetValue("High", "Years1", "2");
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
    EXPECT_EQ(TSettingsFile(file.Text()).Value("high", "NAME1"), "New, Name; 100%");
}

TEST(SettingsFileWriting, KeepsLineEndsAndByteOrderMark)
{
    TSettingsFile file("\xEF\xBB\xBF[High]\r\nName1=A\r\nPoints1=1");
    file.SetValue("High", "Points1", "2");
    file.SetValue("High", "Years1", "1");
    EXPECT_EQ(file.Text(), "\xEF\xBB\xBF[High]\r\nName1=A\r\nPoints1=2\r\nYears1=1\r\n");

    TSettingsFile empty;
    empty.SetValue("High", "Name1", "Ann");
    EXPECT_EQ(empty.Text(), "[High]\nName1=Ann\n");
}

TEST(SettingsFileThroughTheHost, AMissingFileReadsEmpty)
{
    FakeHost host;
    TSettingsFile file = ReadSettingsFile(host);
    EXPECT_EQ(file.Value("High", "Name1"), std::nullopt);
    file.SetValue("High", "Name1", "Ann");
    EXPECT_TRUE(WriteSettingsFile(host, file));
    EXPECT_EQ(host.Files[host.SettingsFilePath()], "[High]\nName1=Ann\n");
    host.FailingWrites = {host.SettingsFilePath()};
    EXPECT_FALSE(WriteSettingsFile(host, TSettingsFile("[High]\n")));
    EXPECT_EQ(host.Files[host.SettingsFilePath()], "[High]\nName1=Ann\n");
}

}  // namespace
