// The keys of the screens' buttons: how they are written for the player, that
// a script can name each of them back, that no key of a screen presses two
// buttons, and that the help's page of keys lists every button's key.

#include "core/game_key.h"
#include "core/screen_button.h"
#include "shell/menu_table.h"
#include "support/read_file.h"
#include "support/screen_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(ScreenKeys, KeysAreWrittenAsThePlayerReadsThemAndReadBackFromThatText)
{
    const struct {
        TKeyStroke Key;
        const char* Text;
    } cases[] = {
        {{TKeyCode::S}, "S"},           {{TKeyCode::R, true}, "Ctrl+R"}, {{TKeyCode::S, true, true}, "Ctrl+Shift+S"},
        {{TKeyCode::Escape}, "Esc"},    {{TKeyCode::Enter}, "Enter"},    {{TKeyCode::Space}, "Space"},
        {{TKeyCode::PageDown}, "PgDown"}, {{TKeyCode::PageUp}, "PgUp"},  {{TKeyCode::Home}, "Home"},
        {{TKeyCode::Left}, "Left"},     {{TKeyCode::F11}, "F11"},        {{TKeyCode::F1}, "F1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyText(c.Key, EnglishTexts()), c.Text);
        EXPECT_TRUE(KeyFromName(c.Text) == c.Key) << c.Text;
    }
    // Every key the game knows reads back from its own text.
    for (int code = static_cast<int>(TKeyCode::A); code <= static_cast<int>(TKeyCode::F12); ++code) {
        if (code > 'Z' && code < static_cast<int>(TKeyCode::Escape))
            continue;
        for (const bool ctrl : {false, true}) {
            const TKeyStroke key{static_cast<TKeyCode>(code), ctrl};
            EXPECT_TRUE(KeyFromName(KeyText(key, EnglishTexts())) == key) << KeyText(key, EnglishTexts());
        }
    }
}

TEST(ScreenKeys, NoKeyOfAScreenPressesTwoButtons)
{
    // Two rows may share a key only when they are one button in two guises
    // at one place (the duel's "Retreat" and "Continue" never share one).
    for (const ScreenTable& screen : kScreenTables) {
        const auto buttons = screen.Buttons();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                for (const TKeyStroke a : {buttons[i].Key, buttons[i].OtherKey})
                    for (const TKeyStroke b : {buttons[j].Key, buttons[j].OtherKey})
                        EXPECT_FALSE(a && a == b) << screen.Name << ": " << KeyText(a, EnglishTexts()) << " presses "
                                                  << buttons[i].Label.Text.source << " and " << buttons[j].Label.Text.source;
    }
}

// The help's page of keys, from its heading on.
std::string HelpKeyPage()
{
    const std::string text = Read(ZANDREL_HELP_DIR "/game.html");
    const std::size_t keys = text.find("<a name=\"keys\">");
    return keys == std::string::npos ? std::string() : text.substr(keys);
}

TEST(ScreenKeys, EveryButtonHasAKeyAndTheHelpListsIt)
{
    const std::string keyPage = HelpKeyPage();
    ASSERT_FALSE(keyPage.empty()) << "no page of keys in the help";
    for (const ScreenTable& screen : kScreenTables)
        for (const TScreenButton& button : screen.Buttons()) {
            std::string label = button.Label.Text.source;
            if (button.SecondLine.Text)
                label += std::string(" ") + button.SecondLine.Text.source;
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"<", "&lt;"}, {">", "&gt;"}})
                for (std::size_t at = label.find(from); at != std::string::npos; at = label.find(from, at + to.size()))
                    label.replace(at, from.size(), to);
            const std::string key = ButtonKeyText(button, EnglishTexts());
            EXPECT_FALSE(key.empty()) << screen.Name << ": " << label << " has no key";
            EXPECT_NE(keyPage.find("<tr><td>" + key + "</td><td>" + label), std::string::npos)
                << screen.Name << ": the help does not list " << key << " for " << label;
        }
}

// Every shortcut of the menu table is on the page, among the keys that work
// everywhere.
TEST(ScreenKeys, TheHelpListsEveryShortcutOfTheMenu)
{
    const std::string keyPage = HelpKeyPage();
    const std::size_t everywhere = keyPage.find(">Everywhere<");
    ASSERT_NE(everywhere, std::string::npos) << "no keys that work everywhere in the help";
    const std::function<void(std::span<const TMenuItem>)> check = [&](std::span<const TMenuItem> items) {
        for (const TMenuItem& item : items) {
            if (item.Shortcut) {
                EXPECT_NE(keyPage.find("<tr><td>" + KeyText(item.Shortcut, EnglishTexts()) + "</td>", everywhere),
                          std::string::npos)
                    << "the help does not list " << KeyText(item.Shortcut, EnglishTexts()) << " for " << item.Label.source;
            }
            check(item.Submenu);
        }
    };
    for (const TMenu& menu : MenuBar())
        check(menu.Items);
}

}  // namespace
