#pragma once
// The duel screen: the arena, bars, counters, the button and the spell list.

#include "core/canvas.h"
#include "core/game_state.h"
#include "core/game_key.h"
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

// The keyboard's focus frame over the spell cells of the current phase,
// while the match is open. An arrow moves it to the next cell with a spell
// in that direction; the first key (or TKeyCode::None) shows it on the first
// spell. When the phase changes it goes to the spell last cast in the new
// phase, or to its first spell. The frame is drawn over the window at once,
// the old one wiped.
void MoveDuelFocus(TGameState& g, Host& host, TKeyCode arrow);
// The centre of the focused spell's cell, where Enter's click lands; none
// while the frame is not shown.
std::optional<TPoint> FocusedSpellPoint(const TGameState& g);
