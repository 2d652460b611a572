// The menu table that the window, the script mode and the help read: every
// item reachable by one Alt letter in its menu, no shortcut or script word
// twice, and each of them finding its item again; and the items greyed
// where they do nothing.

#include "shell/menu_table.h"

#include "core/game_state.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

namespace {

void ForEachItem(const std::function<void(const TMenuItem&)>& visit)
{
    const std::function<void(std::span<const TMenuItem>)> walk = [&](std::span<const TMenuItem> items) {
        for (const TMenuItem& item : items) {
            if (item.Command != TMenuCommand::Separator)
                visit(item);
            walk(item.Submenu);
        }
    };
    for (const TMenu& menu : MenuBar())
        walk(menu.Items);
}

// The letter after the one "&" of a label, lower case; 0 when there is not exactly one.
char Mnemonic(Translatable text)
{
    const std::string_view label = text.source;
    const auto at = label.find('&');
    if (at == std::string_view::npos || at + 1 >= label.size() || label.find('&', at + 1) != std::string_view::npos)
        return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(label[at + 1])));
}

TEST(MenuTable, EachMenuReachesEveryItemByALetterOfItsOwn)
{
    std::set<char> titles;
    for (const TMenu& menu : MenuBar()) {
        EXPECT_TRUE(titles.insert(Mnemonic(menu.Title)).second) << menu.Title.source;
        const std::function<void(std::span<const TMenuItem>)> check = [&](std::span<const TMenuItem> items) {
            std::set<char> letters;
            for (const TMenuItem& item : items) {
                if (item.Command == TMenuCommand::Separator)
                    continue;
                const char letter = Mnemonic(item.Label);
                EXPECT_NE(letter, 0) << item.Label.source;
                EXPECT_TRUE(letters.insert(letter).second) << menu.Title.source << ": " << item.Label.source << " shares its letter";
                EXPECT_EQ(item.Kind == TMenuKind::Submenu, !item.Submenu.empty()) << item.Label.source;
                check(item.Submenu);
            }
        };
        check(menu.Items);
    }
}

TEST(MenuTable, ShortcutsAndScriptWordsFindTheirItemsOnce)
{
    std::set<std::string> shortcuts, words;
    int commands = 0;
    ForEachItem([&](const TMenuItem& item) {
        ++commands;
        EXPECT_EQ(MenuItemFor(item.Command), &item) << item.Label.source;
        if (item.Shortcut) {
            EXPECT_TRUE(shortcuts.insert(KeyText(item.Shortcut, EnglishTexts())).second)
                << KeyText(item.Shortcut, EnglishTexts());
            EXPECT_EQ(MenuItemWithShortcut(item.Shortcut), &item) << item.Label.source;
        }
        // A script reaches everything the game handles, and only that.
        EXPECT_EQ(!item.ScriptName.empty(), item.Run != nullptr) << item.Label.source;
        if (!item.ScriptName.empty()) {
            EXPECT_TRUE(words.insert(std::string(item.ScriptName)).second) << item.ScriptName;
            EXPECT_EQ(MenuItemNamed(item.ScriptName), &item) << item.ScriptName;
        }
    });
    EXPECT_GT(commands, 0);
    EXPECT_EQ(MenuItemWithShortcut({TKeyCode::N}), nullptr) << "a plain letter is the screens'";
    EXPECT_EQ(MenuItemWithShortcut({}), nullptr);
    EXPECT_EQ(MenuItemNamed(""), nullptr);
    EXPECT_EQ(MenuItemNamed("Save"), nullptr) << "script words are lower case";
}

// Saving is offered only where there is a decided game to write: not on
// the title screen, not in a duel. Everything else stays enabled.
TEST(MenuTable, SavingIsGreyedWhereItDoesNothing)
{
    const struct {
        TScreenId Screen;
        bool Saving;
    } cases[] = {
        {scTitle, false}, {scTown, true}, {scCalendar, true}, {scShop, true}, {scTournament, true}, {scDuel, false},
    };
    for (const auto& c : cases) {
        TGameState g;
        g.CurrentScreen = c.Screen;
        ForEachItem([&](const TMenuItem& item) {
            const bool saving = item.Command == TMenuCommand::Save || item.Command == TMenuCommand::SaveAs;
            EXPECT_EQ(MenuItemEnabled(item, g), saving ? c.Saving : true) << item.Label.source << " on screen " << c.Screen;
        });
    }
}

}  // namespace
