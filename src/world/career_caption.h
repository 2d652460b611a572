#pragma once
// The window caption that names the career: the player's mage and its season.
// A new game, a load and the turn of a year all set it.

#include "core/game_state.h"
#include "core/translatable.h"

#include <string>

// "Zandrel Championships - %s, 1st year" and so on, for YearsCompleted.
std::string CareerCaption(const TGameState& g, const TextSource& texts);
