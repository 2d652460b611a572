#pragma once
// The game's keys (core/game_key.h) as Qt names them: the window's key
// presses turned into the game's, and the menu table's shortcuts into Qt's.

#include "core/game_key.h"

#include <QKeySequence>

#include <optional>

class QKeyEvent;

// The game's key for a key press; none for a key the game does not know or
// one held with Alt or the logo key (those belong to the menu and the desktop).
std::optional<TKeyStroke> GameKeyOf(const QKeyEvent& event);

// The shortcut as the window's menu shows it and Qt matches it; empty for none.
QKeySequence ShortcutOf(TKeyStroke key);
