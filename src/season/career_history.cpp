/*
 * Keeps the player's career record beside the game state: a list of closed tournament entries and
 * the entry of the tournament now being played. StartHistory opens a record at a tournament's
 * start, and RebuildHistory rebuilds one from the savegame's per-tournament results when no usable
 * record exists. HistoryFits checks a loaded record against the state. During play,
 * RecordPlayerMatch updates the current entry after each of the player's matches, and
 * FollowTournamentClose moves that entry into the list once the state has gone on to another
 * tournament. The remaining functions build the record's file name and the texts shown for its
 * notes.
 */
#include "season/career_history.h"

#include "season/calendar_advance.h"
#include "season/tournament.h"
#include "world/calendar.h"
#include "world/ranking.h"

#include <algorithm>
#include <cstdint>

namespace {

// The round counter counts down to this value, the final; a match won at it gives the title.
constexpr int kFinalRound = 2;

// Seasons count from 1: with no years completed, the season is 1.
int SeasonOf(const TGameState& g) { return g.YearsCompleted + 1; }

int PrizeFor(int points)
{
    // Eight dollars per point, held within int: negative points give 0, so 25 points give 200.
    return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(kPrizePerPoint) * points, 0, INT32_MAX));
}

bool PlayerAmong(const TGameState& g, int slots)
{
    // Only the first slots places form the field. The count is clamped to 0..kMageCount, so a
    // field size read from a file cannot reach past the roster.
    const auto end = g.DrawSlots.begin() + std::clamp(slots, 0, kMageCount);
    return std::find(g.DrawSlots.begin(), end, kPlayer) != end;
}

// The tournament g has just entered, before any of its matches: the whole
// field is still in the draw.
TTournamentEntry EntryAtStart(const TGameState& g)
{
    TTournamentEntry entry;
    entry.Year = SeasonOf(g);
    entry.Tournament = g.CurrentTournament;
    entry.MatchesKnown = true;
    entry.Entered = g.Player().Entered == 1;
    entry.InDraw = entry.Entered && PlayerAmong(g, FieldSize(CalendarEntry(g.CurrentTournament).Class));
    return entry;
}

// The tournament of a loaded state: followed from its start only when none
// of its matches has been played yet.
TTournamentEntry EntryOfLoadedState(const TGameState& g)
{
    const int cls = CalendarEntry(g.CurrentTournament).Class;
    // A current match of -1 together with the entry round counter means nothing has been played
    // yet. Otherwise MatchesKnown stays false, and Outcome reports Unknown.
    if (g.CurrentMatch == -1 && g.RoundCounter == EntryRoundCounter(cls))
        return EntryAtStart(g);
    TTournamentEntry entry;
    entry.Year = SeasonOf(g);
    entry.Tournament = g.CurrentTournament;
    entry.Entered = g.Player().Entered == 1;
    return entry;
}

bool ValidPlace(int year, int tournament) { return year >= 1 && tournament >= 0 && tournament < kTournamentCount; }

// Whether b is the tournament right after a. A year read from a file may be
// the largest int: the next one is counted wider.
bool Follows(const TTournamentEntry& a, const TTournamentEntry& b)
{
    // For the last tournament of a season, b must be tournament 0 of the next year; counting in
    // int64 keeps a year of INT32_MAX from overflowing.
    if (a.Tournament + 1 < kTournamentCount)
        return b.Year == a.Year && b.Tournament == a.Tournament + 1;
    return std::int64_t{b.Year} == std::int64_t{a.Year} + 1 && b.Tournament == 0;
}

// Whether the savegame's slot of the entry's tournament still holds its
// result: this season's tournaments before the current one, and last
// season's from the current one on.
bool SlotHoldsEntry(const TTournamentEntry& entry, const TGameState& g)
{
    // For example, in season 3 at tournament 4, the slot still holds year 3's tournament 2 and
    // year 2's tournament 6. Year 2's tournament 1 has already been overwritten this season.
    if (entry.Year == SeasonOf(g))
        return entry.Tournament < g.CurrentTournament;
    return entry.Year == SeasonOf(g) - 1 && entry.Tournament >= g.CurrentTournament;
}

}  // namespace

// The checks run in order of precedence. Absent is left for an entry that was in the draw but has
// neither a title nor a lost match.
TTournamentOutcome TTournamentEntry::Outcome() const
{
    if (!MatchesKnown)
        return TTournamentOutcome::Unknown;
    if (!Entered)
        return TTournamentOutcome::Declined;
    if (!InDraw)
        return TTournamentOutcome::NotQualified;
    if (TitleWon)
        return TTournamentOutcome::Title;
    if (MatchesLost > 0)
        return TTournamentOutcome::Lost;
    return TTournamentOutcome::Absent;
}

TCareerHistory StartHistory(const TGameState& g)
{
    TCareerHistory history;
    history.PlayerName = g.Player().Name;
    history.Current = EntryAtStart(g);
    return history;
}

TCareerHistory RebuildHistory(const TGameState& g, std::string note)
{
    TCareerHistory history;
    history.PlayerName = g.Player().Name;
    history.Note = std::move(note);
    // Slot t of the results holds this season's tournament t when it is
    // before the current one, else last season's.
    for (int back = kTournamentCount; back >= 1; --back) {
        const int t = (g.CurrentTournament - back + kTournamentCount) % kTournamentCount;
        const int year = t < g.CurrentTournament ? SeasonOf(g) : SeasonOf(g) - 1;
        if (year < 1)
            continue;
        TTournamentEntry entry;
        entry.Year = year;
        entry.Tournament = t;
        entry.TournamentPoints = g.Player().Results[t];
        entry.Prize = PrizeFor(entry.TournamentPoints);
        // Nothing has changed the ranking since the last tournament closed.
        if (back == 1)
            entry.RankingPosition = RankingPositionOf(g, kPlayer) + 1;
        history.Entries.push_back(entry);
    }
    history.Current = EntryOfLoadedState(g);
    return history;
}

bool HistoryFits(const TCareerHistory& history, const TGameState& g)
{
    const TTournamentEntry& current = history.Current;
    // Entered is compared only when the record followed the tournament from its start.
    if (history.PlayerName != g.Player().Name || current.Year != SeasonOf(g) ||
        current.Tournament != g.CurrentTournament)
        return false;
    if (current.MatchesKnown && current.Entered != (g.Player().Entered == 1))
        return false;
    for (std::size_t i = 0; i < history.Entries.size(); ++i) {
        const TTournamentEntry& entry = history.Entries[i];
        // The entries must form an unbroken chain that ends right before the current tournament.
        const TTournamentEntry& next = i + 1 < history.Entries.size() ? history.Entries[i + 1] : current;
        if (!ValidPlace(entry.Year, entry.Tournament) || !Follows(entry, next))
            return false;
        if (SlotHoldsEntry(entry, g) && entry.TournamentPoints != g.Player().Results[entry.Tournament])
            return false;
    }
    // The ranking is rebuilt from the same results on a load.
    if (!history.Entries.empty()) {
        const TTournamentEntry& last = history.Entries.back();
        if (last.RankingPosition != 0 && last.RankingPosition != RankingPositionOf(g, kPlayer) + 1)
            return false;
    }
    return true;
}

void RecordPlayerMatch(TCareerHistory& history, const TMatchReport& decision, const TGameState& g)
{
    TTournamentEntry& entry = history.Current;
    const bool won = decision.Winner == kPlayer;
    // A match the player took no part in leaves the record unchanged.
    if (!won && decision.Loser != kPlayer)
        return;
    const bool knockOut = decision.How == TMatchEnd::KnockOut;
    entry.LastRound = g.RoundCounter;
    if (won) {
        ++entry.MatchesWon;
        entry.KnockOutsGiven += knockOut ? 1 : 0;
        entry.TitleWon = entry.TitleWon || g.RoundCounter == kFinalRound;
    } else {
        ++entry.MatchesLost;
        entry.KnockOutsTaken += knockOut ? 1 : 0;
    }
}

bool FollowTournamentClose(TCareerHistory& history, const TGameState& g)
{
    TTournamentEntry& entry = history.Current;
    // While the state still stands at the entry's tournament, nothing has closed yet.
    if (entry.Year == SeasonOf(g) && entry.Tournament == g.CurrentTournament)
        return false;
    const TMageRecord& player = g.Player();
    // The points come from the slot CloseTournament has just written. A tournament outside the
    // calendar keeps the points it had.
    if (entry.Tournament >= 0 && entry.Tournament < kTournamentCount)
        entry.TournamentPoints = player.Results[entry.Tournament];
    entry.Prize = PrizeFor(entry.TournamentPoints);
    entry.RankingPosition = RankingPositionOf(g, kPlayer) + 1;
    entry.Closed = true;
    entry.Level = player.Level;
    entry.Money = player.Money;
    history.Entries.push_back(entry);
    // The new current entry is taken from the tournament the state now stands at.
    history.Current = EntryAtStart(g);
    return true;
}

std::string NoteText(std::string_view note, const TextSource& texts)
{
    // Known notes are stored by their English source and translated on display; any other note is
    // shown as written.
    for (const Translatable known : {kNoteNoCompanion, kNoteDamagedCompanion, kNoteForeignCompanion})
        if (note == known.source)
            return texts.Text(known);
    return std::string(note);
}

std::string RefusedHistoryMessage(Translatable note, const std::optional<std::string>& keptAs, const TextSource& texts)
{
    std::string message = texts.Text(note);
    if (keptAs) {
        // Beside the savegame, as the record was: its name is enough.
        const std::size_t slash = keptAs->find_last_of('/');
        message += " " + texts.Text(TR_TEXT("CareerRecord",
                                            "The file is kept as \"%1\", and a new record is saved with the savegame."),
                                    {keptAs->substr(slash == std::string::npos ? 0 : slash + 1)});
    } else {
        message += " " + texts.Text(TR_TEXT("CareerRecord", "The file cannot be moved aside: it is left as it is, "
                                                            "and the savegame is saved without its record."));
    }
    return message;
}

std::string CompanionPath(std::string_view savegamePath)
{
    constexpr std::string_view kSavegameEnding = ".sav";
    std::string path(savegamePath);
    // "a.sav" gives "a.history", and "x" gives "x.history". A bare ".sav" is not shortened and
    // gives ".sav.history".
    if (path.size() > kSavegameEnding.size() && path.ends_with(kSavegameEnding))
        path.resize(path.size() - kSavegameEnding.size());
    return path + ".history";
}
