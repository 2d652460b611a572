/*
 * Declarations that pick a mage's attack spell and defence spell against an opponent.
 */
#pragma once
#include "core/game_state.h"

int ChooseAttackSpell(TGameState& g, int mage, int opponent);   // 0..29
int ChooseDefenceSpell(TGameState& g, int mage, int opponent);  // 0..17
