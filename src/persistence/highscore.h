#pragma once
#include "core/game_state.h"
#include "core/host.h"

// The highscore table follows a career through its first five seasons only;
// the turn of the year that ends the fifth tells the player so.
inline constexpr int kHighscoreYears = 5;

void UpdateHighscore(TGameState& g, Host& host);
void Highscore1Click(TGameState& g, Host& host);
