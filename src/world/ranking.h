#pragma once
#include "core/game_state.h"

void UpdateRanking(TGameState& g);
// The ranking position (0..127) of roster place mage.
int RankingPositionOf(const TGameState& g, int mage);
