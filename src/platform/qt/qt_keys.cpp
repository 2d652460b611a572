/*
 * Translates between Qt's key codes and the game's in both directions. Letters and F1 to F12 go by
 * their offset within a range the two share; other keys go through the kQtKeys table. GameKeyOf
 * turns a key event into a game stroke carrying Ctrl and Shift. ShortcutOf turns a stroke back
 * into a Qt key sequence for the menus.
 */
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace {

// The keys Qt and the game name differently; the letters and F1 to F12 run
// in the same order in both.
struct TQtKey {
    Qt::Key Qt;
    TKeyCode Game;
};
constexpr TQtKey kQtKeys[] = {
    {Qt::Key_Escape, TKeyCode::Escape}, {Qt::Key_Return, TKeyCode::Enter},  {Qt::Key_Enter, TKeyCode::Enter},
    {Qt::Key_Space, TKeyCode::Space},   {Qt::Key_Left, TKeyCode::Left},     {Qt::Key_Right, TKeyCode::Right},
    {Qt::Key_Up, TKeyCode::Up},         {Qt::Key_Down, TKeyCode::Down},     {Qt::Key_Home, TKeyCode::Home},
    {Qt::Key_End, TKeyCode::End},       {Qt::Key_PageUp, TKeyCode::PageUp}, {Qt::Key_PageDown, TKeyCode::PageDown},
};

TKeyCode GameCodeOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<TKeyCode>(static_cast<int>(TKeyCode::A) + (key - Qt::Key_A));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<TKeyCode>(static_cast<int>(TKeyCode::F1) + (key - Qt::Key_F1));
    for (const TQtKey& k : kQtKeys)
        if (k.Qt == key)
            return k.Game;
    return TKeyCode::None;
}

std::optional<Qt::Key> QtKeyOf(TKeyCode code)
{
    const int value = static_cast<int>(code);
    if (code >= TKeyCode::A && code <= TKeyCode::Z)
        return static_cast<Qt::Key>(Qt::Key_A + (value - static_cast<int>(TKeyCode::A)));
    // F5 is four past TKeyCode::F1, so it becomes Qt::Key_F1 plus four.
    if (code >= TKeyCode::F1 && code <= TKeyCode::F12)
        return static_cast<Qt::Key>(Qt::Key_F1 + (value - static_cast<int>(TKeyCode::F1)));
    // The first of the table's keys for the code: Return before the keypad's Enter.
    for (const TQtKey& k : kQtKeys)
        if (k.Game == code)
            return k.Qt;
    return std::nullopt;
}

}  // namespace

std::optional<TKeyStroke> GameKeyOf(const QKeyEvent& event)
{
    const TKeyStroke stroke{GameCodeOf(event.key())};
    if (!stroke)
        return std::nullopt;
    // The keypad flag is dropped, so a keypad Enter or arrow counts as the main keyboard's. Alt
    // and Meta then reject the press, while Ctrl and Shift are kept.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    return TKeyStroke{stroke.Code, modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::ShiftModifier)};
}

QKeySequence ShortcutOf(TKeyStroke key)
{
    const std::optional<Qt::Key> qtKey = QtKeyOf(key.Code);
    // An empty sequence gives a menu item no shortcut. Otherwise, for example, S with Ctrl set
    // becomes the combination Ctrl+S.
    if (!key || !qtKey)
        return {};
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, key.Ctrl);
    modifiers.setFlag(Qt::ShiftModifier, key.Shift);
    return QKeySequence(QKeyCombination(modifiers, *qtKey));
}
