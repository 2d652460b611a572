#pragma once
// The career's history: what stood after every tournament of the career
// (the player's ranking, points, level and money, and how it fared). It is
// kept beside the game state, followed from what the rules report, and saved
// in a companion file beside the savegame; the savegame itself never holds it.

#include "core/game_state.h"
#include "core/translatable.h"
#include "duel/exchange_report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the player fared in one tournament.
enum class TTournamentOutcome {
    Unknown,       // the history began inside the tournament, after a match of it
    Declined,      // said No to the question to take part
    NotQualified,  // ranked too low for the field
    Absent,        // in the draw but never played (a hand-edited savegame)
    Lost,          // lost a match: LastRound says which
    Title,         // won the final
};

struct TTournamentEntry {
    int Year = 1;        // the season, counting from 1
    int Tournament = 0;  // calendar index 0..29

    // After the tournament closed. A tournament the history only rebuilt from
    // a savegame knows its points; its ranking position only when it was the
    // last one before the save.
    int RankingPosition = 0;  // 1 = first; 0 = not known
    int TournamentPoints = 0;
    int Prize = 0;
    bool Closed = false;  // Level and Money were seen at the close
    int Level = 0;
    int Money = 0;

    // The player's part: followed from the start of the tournament when
    // MatchesKnown, else not known.
    bool MatchesKnown = false;
    bool Entered = false;
    bool InDraw = false;
    int LastRound = 0;  // the RoundCounter of its last match (2 = the final); 0 none
    bool TitleWon = false;
    int MatchesWon = 0;
    int MatchesLost = 0;
    int KnockOutsGiven = 0;
    int KnockOutsTaken = 0;

    TTournamentOutcome Outcome() const;
    bool operator==(const TTournamentEntry&) const = default;
};

struct TCareerHistory {
    std::string PlayerName;
    std::vector<TTournamentEntry> Entries;  // the closed tournaments, oldest first
    TTournamentEntry Current;               // the tournament in progress
    // One line when the record does not reach back to the career's start.
    std::string Note;
    // The digest of the savegame text the file was written with; empty in a
    // history from before the files named their savegame.
    std::string Savegame;
    // Which career this is, whatever its files are called: the digest of
    // the state the history began with (a new career's first state, or the
    // savegame it was first loaded from). Names the career's autosave.
    std::string Career;

    bool operator==(const TCareerHistory&) const = default;
};

// A new career's history: nothing closed yet, its first tournament entered.
TCareerHistory StartHistory(const TGameState& g);
// The history a savegame alone gives: the player's last 30 results as the
// points of the last 30 tournaments, the current ranking for the last of them,
// and the note that says why the record starts there.
TCareerHistory RebuildHistory(const TGameState& g, std::string note);
// Whether a history read from a file belongs to this state: the same player,
// standing at the same tournament, with the same points for
// the tournaments the savegame still holds, in calendar order.
bool HistoryFits(const TCareerHistory& history, const TGameState& g);

// A decision of the player's match (by any means: points, knock-out, giving
// up, retreat), in the round g stands in.
void RecordPlayerMatch(TCareerHistory& history, const TMatchReport& decision, const TGameState& g);
// Closes the current entry when g has moved on to the next tournament (the
// town's "Next"); true when it did.
bool FollowTournamentClose(TCareerHistory& history, const TGameState& g);

// The companion file of a savegame: NAME.sav gives NAME.history, any other
// name gets ".history" added.
std::string CompanionPath(std::string_view savegamePath);

// The most a history file may hold. A career is saved with its state's
// bounds (years, points, money); the history keeps to the same, so that
// what the record adds up stays clear of overflow, and a file beyond them
// was not written by the game.
inline constexpr int kLargestHistoryNote = 1000;       // bytes
inline constexpr int kMostHistoryEntries = 30 * 1000;  // a thousand seasons
inline constexpr std::size_t kLargestHistoryFile = 16u * 1024 * 1024;

// How the history is written to and read from its file. The game only says
// when; the host that knows a file format does the rest.
struct TCareerHistoryCodec {
    std::string (*Encode)(const TCareerHistory&) = nullptr;
    std::optional<TCareerHistory> (*Decode)(std::string_view) = nullptr;  // empty when damaged or foreign
};

// The notes for a record that starts from the savegame.
// The history keeps a note in its English words, which name it in the file
// whatever the player's language; NoteText shows it in the player's.
inline constexpr Translatable kNoteNoCompanion = TR_TEXT(
    "CareerRecord",
    "No career record was found beside this savegame: the record starts from the savegame's last 30 results.");
inline constexpr Translatable kNoteDamagedCompanion = TR_TEXT(
    "CareerRecord",
    "The career record beside this savegame cannot be read: the record starts from the savegame's last 30 results.");
inline constexpr Translatable kNoteForeignCompanion =
    TR_TEXT("CareerRecord",
            "The career record beside this savegame belongs to another career or save: the record starts from the "
            "savegame's last 30 results.");

// A history's note in the player's language; a note the game does not know
// (a hand-edited file) as it is.
std::string NoteText(std::string_view note, const TextSource& texts);

// What the player is told when a record beside a savegame was refused: the
// note, and what became of the file (set aside under that name, or left
// where it is when it could not be moved).
std::string RefusedHistoryMessage(Translatable note, const std::optional<std::string>& keptAs, const TextSource& texts);
