#pragma once
#include "core/game_state.h"
#include "core/host.h"

// The prize money of a tournament: dollars per tournament point.
constexpr int kPrizePerPoint = 8;

// The town's "Next": finish or leave the tournament, close it, open the next.
void NextTournament(TGameState& g, Host& host);
void CloseTournament(TGameState& g, Host& host);
