/*
 * Converts between key strokes and their names. KeyText builds the name a player reads from the
 * translated table text, with Shift and then Ctrl wrapped around it. KeyFromName lowers a script's
 * name, strips the "ctrl+" and "shift+" prefixes, and matches the rest against letters, the
 * table's English texts and aliases, and F1 to F12. Letters and function keys are computed from
 * their codes, and the named keys come from kNamedKeys.
 */
#include "core/game_key.h"

#include <cctype>

namespace {

struct TNamedKey {
    TKeyCode Code;
    Translatable Text;  // as shown to the player; its English also names it in scripts
    // Unused alias slots stay empty and are skipped when matching.
    std::string_view Aliases[3];  // further names a script may use, lower case
};

constexpr TNamedKey kNamedKeys[] = {
    {TKeyCode::Escape, TR_TEXT("Keys", "Esc"), {"escape"}},
    {TKeyCode::Enter, TR_TEXT("Keys", "Enter"), {"return"}},
    {TKeyCode::Space, TR_TEXT("Keys", "Space"), {}},
    {TKeyCode::Left, TR_TEXT("Keys", "Left"), {}},
    {TKeyCode::Right, TR_TEXT("Keys", "Right"), {}},
    {TKeyCode::Up, TR_TEXT("Keys", "Up"), {}},
    {TKeyCode::Down, TR_TEXT("Keys", "Down"), {}},
    {TKeyCode::Home, TR_TEXT("Keys", "Home"), {}},
    {TKeyCode::End, TR_TEXT("Keys", "End"), {}},
    {TKeyCode::PageUp, TR_TEXT("Keys", "PgUp"), {"page up", "pageup", "prior"}},
    {TKeyCode::PageDown, TR_TEXT("Keys", "PgDown"), {"page down", "pagedown", "next"}},
};

std::string Lower(std::string_view s)
{
    std::string lower(s);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string BaseText(TKeyCode code, const TextSource& texts)
{
    const int value = static_cast<int>(code);
    // A letter's code is its own upper-case character, so it needs no table entry.
    if (value >= 'A' && value <= 'Z')
        return std::string(1, static_cast<char>(value));
    if (code >= TKeyCode::F1 && code <= TKeyCode::F12)
        return "F" + std::to_string(value - static_cast<int>(TKeyCode::F1) + 1);
    for (const TNamedKey& key : kNamedKeys)
        if (key.Code == code)
            return texts.Text(key.Text);
    // None and any code missing from the table give an empty text.
    return {};
}

std::optional<TKeyCode> BaseFromName(const std::string& lower)
{
    // A lone letter is checked first, so "f" is the letter F and not a function key.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<TKeyCode>(lower[0] - 'a' + 'A');
    for (const TNamedKey& key : kNamedKeys) {
        // The English source is compared in lower case, so "pgdown" and "PGDOWN" both match
        // PgDown.
        if (lower == Lower(key.Text.source))
            return key.Code;
        for (std::string_view alias : key.Aliases)
            if (!alias.empty() && lower == alias)
                return key.Code;
    }
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i])))
                return std::nullopt;
            n = 10 * n + (lower[i] - '0');
        }
        // The second character must not be 0, which refuses "f0" and "f01". "f11" gives n = 11,
        // which is F1 + 10.
        if (n >= 1 && n <= 12 && lower[1] != '0')
            return static_cast<TKeyCode>(static_cast<int>(TKeyCode::F1) + n - 1);
    }
    return std::nullopt;
}

}  // namespace

std::string KeyText(TKeyStroke key, const TextSource& texts)
{
    std::string text = BaseText(key.Code, texts);
    // Shift is wrapped first and Ctrl around it, giving "Ctrl+Shift+S".
    if (key.Shift)
        text = texts.Text(TR_TEXT("Keys", "Shift+%1"), {text});
    if (key.Ctrl)
        text = texts.Text(TR_TEXT("Keys", "Ctrl+%1"), {text});
    return text;
}

std::optional<TKeyStroke> KeyFromName(std::string_view name)
{
    TKeyStroke key;
    std::string rest = Lower(name);
    // The modifiers come first, each followed by "+"; the last part is the key
    // itself (which may be "+" no more than any other name the game knows).
    for (;;) {
        // Each modifier is stripped once, in either order. In "ctrl+ctrl+s" the second "ctrl+"
        // stays, and BaseFromName refuses it.
        if (rest.rfind("ctrl+", 0) == 0 && !key.Ctrl) {
            key.Ctrl = true;
            rest.erase(0, 5);
        } else if (rest.rfind("shift+", 0) == 0 && !key.Shift) {
            key.Shift = true;
            rest.erase(0, 6);
        } else {
            break;
        }
    }
    const std::optional<TKeyCode> code = BaseFromName(rest);
    if (!code)
        return std::nullopt;
    key.Code = *code;
    return key;
}
