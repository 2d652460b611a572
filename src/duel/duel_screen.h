#pragma once
// The duel screen: the arena, bars, counters, the button and the spell list.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"

void PaintDuelScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickDuelScreen(TGameState& g, Host& host, int x, int y);
// The cursor index for the pointer at (x, y): 0 over no region.
int DuelScreenCursor(const TGameState& g, int x, int y);
