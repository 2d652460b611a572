#pragma once
#include "core/game_state.h"
#include "core/translatable.h"

#include <string>

void UpdateRanking(TGameState& g);
// The ranking position (0..127) of roster place mage.
int RankingPositionOf(const TGameState& g, int mage);
// A mage for a tooltip: "Wilma Nightingale: ranked 12th, level 7, LP 300 /
// 320, MP 250 / 300"; the player's mage is "you".
std::string MageTipLine(const TGameState& g, int mage, const TextSource& texts);
