#pragma once
// The player's match told in words, from the reports the rules return: one
// sentence group for each exchange and a few lines for the decision. Only
// the player's own matches are told, so the player is "you" and the other
// mage goes by its name; the player is always the match's first mage.

#include "core/game_state.h"
#include "core/translatable.h"
#include "duel/exchange_report.h"
#include "duel/match_log.h"

#include <string>
#include <vector>

// What an exchange came to, as the words tell it.
enum class TExchangeOutcome {
    BothFail,           // neither cast worked
    AttackFails,        // the attack failed, the defence worked
    Blocked,            // the attack worked and the working defence stopped it
    HitDefenceFails,    // an elemental attack hit through a failed defence
    HitNotBlocked,      // an elemental attack hit through a working defence that does not stop it
    HitTakenAway,       // it hit, but "Life Protection" took the damage away
    OtherDefenceFails,  // an attack of the Other group acted; the defence failed
    OtherNotBlocked,    // an attack of the Other group acted through a working defence
};
TExchangeOutcome OutcomeOf(const TExchangeReport& exchange);

// "Attack 3 of 5: you cast Fire Storm (20 MP), it works. Wilma Nightingale
// defends with Fireproof (1 MP), it works: blocked." and what an Other spell
// did; a knock-out or a give-up of the exchange is told by DecisionWords.
std::string ExchangeWords(const TGameState& g, const TExchangeReport& exchange, const TextSource& texts);

// The decision in words: who won and how, the score, money taken, the
// tournament points, then what the player's casts earned over the match
// (from the log) and each level reached with its talent and new maxima.
std::vector<std::string> DecisionWords(const TGameState& g, const TMatchReport& decision, const TMatchLog& log,
                                       const TextSource& texts);
