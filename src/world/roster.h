#pragma once
#include "core/game_state.h"

// The experience at which a mage of level L reaches level L + 1.
constexpr int NextLevelThreshold(int level) { return 25 * level * level + 75 * level; }

void GenerateRoster(TGameState& g);
void GenerateResultHistory(TGameState& g);

// A computer mage's experience at a new game from the sum of its past
// season's results, with the bonuses for strong mages and for Hard.
int StartingExperience(int resultSum, bool hardMode);
// The smallest level L >= 1 with experience < NextLevelThreshold(L).
int LevelForExperience(int experience);
