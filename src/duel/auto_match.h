#pragma once
#include "core/game_state.h"
#include "core/host.h"

// Plays the match set up in the duel state to its decision, without display.
void AutoPlayMatch(TGameState& g, Host& host);
