#pragma once
// What a spell is and does, in a few lines for a tooltip: its group and
// cost, its damage or effect, what it blocks or what blocks it, and the
// chance that the player's cast of it works.

#include "core/game_state.h"
#include "core/translatable.h"

#include <string>

// The spell of catalogue index spell (0..47), as the player would cast it.
std::string SpellTip(const TGameState& g, int spell, const TextSource& texts);
