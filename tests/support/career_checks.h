#pragma once
// The career's invariants, checked the same way by the season test and the
// soak: the ranking, every mage, the tournament just opened, the one just
// closed, and that the state is one a savegame keeps.

#include "core/game_state.h"

#include <string>

// What is broken first in a career just begun or after any "Next", or empty.
std::string BrokenInCareer(const TGameState& g);

// The same after "Next" closed the tournament closed, with the player's
// career points as they were before it; its results are checked too.
std::string BrokenAfterClose(const TGameState& g, int closed, int careerPointsBefore);
