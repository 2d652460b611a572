#pragma once
// The duel screen: the arena, bars, counters and the button; the spell list
// below them is the spell grid's (duel/spell_grid.h).

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"
#include "duel/exchange_report.h"

#include <optional>
#include <span>

// What a click on the duel screen did to the match: an exchange played (its
// report tells whether it decided the match), or the player's retreat.
struct TDuelClickReport {
    std::optional<TExchangeReport> Exchange;
    std::optional<TMatchReport> Retreat;
};

void PaintDuelScreen(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the screen's regions, tested in their order.
TDuelClickReport ClickDuelScreen(TGameState& g, Host& host, int x, int y);
// The cursor index for the pointer at (x, y): 0 over no region.
int DuelScreenCursor(const TGameState& g, int x, int y);
// The screen's buttons, for the keys that press them.
std::span<const TScreenButton> DuelScreenButtons();
// What is under (x, y), for the window's tooltip; nothing over nothing to tell.
std::optional<TStageTip> DuelScreenTip(const TGameState& g, const TextSource& texts, int x, int y);
