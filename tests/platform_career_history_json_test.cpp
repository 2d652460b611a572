// The career history's companion file: what is written reads back the same,
// and a document that is not a history of this version, or holds a value out
// of its bounds, is refused as a whole.

#include "platform/career_history_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TCareerHistory SampleHistory()
{
    TCareerHistory history;
    history.PlayerName = "Ann \xc3\x89xample \"the Bold\"";
    history.Note = "a note";
    history.Savegame = "fnv1a64:0123456789abcdef";
    history.Career = "fnv1a64:fedcba9876543210";
    history.Entries.push_back({.Year = 1, .Tournament = 28, .RankingPosition = 0, .TournamentPoints = 5, .Prize = 40});
    history.Entries.push_back({.Year = 1,
                               .Tournament = 29,
                               .RankingPosition = 17,
                               .TournamentPoints = 80,
                               .Prize = 640,
                               .Closed = true,
                               .Level = 12,
                               .Money = 123456,
                               .MatchesKnown = true,
                               .Entered = true,
                               .InDraw = true,
                               .LastRound = 2,
                               .TitleWon = true,
                               .MatchesWon = 7,
                               .KnockOutsGiven = 3});
    history.Current = {.Year = 2,
                       .Tournament = 0,
                       .MatchesKnown = true,
                       .Entered = true,
                       .InDraw = true,
                       .LastRound = 8,
                       .MatchesLost = 1,
                       .KnockOutsTaken = 1};
    return history;
}

// The encoded sample with one piece of its text replaced.
std::string Spoilt(const std::string& from, const std::string& to)
{
    std::string text = EncodeCareerHistory(SampleHistory());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(CareerHistoryJson, ReadsBackWhatItWrote)
{
    const auto decoded = DecodeCareerHistory(EncodeCareerHistory(SampleHistory()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, SampleHistory());
}

TEST(CareerHistoryJson, RefusesWhatIsNotAHistoryOfThisVersion)
{
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", EncodeCareerHistory(SampleHistory()).substr(0, 200)},
        {"a list", "[1, 2, 3]"},
        {"another format", Spoilt("zandrel-career-history", "something-else")},
        {"a later version", Spoilt("\"version\": 2", "\"version\": 3")},
        {"no savegame named in a version 2 file", Spoilt("\"savegame\"", "\"saved\"")},
        {"a fraction", Spoilt("\"points\": 80", "\"points\": 80.5")},
        {"a negative number", Spoilt("\"money\": 123456", "\"money\": -1")},
        {"a number too large", Spoilt("\"money\": 123456", "\"money\": 1e300")},
        {"a tournament outside the calendar", Spoilt("\"tournament\": 29", "\"tournament\": 30")},
        {"a ranking beyond the roster", Spoilt("\"ranking\": 17", "\"ranking\": 129")},
        {"a text for a number", Spoilt("\"level\": 12", "\"level\": \"12\"")},
        {"a flag missing", Spoilt("\"title\": true,", "")},
        {"no current tournament", Spoilt("\"current\"", "\"later\"")},
        // Each number within what a savegame may hold, so that the record's
        // sums cannot run over.
        {"a year past the largest season", Spoilt("\"year\": 2", "\"year\": 2147483647")},
        {"points past a savegame's", Spoilt("\"points\": 80", "\"points\": 1000000001")},
        {"money past a savegame's", Spoilt("\"money\": 123456", "\"money\": 2147483647")},
        {"a level past the highest", Spoilt("\"level\": 12", "\"level\": 9001")},
        // A note of megabytes would hold the record's window for seconds.
        {"a note far longer than the game writes", Spoilt("\"a note\"", "\"" + std::string(1001, 'n') + "\"")},
        {"a player's name longer than a savegame holds", Spoilt("Ann", std::string(300, 'A'))},
    };
    for (const auto& [name, text] : cases)
        EXPECT_FALSE(DecodeCareerHistory(text)) << name;
}

TEST(CareerHistoryJson, AFileOfTheFirstVersionIsStillRead)
{
    // Written before a history named its savegame: read, with no savegame
    // named, and judged by what it holds when loaded.
    std::string text = Spoilt("\"version\": 2", "\"version\": 1");
    text.replace(text.find("\"savegame\""), 8 + 2, "\"ignored\"");
    text.replace(text.find("\"career\""), 6 + 2, "\"unread\"");
    const auto decoded = DecodeCareerHistory(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Savegame, "");
    EXPECT_EQ(decoded->Career, "");
    EXPECT_EQ(decoded->Entries, SampleHistory().Entries);
}

TEST(CareerHistoryJson, AFileFarLargerThanAnyCareerIsRefusedUnread)
{
    std::string text = EncodeCareerHistory(SampleHistory());
    text.insert(text.size() - 2, std::string(kLargestHistoryFile, ' '));
    EXPECT_FALSE(DecodeCareerHistory(text));
}

}  // namespace
