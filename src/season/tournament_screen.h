#pragma once
// The tournament screen: the current round's matches, "Play", "Fast Play", paging.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"

void PaintTournamentScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickTournamentScreen(TGameState& g, Host& host, int x, int y);
// The cursor index for the pointer at (x, y): 0 over no region.
int TournamentScreenCursor(const TGameState& g, int x, int y);
