#pragma once
// The mage info screen: one mage's data, paging through the ranking.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"

#include <optional>
#include <span>

void PaintMageInfoScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickMageInfoScreen(TGameState& g, Host& host, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> MageInfoScreenButtons();
// The cursor index for the pointer at (x, y): 0 over no region.
int MageInfoScreenCursor(const TGameState& g, int x, int y);
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> MageInfoScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
