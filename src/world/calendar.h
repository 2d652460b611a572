#pragma once
#include "core/game_state.h"

void InitMonthNames(TGameState& g);
void InitCalendar(TGameState& g);
// "A".."D" for class 1..4.
const char* ClassLetter(int tournamentClass);
