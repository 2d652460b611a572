#pragma once
// The tournament screen: the current round's matches, "Play", "Fast Play", paging.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"
#include <span>

#include <optional>
#include <string>

void PaintTournamentScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
void ClickTournamentScreen(TGameState& g, Host& host, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> TournamentScreenButtons();
// The cursor index for the pointer at (x, y): 0 over no region.
int TournamentScreenCursor(const TGameState& g, int x, int y);
// What the player is about in the current tournament, in one line: "Your
// match: Blue Hill Championships, 1st Round, match 3 of 16, page 1 of 4."
std::string PlayerSituation(const TGameState& g, const TextSource& texts);
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> TournamentScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
