#pragma once
// The savegame file: one value a line, CRLF line ends, UTF-8, 12,876 lines.

#include "core/game_state.h"
#include "core/host.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The words of the game's file errors, in their message boxes.
constexpr Translatable kFileError = TR_TEXT("Messages", "File Error");
constexpr Translatable kCannotOpenFile = TR_TEXT("Messages", "Cannot open file!");

std::string EncodeNameBlanks(const std::string& name);
std::string DecodeNameBlanks(const std::string& word);

// The whole file for the game state.
std::string WriteSavegame(const TGameState& g);
// Reads a file's text into a copy of base; empty when the text is short,
// damaged or holds a value out of bounds. base keeps what the file does not hold.
std::optional<TGameState> ReadSavegame(std::string_view text, const TGameState& base);

// What identifies a savegame's text: a file kept beside a savegame names the
// text it was written with, and so is known to belong to it.
std::string SavegameDigest(std::string_view text);

// A file written together with the savegame, all or nothing, made from the
// savegame's path and text; nothing when none goes with it.
using TCompanionFile = std::function<std::optional<TextFileWrite>(const std::string& path, std::string_view text)>;

void Open1Click(TGameState& g, Host& host);
// Opens the savegame at path as Open does once a file is chosen: the game is
// replaced only by a whole, good file ("Cannot open file!" otherwise, and
// false).
bool OpenSavegameAt(TGameState& g, Host& host, const std::string& path);
// Both say whether the savegame was written.
bool Save1Click(TGameState& g, Host& host, const TCompanionFile& companion = {});
bool Saveas1Click(TGameState& g, Host& host, const TCompanionFile& companion = {});
