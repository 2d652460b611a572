// The script's lines as the parser reads them: the new-game line's name is
// everything after the difficulty, paths keep their blanks, keys are named
// as the toolkit names them, and a line that is not UTF-8 text is refused.

#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace {

// Every line ends in CRLF, so the CR is not part of the name. Only the first blank after the
// difficulty separates. "newgame standard" has no name (nullopt), and "newgame hard " has an empty
// one. "standard  two blanks " keeps a leading and a trailing blank. Cancel leaves Hard false.
TEST(ScriptParser, TheNewGameLineTakesEverythingAfterTheDifficulty)
{
    const struct {
        const char* Line;
        bool Cancel, Hard;
        std::optional<std::string> Name;
    } cases[] = {
        {"newgame hard Ann Example", false, true, "Ann Example"},
        {"newgame standard", false, false, std::nullopt},
        {"newgame hard ", false, true, ""},
        {"newgame standard  two blanks ", false, false, " two blanks "},
        {"newgame cancel", true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(std::string(c.Line) + "\r\n");
        ASSERT_FALSE(script.Error) << c.Line;
        ASSERT_EQ(script.Lines.size(), 1u);
        const auto& command = std::get<NewGameCommand>(script.Lines[0].Action);
        EXPECT_EQ(command.Cancel, c.Cancel) << c.Line;
        EXPECT_EQ(command.Hard, c.Hard) << c.Line;
        EXPECT_EQ(command.Name, c.Name) << c.Line;
    }
}

// "cancel" as the whole argument means no path (nullopt), and any other text, blanks included, is
// taken as the path. LineNumber counts from 1, so the third line is 3.
TEST(ScriptParser, PathsKeepTheirBlanksAndCancelIsAWord)
{
    const ParsedScript script = ParseScript("file my career.sav\nfile cancel\nscreenshot a b.png\n");
    ASSERT_FALSE(script.Error);
    EXPECT_EQ(std::get<FileCommand>(script.Lines[0].Action).Path, "my career.sav");
    EXPECT_EQ(std::get<FileCommand>(script.Lines[1].Action).Path, std::nullopt);
    EXPECT_EQ(std::get<ScreenshotCommand>(script.Lines[2].Action).Path, "a b.png");
    EXPECT_EQ(script.Lines[2].LineNumber, 3);
}

// The names ignore case, and Return and Enter name the same key, as do Esc and Escape. In
// TKeyStroke the first flag is Ctrl and the second Shift, and either order of the modifiers gives
// the same stroke. Refused: a bare or empty key, a dangling or repeated modifier, F-numbers
// outside 1-12, digits, Tab and a second word.
TEST(ScriptParser, KeysAreNamedAsTheToolkitNamesThemInAnyCase)
{
    const struct {
        const char* Line;
        std::optional<TKeyStroke> Key;  // none: the line is refused
    } cases[] = {
        {"key F", TKeyStroke{TKeyCode::F}},
        {"key f", TKeyStroke{TKeyCode::F}},
        {"key Return", TKeyStroke{TKeyCode::Enter}},
        {"key Enter", TKeyStroke{TKeyCode::Enter}},
        {"key Esc", TKeyStroke{TKeyCode::Escape}},
        {"key escape", TKeyStroke{TKeyCode::Escape}},
        {"key Space", TKeyStroke{TKeyCode::Space}},
        {"key PgDown", TKeyStroke{TKeyCode::PageDown}},
        {"key Page Up", TKeyStroke{TKeyCode::PageUp}},
        {"key Home", TKeyStroke{TKeyCode::Home}},
        {"key F11", TKeyStroke{TKeyCode::F11}},
        {"key ctrl+s", TKeyStroke{TKeyCode::S, true}},
        {"key Ctrl+Shift+S", TKeyStroke{TKeyCode::S, true, true}},
        {"key shift+ctrl+s", TKeyStroke{TKeyCode::S, true, true}},
        {"key", std::nullopt},
        {"key ", std::nullopt},
        {"key ctrl+", std::nullopt},
        {"key ctrl+ctrl+s", std::nullopt},
        {"key F13", std::nullopt},
        {"key F0", std::nullopt},
        {"key 7", std::nullopt},
        {"key Tab", std::nullopt},
        {"key S S", std::nullopt},
    };
    for (const auto& c : cases) {
        const ParsedScript script = ParseScript(std::string(c.Line) + "\n");
        if (!c.Key) {
            EXPECT_TRUE(script.Error) << c.Line;
            continue;
        }
        // The streamed message is built only when the assertion fails, and Error is set then, so
        // dereferencing it here is done only when it holds a value.
        ASSERT_FALSE(script.Error) << c.Line << ": " << script.Error->Message;
        EXPECT_TRUE(std::get<KeyCommand>(script.Lines[0].Action).Key == *c.Key) << c.Line;
    }
}

TEST(ScriptParser, LinesThatAreNotUtf8AreRefused)
{
    const ParsedScript script = ParseScript("newgame hard Ann\nnewgame hard \xC3\x28\n");
    ASSERT_TRUE(script.Error);
    EXPECT_EQ(script.Error->LineNumber, 2);
}

}  // namespace
