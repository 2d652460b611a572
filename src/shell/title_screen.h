#pragma once
// The title screen: the picture, "New Game" and "Open Game", and "Continue"
// when a career was saved by itself.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"

#include <optional>
#include <span>

void PaintTitleScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickTitleScreen(TGameState& g, Host& host, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> TitleScreenButtons();
// The cursor index for the pointer at (x, y): 0 over no region.
int TitleScreenCursor(const TGameState& g, int x, int y);
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> TitleScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
