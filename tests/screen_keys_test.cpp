// The keys of the screens' buttons: how they are written for the player, that
// a script can name each of them back, that no key of a screen presses two
// buttons, and that the help's page of keys lists every button's key.

#include "core/game_key.h"
#include "core/screen_button.h"
#include "support/screen_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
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
        EXPECT_EQ(KeyText(c.Key), c.Text);
        EXPECT_TRUE(KeyFromName(c.Text) == c.Key) << c.Text;
    }
    // Every key the game knows reads back from its own text.
    for (int code = static_cast<int>(TKeyCode::A); code <= static_cast<int>(TKeyCode::F12); ++code) {
        if (code > 'Z' && code < static_cast<int>(TKeyCode::Escape))
            continue;
        for (const bool ctrl : {false, true}) {
            const TKeyStroke key{static_cast<TKeyCode>(code), ctrl};
            EXPECT_TRUE(KeyFromName(KeyText(key)) == key) << KeyText(key);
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
                        EXPECT_FALSE(a && a == b) << screen.Name << ": " << KeyText(a) << " presses "
                                                  << buttons[i].Label.Text << " and " << buttons[j].Label.Text;
    }
}

TEST(ScreenKeys, EveryButtonHasAKeyAndTheHelpListsIt)
{
    std::ifstream in(ZANDREL_HELP_DIR "/game.html");
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    const std::size_t keys = text.find("<a name=\"keys\">");
    ASSERT_NE(keys, std::string::npos) << "no page of keys in the help";
    const std::string keyPage = text.substr(keys);
    for (const ScreenTable& screen : kScreenTables)
        for (const TScreenButton& button : screen.Buttons()) {
            std::string label = button.Label.Text;
            if (button.SecondLine.Text)
                label += std::string(" ") + button.SecondLine.Text;
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"<", "&lt;"}, {">", "&gt;"}})
                for (std::size_t at = label.find(from); at != std::string::npos; at = label.find(from, at + to.size()))
                    label.replace(at, from.size(), to);
            const std::string key = ButtonKeyText(button);
            EXPECT_FALSE(key.empty()) << screen.Name << ": " << label << " has no key";
            EXPECT_NE(keyPage.find("<tr><td>" + key + "</td><td>" + label), std::string::npos)
                << screen.Name << ": the help does not list " << key << " for " << label;
        }
}

}  // namespace
