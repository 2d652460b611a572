#pragma once
#include "core/game_state.h"
#include "core/host.h"

void UpdateHighscore(TGameState& g, Host& host);
void Highscore1Click(TGameState& g, Host& host);
