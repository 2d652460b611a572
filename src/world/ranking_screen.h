#pragma once
// The ranking screen: 128 mages on four pages, the player in red.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"

#include <optional>
#include <span>

void PaintRankingScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickRankingScreen(TGameState& g, Host& host, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> RankingScreenButtons();
// The cursor index for the pointer at (x, y): 0 over no region.
int RankingScreenCursor(const TGameState& g, int x, int y);
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> RankingScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
