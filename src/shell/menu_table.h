#pragma once
// The window's menu bar as data: every menu, its items in order, each with
// its label (the "&" marks the letter Alt reaches it by, in each language),
// its shortcut, the game's handler and the word a script names it by. The Qt
// window builds its menu bar from it, translated, the script mode runs its
// `menu` and `key` lines by it, and the help's page of keys lists its
// shortcuts.

#include "core/game_key.h"
#include "core/translatable.h"

#include <span>
#include <string_view>

class MainForm;

enum class TMenuCommand {
    Separator,
    // Game
    New, Open, Continue, OpenRecent, SaveAs, Save, CareerRecord, Close,
    // View
    ZoomOne, ZoomTwo, ZoomThree, ZoomFit, SharpPixels, SmoothPixels, FullScreen, DuelRecord,
    // Options
    Highscore, Sound, SoundOn, SoundOff, Language,
    // Help
    Contents, Spellbook, About,
};

// What kind of item it is: a plain command; one with a check mark; one
// choice of the items next to it (a run of Choice items between
// separators); a submenu of the table's items; or a submenu that the window
// fills with what it lists (the recent savegames, the languages).
enum class TMenuKind { Plain, Check, Choice, Submenu, WindowList };

struct TMenuItem {
    TMenuCommand Command;
    Translatable Label;
    TKeyStroke Shortcut{};
    // The game's handler; none for what only the window does (the view, the
    // career record, the list of recent savegames).
    void (MainForm::*Run)() = nullptr;
    std::string_view ScriptName{};  // the word of a script's `menu` line
    TMenuKind Kind = TMenuKind::Plain;
    std::span<const TMenuItem> Submenu{};  // for a Submenu
};

struct TMenu {
    Translatable Title;
    std::span<const TMenuItem> Items;
};

// The menu bar, left to right.
std::span<const TMenu> MenuBar();

// The item of the menu bar (or of a submenu) with the shortcut, the script
// name or the command; nothing when no item has it.
const TMenuItem* MenuItemWithShortcut(TKeyStroke key);
const TMenuItem* MenuItemNamed(std::string_view scriptName);
const TMenuItem* MenuItemFor(TMenuCommand command);

// Runs the game's handler of the item, when it has one; false when the item
// is the window's own.
bool RunMenuItem(MainForm& form, const TMenuItem& item);
