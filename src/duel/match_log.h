#pragma once
// The reports of one match in the order they came: its exchanges and its
// decision, and what they add up to. The player's own match is logged beside
// the game state so that the window can tell the player about it; the log is
// not part of the state and is never saved.

#include "duel/exchange_report.h"

#include <optional>
#include <vector>

struct TMatchLog {
    // Counts the matches logged: a new number means a new match's log.
    int Match = 0;
    std::vector<TExchangeReport> Exchanges;
    std::optional<TMatchReport> Decision;
};

// Adds an exchange. One that opens a match, or that does not belong to the
// logged match (decided already, or of other mages), starts a new log.
void LogExchange(TMatchLog& log, const TExchangeReport& exchange);
// Adds the player's retreat, the one decision that comes without an
// exchange; after a decided match it is the next match's whole log.
void LogRetreat(TMatchLog& log, const TMatchReport& retreat);

// What one mage's casts earned over the logged match.
struct TMatchExperience {
    int Points = 0;
    int LevelBefore = 0;  // 0 when the mage cast nothing in the log
    int LevelAfter = 0;
    // The casts that reached a level, in their order, each with the talent it
    // raised and the new LP and MP maxima.
    std::vector<TExperienceReport> LevelUps;
};
TMatchExperience MatchExperience(const TMatchLog& log, int mage);
