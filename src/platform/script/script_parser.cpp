/*
 * Turns script text into ScriptLines, each an action with its 1-based line number, and stops at
 * the first line that does not parse. ParseScript cuts the text into lines, skips blank and
 * comment lines, checks UTF-8, and passes each line to ParseAction. ParseAction dispatches on the
 * first word and returns either a ScriptAction or the error message. Arguments are split at single
 * blanks, so two blanks between X and Y leave an empty field, which Number refuses.
 */
#include "platform/script/script_parser.h"

#include "core/utf8_text.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace {

// A whole field as a decimal number (a leading "-" only where allowed).
template <typename T>
std::optional<T> Number(std::string_view field, bool allowNegative)
{
    // A plus sign, and a minus sign where negatives are refused, are turned down before parsing:
    // "+5" gives nothing, and so does "-5" for a wait.
    if (field.empty() || (!allowNegative && field.front() == '-') || field.front() == '+')
        return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number must fill the whole field. "12x" parses 12 but leaves end short, and a value too
    // large for T gives result_out_of_range; both give nothing.
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Splits "word rest" at the first blank; rest is empty without one.
std::pair<std::string_view, std::optional<std::string_view>> SplitFirst(std::string_view s)
{
    const auto blank = s.find(' ');
    if (blank == std::string_view::npos)
        return {s, std::nullopt};
    // Only the first blank splits. "newgame hard Ann Lee" gives "newgame" and "hard Ann Lee", and
    // that splits again, keeping the name "Ann Lee" whole. A trailing blank gives an empty rest,
    // not none.
    return {s.substr(0, blank), s.substr(blank + 1)};
}

using Result = std::variant<ScriptAction, std::string>;  // the action, or what is wrong

Result Point(std::optional<std::string_view> args, bool isMove, bool right)
{
    if (!args)
        return std::string("expects X Y");
    const auto [xField, yField] = SplitFirst(*args);
    const auto x = Number<int>(xField, true);
    // "10 20 30" fails, because yField is "20 30", which is not all digits.
    const auto y = yField ? Number<int>(*yField, true) : std::nullopt;
    if (!x || !y)
        return std::string("expects X Y, two whole numbers separated by one blank");
    if (isMove)
        return ScriptAction(MoveCommand{*x, *y});
    return ScriptAction(ClickCommand{*x, *y, right});
}

Result ParseAction(std::string_view line)
{
    const auto [word, args] = SplitFirst(line);
    if (word == "click" || word == "rclick")
        return Point(args, false, word == "rclick");
    if (word == "move")
        return Point(args, true, false);
    if (word == "key") {
        const std::optional<TKeyStroke> key = args ? KeyFromName(*args) : std::nullopt;
        if (!key)
            return std::string("expects a key name such as F, Return, Escape, PgDown or ctrl+s");
        return ScriptAction(KeyCommand{*key});
    }
    if (word == "menu") {
        if (const TMenuItem* item = args ? MenuItemNamed(*args) : nullptr)
            return ScriptAction(MenuCommand{item->Command});
        return std::string("unknown menu item");
    }
    if (word == "answer") {
        if (args && (*args == "yes" || *args == "no"))
            return ScriptAction(AnswerCommand{*args == "yes"});
        return std::string("expects yes or no");
    }
    if (word == "newgame") {
        if (!args)
            return std::string("expects standard, hard or cancel");
        const auto [choice, name] = SplitFirst(*args);
        // "cancel" takes no name, so "newgame cancel Ann" falls through to the check below and is
        // refused.
        if (choice == "cancel" && !name)
            return ScriptAction(NewGameCommand{true, false, std::nullopt});
        if (choice != "standard" && choice != "hard")
            return std::string("expects standard, hard or cancel");
        NewGameCommand command{false, choice == "hard", std::nullopt};
        // Without a name, Name stays unset; "newgame hard " with a trailing blank sets it to empty
        // text.
        if (name)
            command.Name = std::string(*name);
        return ScriptAction(command);
    }
    if (word == "file") {
        // A bare "file" and "file " are refused alike. Any other rest is the path verbatim, inner
        // blanks included.
        if (!args || args->empty())
            return std::string("expects a path or cancel");
        if (*args == "cancel")
            return ScriptAction(FileCommand{std::nullopt});
        return ScriptAction(FileCommand{std::string(*args)});
    }
    if (word == "wait") {
        // Up to about eleven days at once: far more than any scene of the
        // game takes, while the ambient timers' ticks on the way stay few
        // enough to be handled in moments.
        constexpr std::int64_t kLongestWait = 1'000'000'000;
        // Zero is allowed. Number refuses negatives and values beyond int64, and the bound is
        // checked after parsing.
        const auto ms = args ? Number<std::int64_t>(*args, false) : std::nullopt;
        if (!ms || *ms > kLongestWait)
            return std::string("expects a number of milliseconds from 0 to 1000000000");
        return ScriptAction(WaitCommand{*ms});
    }
    if (word == "screenshot" || word == "state") {
        if (!args || args->empty())
            return std::string("expects a path");
        if (word == "screenshot")
            return ScriptAction(ScreenshotCommand{std::string(*args)});
        return ScriptAction(StateCommand{std::string(*args)});
    }
    return "unknown command \"" + std::string(word) + "\"";
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

ParsedScript ParseScript(const std::string& text)
{
    ParsedScript script;
    std::string_view rest(text);
    int lineNumber = 0;
    while (!rest.empty()) {
        ++lineNumber;
        // A last line without '\n' still counts. A trailing '\n' adds no empty line, because the
        // loop stops once rest is empty.
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The '\r' before '\n' is dropped, so a script with CRLF endings parses the same.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only '#' in the first column starts a comment: "  # x" is not blank, and ParseAction
        // refuses it as the unknown command "".
        if (IsBlank(line) || line.front() == '#')
            continue;
        // Bad UTF-8 is refused even on a line whose command would otherwise parse.
        if (!IsWellFormedUtf8(line)) {
            script.Error = ScriptError{lineNumber, "the line is not UTF-8 text"};
            return script;
        }
        auto result = ParseAction(line);
        if (auto* message = std::get_if<std::string>(&result)) {
            script.Error = ScriptError{lineNumber, *message};
            return script;
        }
        script.Lines.push_back({lineNumber, std::get<ScriptAction>(std::move(result))});
    }
    return script;
}
