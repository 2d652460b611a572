#pragma once
#include "core/game_state.h"
#include "core/host.h"

// Sets up the duel state for a match between first and second.
void SetUpMatch(TGameState& g, int firstMage, int secondMage);
// One exchange of the player's match with the spell clicked: an attack spell
// 0..29 while the player attacks, a defence spell 0..17 while it defends.
void PlayDuelTurn(TGameState& g, Host& host, int spell);
