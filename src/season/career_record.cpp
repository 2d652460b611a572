/*
 * Adds up a career history's closed tournaments into totals and season summaries, and writes the
 * whole record as tab-separated lines of text. CareerTables and SeasonSummaries each walk Entries
 * once, oldest first. Each starts a new row whenever the Year differs from the previous entry's,
 * so a season's entries must stand together. SeasonSummaryText puts one summary in the player's
 * language, and EndedSeasonSummary and CareerRecordText are built on these. A field that was not
 * seen is written as "-".
 */
#include "season/career_record.h"

#include "season/tournament.h"
#include "world/calendar.h"

#include <limits>
#include <string_view>

namespace {

constexpr const char* kUnknown = "-";

std::string Known(bool known, int value) { return known ? std::to_string(value) : kUnknown; }

// A count's words: "3 titles", "1 title". A sum beyond an int (a thousand
// seasons of the largest prizes) takes the words of another large count.
std::string Counted(std::int64_t count, Translatable words, const TextSource& texts)
{
    // An int-sized count is handed straight to TextN. A larger one takes the plural words for a
    // million, and the first "1000000" in that text is replaced by the real digits. A text that
    // does not hold those digits is returned as TextN gave it.
    constexpr int kLarge = 1000000;
    if (count >= std::numeric_limits<int>::min() && count <= std::numeric_limits<int>::max())
        return texts.TextN(words, static_cast<int>(count));
    std::string text = texts.TextN(words, kLarge);
    const std::string large = std::to_string(kLarge);
    if (const auto at = text.find(large); at != std::string::npos)
        text.replace(at, large.size(), std::to_string(count));
    return text;
}

int ClassOf(const TTournamentEntry& entry)
{
    // An index outside 0..kTournamentCount-1 gives class 0 without touching the calendar, so
    // callers can test for 0 before calling CalendarEntry themselves.
    return entry.Tournament >= 0 && entry.Tournament < kTournamentCount ? CalendarEntry(entry.Tournament).Class : 0;
}

void AddLine(std::string& text, std::initializer_list<std::string> fields)
{
    // Fields are joined by single tabs and the line ends in a newline: {"matches", "5", "2"} gives
    // "matches\t5\t2\n".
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

std::string PlaceOrdinal(int place, const TextSource& texts) { return Ordinal(place, TOrdinalKind::Place, texts); }

std::string TournamentName(const TTournamentEntry& entry, const TextSource& texts)
{
    // ClassOf is checked first, so a bad calendar index yields an empty name rather than a
    // calendar lookup.
    return ClassOf(entry) == 0 ? std::string() : texts.Text(CalendarEntry(entry.Tournament).Name);
}

std::string OutcomeText(const TTournamentEntry& entry, const TextSource& texts)
{
    switch (entry.Outcome()) {
    case TTournamentOutcome::Unknown: return texts.Text(TR_TEXT("CareerRecord", "not known"));
    case TTournamentOutcome::Declined: return texts.Text(TR_TEXT("CareerRecord", "Declined"));
    case TTournamentOutcome::NotQualified: return texts.Text(TR_TEXT("CareerRecord", "Not qualified"));
    case TTournamentOutcome::Absent: return texts.Text(TR_TEXT("CareerRecord", "Not played"));
    case TTournamentOutcome::Title: return texts.Text(TR_TEXT("CareerRecord", "Title"));
    // Lost leaves the switch, and its text is the name of the round in LastRound, worded for the
    // tournament's class.
    case TTournamentOutcome::Lost: break;
    }
    return RoundName(entry.LastRound, ClassOf(entry), texts);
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
        // Positions of 0 (not known) are skipped. The strict comparison keeps the earliest of
        // equal rankings: positions 14, 9, 9 keep the first 9.
        if (entry.RankingPosition > 0 &&
            (!tables.BestRanking || entry.RankingPosition < tables.BestRanking->RankingPosition))
            tables.BestRanking = entry;
        // A prize row opens whenever the year changes from the last row's. A year that came back
        // after another would get a second row.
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
        // Complete and FinalRanking are overwritten by every entry, so they end as the season's
        // last closed entry left them. A season counts as complete once that entry is the
        // calendar's last tournament.
        season.Complete = entry.Tournament == kTournamentCount - 1;
        season.FinalRanking = entry.RankingPosition;
        season.Points += entry.TournamentPoints;
        season.Titles += entry.Outcome() == TTournamentOutcome::Title ? 1 : 0;
        season.MatchesWon += entry.MatchesWon;
        season.MatchesLost += entry.MatchesLost;
        season.KnockOutsGiven += entry.KnockOutsGiven;
        season.KnockOutsTaken += entry.KnockOutsTaken;
        season.Prize += entry.Prize;
        // Starts true and stays true only while every entry of the season was followed from its
        // start. One unknown entry hides the match line of the whole season.
        season.MatchesKnown = season.MatchesKnown && entry.MatchesKnown;
    }
    return seasons;
}

std::string SeasonSummaryText(const TSeasonSummary& season, const TextSource& texts)
{
    // The season, its ranking, points and prize money; then its matches when
    // every one was seen; then how much of it the record holds.
    const std::string year = std::to_string(season.Year);
    const std::string points = Counted(season.Points, TR_PLURAL("CareerRecord", "%n tournament point(s)"), texts);
    const std::string prize = std::to_string(season.Prize);
    std::string text;
    // A FinalRanking of 0 (not known) picks the wording without a place.
    if (season.FinalRanking > 0) {
        const std::string place = PlaceOrdinal(season.FinalRanking, texts);
        text = season.Complete
                   ? texts.Text(TR_TEXT("CareerRecord", "Season %1 is over: ranked %2 with %3, $%4 in prize money"),
                                {year, place, points, prize})
                   : texts.Text(TR_TEXT("CareerRecord", "Season %1 so far: ranked %2 with %3, $%4 in prize money"),
                                {year, place, points, prize});
    } else {
        text = season.Complete
                   ? texts.Text(TR_TEXT("CareerRecord", "Season %1 is over: %2, $%3 in prize money"), {year, points, prize})
                   : texts.Text(TR_TEXT("CareerRecord", "Season %1 so far: %2, $%3 in prize money"), {year, points, prize});
    }
    if (season.MatchesKnown) {
        text += texts.Text(TR_TEXT("CareerRecord", "; %1, %2 won and %3 lost, %4 given and %5 taken"),
                           {Counted(season.Titles, TR_PLURAL("CareerRecord", "%n title(s)"), texts),
                            Counted(season.MatchesWon, TR_PLURAL("CareerRecord", "%n match(es)"), texts),
                            std::to_string(season.MatchesLost),
                            Counted(season.KnockOutsGiven, TR_PLURAL("CareerRecord", "%n knock-out(s)"), texts),
                            std::to_string(season.KnockOutsTaken)});
    }
    // Only a complete season that holds fewer than kTournamentCount entries says how much of it is
    // recorded. For example, 12 closed entries give "(the record holds 12 tournaments of it)".
    if (season.Tournaments < kTournamentCount && season.Complete)
        text += " " + texts.Text(TR_TEXT("CareerRecord", "(the record holds %1 of it)"),
                           {Counted(season.Tournaments, TR_PLURAL("CareerRecord", "%n tournament(s)"), texts)});
    return text + ".";
}

std::optional<std::string> EndedSeasonSummary(const TCareerHistory& history, const TextSource& texts)
{
    // Gives a summary only when the last closed entry is the calendar's final tournament. The last
    // of SeasonSummaries is then that season, marked Complete.
    if (history.Entries.empty() || history.Entries.back().Tournament != kTournamentCount - 1)
        return std::nullopt;
    return SeasonSummaryText(SeasonSummaries(history).back(), texts);
}

std::string CareerRecordText(const TCareerHistory& history, const TextSource& texts)
{
    std::string text;
    AddLine(text, {"career", history.PlayerName});
    if (!history.Note.empty())
        AddLine(text, {"note", NoteText(history.Note, texts)});
    for (const TTournamentEntry& e : history.Entries) {
        // A tournament followed only from a load inside it still counts the
        // matches seen; its result is not known.
        const bool matches = e.MatchesKnown || e.Closed;
        // The result column needs MatchesKnown, because Outcome could not tell a tournament joined
        // midway from one played from its start.
        AddLine(text,
                {"tournament", std::to_string(e.Year), std::to_string(e.Tournament + 1), TournamentName(e, texts),
                 ClassLetter(ClassOf(e)), Known(e.RankingPosition > 0, e.RankingPosition),
                 std::to_string(e.TournamentPoints), std::to_string(e.Prize), Known(e.Closed, e.Level),
                 Known(e.Closed, e.Money), e.MatchesKnown ? OutcomeText(e, texts) : kUnknown, Known(matches, e.MatchesWon),
                 Known(matches, e.MatchesLost), Known(matches, e.KnockOutsGiven), Known(matches, e.KnockOutsTaken)});
    }
    // The totals come from the same single pass as CareerTables. The lines after the tournaments
    // follow the order the header lists: titles, matches, knock-outs, best ranking, then prize
    // money by season.
    const TCareerTables tables = CareerTables(history);
    for (const TTournamentEntry& title : tables.Titles)
        AddLine(text, {"title", std::to_string(title.Year), TournamentName(title, texts)});
    AddLine(text, {"matches", std::to_string(tables.MatchesWon), std::to_string(tables.MatchesLost)});
    AddLine(text, {"knockouts", std::to_string(tables.KnockOutsGiven), std::to_string(tables.KnockOutsTaken)});
    if (tables.BestRanking)
        AddLine(text, {"best", std::to_string(tables.BestRanking->RankingPosition),
                       std::to_string(tables.BestRanking->Year), TournamentName(*tables.BestRanking, texts)});
    for (const TSeasonPrize& season : tables.PrizeBySeason)
        AddLine(text, {"prize", std::to_string(season.Year), std::to_string(season.Prize)});
    // Only complete seasons get a summary line, so the season in progress is left out of the text.
    for (const TSeasonSummary& season : SeasonSummaries(history))
        if (season.Complete)
            AddLine(text, {"season", std::to_string(season.Year), SeasonSummaryText(season, texts)});
    return text;
}
