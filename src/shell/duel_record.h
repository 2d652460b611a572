#pragma once
// The duel record: the player's matches of the current tournament in words,
// a line for each exchange once the stage shows its outcome, then the
// decision. It is kept beside the game state for the window's panel and
// status line and for the script mode's record file; it is never saved, and
// the next tournament starts it afresh.

#include "core/game_state.h"
#include "core/translatable.h"
#include "duel/match_log.h"

#include <cstddef>
#include <string>
#include <vector>

struct TRecordedMatch {
    std::string Heading;  // "Blue Hill Championships, 1st Round: you against Wilma Nightingale"
    std::vector<std::string> Lines;
    std::string Decision;  // the decision's lines in one, once it is told
};

class TDuelRecord {
public:
    // A new tournament, or another career, empties the record.
    void FollowTournament(const TGameState& g, const TextSource& texts);
    // Tells what the log holds beyond what has been told already; called
    // when the stage shows the outcome of the log's latest exchange.
    void CatchUp(const TGameState& g, const TMatchLog& log, const TextSource& texts);

    // "Blue Hill Championships, 1st year"; empty before any career.
    const std::string& Title() const { return title_; }
    const std::vector<TRecordedMatch>& Matches() const { return matches_; }
    // The newest line, empty when there is none.
    std::string LastLine() const;
    // The log's number of the match told last.
    int MatchTold() const { return loggedMatch_; }
    // Counts the changes, so that a window can tell when to show it anew.
    int Changes() const { return changes_; }

private:
    std::string player_;
    int year_ = -1;
    int tournament_ = -1;
    std::string title_;
    std::vector<TRecordedMatch> matches_;
    int loggedMatch_ = 0;  // the log's number of the match told last
    std::size_t exchangesTold_ = 0;
    bool decisionTold_ = false;
    int changes_ = 0;
};

// The whole record as plain text: the title, then each match's heading and
// its lines, indented.
std::string DuelRecordText(const TDuelRecord& record, const TextSource& texts);
// The one line under the stage: on the duel screen the match's newest line
// (a decided match's whole decision);
// elsewhere what the player is about in the tournament. log: the player's
// match as its clicks reported it.
std::string StatusLine(const TGameState& g, const TDuelRecord& record, const TMatchLog& log, const TextSource& texts);
