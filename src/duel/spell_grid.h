#pragma once
// The duel screen's spell list: a grid of the current phase's spells (attack
// spells while the player attacks, defence spells while it defends), drawn
// below the arena, cast with a click on a cell or with the keyboard's focus
// frame. The duel screen hands its paint, clicks, cursor and tooltip over the
// list to these.

#include "core/canvas.h"
#include "core/game_key.h"
#include "core/game_state.h"
#include "core/host.h"
#include "core/screen_button.h"
#include "duel/exchange_report.h"

#include <optional>

// The list and the focus frame over it, while the match is open.
void PaintSpellGrid(const TGameState& g, Canvas& canvas);
// A left click at (x, y): the spell of the cell cast when the player knows it
// and has its MP; the new phase's list drawn over the window at once.
std::optional<TExchangeReport> ClickSpellGrid(TGameState& g, Host& host, int x, int y);
// The cursor over a cell with a known spell (the wand, blocked without the
// MP); crDefault elsewhere and once the match is decided.
int SpellGridCursor(const TGameState& g, int x, int y);
// The tooltip of the known spell under (x, y).
std::optional<TStageTip> SpellGridTip(const TGameState& g, const TextSource& texts, int x, int y);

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
// The catalogue index of the focused spell; none while the frame is not shown.
std::optional<int> FocusedSpell(const TGameState& g);
