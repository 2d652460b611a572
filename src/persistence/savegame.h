#pragma once
// The savegame file: one value a line, CRLF line ends, UTF-8, 12,876 lines.

#include "core/game_state.h"
#include "core/host.h"

#include <optional>
#include <string>
#include <string_view>

std::string EncodeNameBlanks(const std::string& name);
std::string DecodeNameBlanks(const std::string& word);

// The whole file for the game state.
std::string WriteSavegame(const TGameState& g);
// Reads a file's text into a copy of base; empty when the text is short,
// damaged or holds a value out of bounds. base keeps what the file does not hold.
std::optional<TGameState> ReadSavegame(std::string_view text, const TGameState& base);

void Open1Click(TGameState& g, Host& host);
// Both say whether the savegame was written (so that what is kept beside it
// can be written with it).
bool Save1Click(TGameState& g, Host& host);
bool Saveas1Click(TGameState& g, Host& host);
