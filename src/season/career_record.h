#pragma once
// The career record: what the history adds up to (titles, matches,
// knock-outs, the best ranking, prize money by season, the seasons'
// summaries), and the record as plain text for the script mode.

#include "season/career_history.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The sums are wider than the entries they add up: a thousand seasons of
// the largest prizes a file may hold still fit.
struct TSeasonPrize {
    int Year = 0;
    std::int64_t Prize = 0;
};

struct TCareerTables {
    std::vector<TTournamentEntry> Titles;  // the finals won, oldest first
    std::int64_t MatchesWon = 0;
    std::int64_t MatchesLost = 0;
    std::int64_t KnockOutsGiven = 0;
    std::int64_t KnockOutsTaken = 0;
    // The first tournament after which the player stood highest.
    std::optional<TTournamentEntry> BestRanking;
    std::vector<TSeasonPrize> PrizeBySeason;  // oldest first
};
TCareerTables CareerTables(const TCareerHistory& history);

// One season as it ended (or stands, for the season in progress).
struct TSeasonSummary {
    int Year = 0;
    bool Complete = false;  // its last tournament has closed
    int Tournaments = 0;    // closed tournaments of it in the history
    int FinalRanking = 0;   // after its last closed tournament; 0 not known
    std::int64_t Points = 0;
    int Titles = 0;
    int MatchesWon = 0;
    int MatchesLost = 0;
    int KnockOutsGiven = 0;
    int KnockOutsTaken = 0;
    std::int64_t Prize = 0;
    bool MatchesKnown = true;  // every tournament of it was followed from its start
};
// The seasons in the history, oldest first.
std::vector<TSeasonSummary> SeasonSummaries(const TCareerHistory& history);
// "Season 2 is over: ranked 14th with 312 tournament points; 2 titles, ..."
std::string SeasonSummaryText(const TSeasonSummary& season, const TextSource& texts);
// The summary of the season that the history's last closed tournament ended,
// if it ended one.
std::optional<std::string> EndedSeasonSummary(const TCareerHistory& history, const TextSource& texts);

// "1st", "2nd", "3rd", "4th", "11th", "21st", "112th".
std::string PlaceOrdinal(int place, const TextSource& texts);
// How the player fared: "Title", "Final", "2nd Round", "Declined", ...
std::string OutcomeText(const TTournamentEntry& entry, const TextSource& texts);
// "Darkland Spring Festival" for the entry's calendar place.
std::string TournamentName(const TTournamentEntry& entry, const TextSource& texts);

// The record's tables as lines of tab-separated fields (a field not known
// is "-"):
//   career NAME
//   note TEXT                                    (only when there is one)
//   tournament YEAR NUMBER NAME CLASS RANKING POINTS PRIZE LEVEL MONEY RESULT WON LOST KO-GIVEN KO-TAKEN
//   title YEAR NAME
//   matches WON LOST
//   knockouts GIVEN TAKEN
//   best RANKING YEAR NAME
//   prize YEAR AMOUNT
//   season YEAR SUMMARY                           (the seasons that ended)
std::string CareerRecordText(const TCareerHistory& history, const TextSource& texts);
