#pragma once
#include "core/game_state.h"
#include "core/host.h"
#include "duel/exchange_report.h"

#include <optional>

// Sets up the duel state for a match between first and second.
void SetUpMatch(TGameState& g, int firstMage, int secondMage);
// One exchange of the player's match with the spell clicked: an attack spell
// 0..29 while the player attacks, a defence spell 0..17 while it defends.
// Nothing happens, and nothing is reported, once the match is decided or for
// a spell outside the phase.
std::optional<TExchangeReport> PlayDuelTurn(TGameState& g, Host& host, int spell);
