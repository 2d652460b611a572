#pragma once
// The town screen: the date and name of the current tournament and its six buttons.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"

#include <optional>
#include <span>

void PaintTownScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickTownScreen(TGameState& g, Host& host, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> TownScreenButtons();
// The cursor index for the pointer at (x, y): 0 over no region.
int TownScreenCursor(const TGameState& g, int x, int y);
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> TownScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
