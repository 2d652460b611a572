#pragma once
// A new career: a fresh roster and shop, and the entry to the season's first
// tournament.

#include "core/game_state.h"
#include "core/host.h"

#include <string>

// The name field's text as the game takes it: every white-space character
// becomes a blank, then the text is cut to 59 characters (code points).
std::string TakeTypedName(const std::string& typed);
// New1Click after the dialog: everything from "HardMode =" to the repaint.
void StartNewGame(TGameState& g, Host& host, const NewGameChoice& choice);

// The "&New" command and the title screen's "New Game": the dialog, then a
// new career unless it was cancelled.
void New1Click(TGameState& g, Host& host);
