#pragma once
// The lines of a script: what a person would do with the mouse, the menu and
// the dialogs, plus the clock and the dumps of screen and state.

#include "core/game_key.h"
#include "shell/menu_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct ClickCommand { int X, Y; bool Right; };
struct MoveCommand { int X, Y; };
struct KeyCommand { TKeyStroke Key; };
// An item of the menu that the game handles (named as in the menu table).
struct MenuCommand { TMenuCommand Command; };
struct AnswerCommand { bool Yes; };
// How the next new-game dialog is answered: cancelled, or OK with a
// difficulty and, when Name is set, the text typed into the name field first.
struct NewGameCommand {
    bool Cancel = false;
    bool Hard = false;
    std::optional<std::string> Name;
};
// The answer to the next open or save dialog; no path means Cancel.
struct FileCommand { std::optional<std::string> Path; };
struct WaitCommand { std::int64_t Milliseconds; };
struct ScreenshotCommand { std::string Path; };
struct StateCommand { std::string Path; };

using ScriptAction = std::variant<ClickCommand, MoveCommand, KeyCommand, MenuCommand, AnswerCommand, NewGameCommand, FileCommand,
                                  WaitCommand, ScreenshotCommand, StateCommand>;

struct ScriptLine {
    int LineNumber;
    ScriptAction Action;
};

struct ScriptError {
    int LineNumber;
    std::string Message;
};

struct ParsedScript {
    std::vector<ScriptLine> Lines;
    std::optional<ScriptError> Error;  // the first bad line; nothing runs then
};

ParsedScript ParseScript(const std::string& text);
