#pragma once
#include "core/game_state.h"

// The spell and price each tournament town's shop offers, drawn once per game.
void DrawShopOffers(TGameState& g);
