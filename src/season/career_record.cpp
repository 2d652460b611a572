#include "season/career_record.h"

#include "season/tournament.h"
#include "world/calendar.h"

#include <string_view>

namespace {

constexpr const char* kUnknown = "-";

std::string Known(bool known, int value) { return known ? std::to_string(value) : kUnknown; }

// "3 titles", "1 title".
std::string Counted(std::int64_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

int ClassOf(const TTournamentEntry& entry)
{
    return entry.Tournament >= 0 && entry.Tournament < kTournamentCount ? CalendarEntry(entry.Tournament).Class : 0;
}

void AddLine(std::string& text, std::initializer_list<std::string> fields)
{
    bool first = true;
    for (const std::string& field : fields) {
        if (!first)
            text += '\t';
        text += field;
        first = false;
    }
    text += '\n';
}

}  // namespace

std::string PlaceOrdinal(int place)
{
    const int lastTwo = place % 100;
    const char* ending = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (place % 10) {
        case 1: ending = "st"; break;
        case 2: ending = "nd"; break;
        case 3: ending = "rd"; break;
        default: break;
        }
    }
    return std::to_string(place) + ending;
}

std::string TournamentName(const TTournamentEntry& entry)
{
    return ClassOf(entry) == 0 ? std::string() : std::string(CalendarEntry(entry.Tournament).Name);
}

std::string OutcomeText(const TTournamentEntry& entry)
{
    switch (entry.Outcome()) {
    case TTournamentOutcome::Unknown: return "not known";
    case TTournamentOutcome::Declined: return "Declined";
    case TTournamentOutcome::NotQualified: return "Not qualified";
    case TTournamentOutcome::Absent: return "Not played";
    case TTournamentOutcome::Title: return "Title";
    case TTournamentOutcome::Lost: break;
    }
    return RoundName(entry.LastRound, ClassOf(entry));
}

TCareerTables CareerTables(const TCareerHistory& history)
{
    TCareerTables tables;
    for (const TTournamentEntry& entry : history.Entries) {
        if (entry.Outcome() == TTournamentOutcome::Title)
            tables.Titles.push_back(entry);
        tables.MatchesWon += entry.MatchesWon;
        tables.MatchesLost += entry.MatchesLost;
        tables.KnockOutsGiven += entry.KnockOutsGiven;
        tables.KnockOutsTaken += entry.KnockOutsTaken;
        if (entry.RankingPosition > 0 &&
            (!tables.BestRanking || entry.RankingPosition < tables.BestRanking->RankingPosition))
            tables.BestRanking = entry;
        if (tables.PrizeBySeason.empty() || tables.PrizeBySeason.back().Year != entry.Year)
            tables.PrizeBySeason.push_back({entry.Year, 0});
        tables.PrizeBySeason.back().Prize += entry.Prize;
    }
    return tables;
}

std::vector<TSeasonSummary> SeasonSummaries(const TCareerHistory& history)
{
    std::vector<TSeasonSummary> seasons;
    for (const TTournamentEntry& entry : history.Entries) {
        if (seasons.empty() || seasons.back().Year != entry.Year)
            seasons.push_back({.Year = entry.Year});
        TSeasonSummary& season = seasons.back();
        ++season.Tournaments;
        season.Complete = entry.Tournament == kTournamentCount - 1;
        season.FinalRanking = entry.RankingPosition;
        season.Points += entry.TournamentPoints;
        season.Titles += entry.Outcome() == TTournamentOutcome::Title ? 1 : 0;
        season.MatchesWon += entry.MatchesWon;
        season.MatchesLost += entry.MatchesLost;
        season.KnockOutsGiven += entry.KnockOutsGiven;
        season.KnockOutsTaken += entry.KnockOutsTaken;
        season.Prize += entry.Prize;
        season.MatchesKnown = season.MatchesKnown && entry.MatchesKnown;
    }
    return seasons;
}

std::string SeasonSummaryText(const TSeasonSummary& season)
{
    std::string text = "Season " + std::to_string(season.Year) + (season.Complete ? " is over: " : " so far: ");
    text += season.FinalRanking > 0 ? "ranked " + PlaceOrdinal(season.FinalRanking) + " with " : std::string();
    text += Counted(season.Points, "tournament point", "tournament points") + ", $" + std::to_string(season.Prize) +
            " in prize money";
    if (season.MatchesKnown) {
        text += "; " + Counted(season.Titles, "title", "titles") + ", " +
                Counted(season.MatchesWon, "match", "matches") + " won and " + std::to_string(season.MatchesLost) +
                " lost, " + Counted(season.KnockOutsGiven, "knock-out", "knock-outs") + " given and " +
                std::to_string(season.KnockOutsTaken) + " taken";
    }
    if (season.Tournaments < kTournamentCount && season.Complete)
        text += " (the record holds " + Counted(season.Tournaments, "tournament", "tournaments") + " of it)";
    return text + ".";
}

std::optional<std::string> EndedSeasonSummary(const TCareerHistory& history)
{
    if (history.Entries.empty() || history.Entries.back().Tournament != kTournamentCount - 1)
        return std::nullopt;
    return SeasonSummaryText(SeasonSummaries(history).back());
}

std::string CareerRecordText(const TCareerHistory& history)
{
    std::string text;
    AddLine(text, {"career", history.PlayerName});
    if (!history.Note.empty())
        AddLine(text, {"note", history.Note});
    for (const TTournamentEntry& e : history.Entries) {
        // A tournament followed only from a load inside it still counts the
        // matches seen; its result is not known.
        const bool matches = e.MatchesKnown || e.Closed;
        AddLine(text,
                {"tournament", std::to_string(e.Year), std::to_string(e.Tournament + 1), TournamentName(e),
                 ClassLetter(ClassOf(e)), Known(e.RankingPosition > 0, e.RankingPosition),
                 std::to_string(e.TournamentPoints), std::to_string(e.Prize), Known(e.Closed, e.Level),
                 Known(e.Closed, e.Money), e.MatchesKnown ? OutcomeText(e) : kUnknown, Known(matches, e.MatchesWon),
                 Known(matches, e.MatchesLost), Known(matches, e.KnockOutsGiven), Known(matches, e.KnockOutsTaken)});
    }
    const TCareerTables tables = CareerTables(history);
    for (const TTournamentEntry& title : tables.Titles)
        AddLine(text, {"title", std::to_string(title.Year), TournamentName(title)});
    AddLine(text, {"matches", std::to_string(tables.MatchesWon), std::to_string(tables.MatchesLost)});
    AddLine(text, {"knockouts", std::to_string(tables.KnockOutsGiven), std::to_string(tables.KnockOutsTaken)});
    if (tables.BestRanking)
        AddLine(text, {"best", std::to_string(tables.BestRanking->RankingPosition),
                       std::to_string(tables.BestRanking->Year), TournamentName(*tables.BestRanking)});
    for (const TSeasonPrize& season : tables.PrizeBySeason)
        AddLine(text, {"prize", std::to_string(season.Year), std::to_string(season.Prize)});
    for (const TSeasonSummary& season : SeasonSummaries(history))
        if (season.Complete)
            AddLine(text, {"season", std::to_string(season.Year), SeasonSummaryText(season)});
    return text;
}
