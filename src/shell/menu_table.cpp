/*
 * Defines the menu bar as constant tables, one array of items per menu plus the sound submenu, and
 * finds items in them. Find searches the menus left to right, and FindIn searches each menu's
 * items in order, entering a submenu right after its parent item, so the first match in that order
 * wins. The lookups by shortcut, script name and command share that walk, and RunMenuItem calls an
 * item's handler on the form it is given.
 */
#include "shell/menu_table.h"

#include "shell/main_form.h"

namespace {

using C = TMenuCommand;
using K = TMenuKind;

constexpr TMenuItem kSeparator{C::Separator, {}};
// Control is always held and Shift only when asked: Ctrl(TKeyCode::S, true) is the Ctrl+Shift+S of
// Save as.
constexpr TKeyStroke Ctrl(TKeyCode code, bool shift = false) { return {code, true, shift}; }

constexpr TMenuItem kSoundMenu[] = {
    // Checked by the game only: both items flip the switch.
    {C::SoundOn, TR_TEXT("Menu", "&On"), {}, &MainForm::On1Click, "sound-on", K::Check},
    {C::SoundOff, TR_TEXT("Menu", "O&ff"), {}, &MainForm::Off1Click, "sound-off", K::Check},
};

// Items without a handler, such as Open recent and Career record, are left to the window, and
// RunMenuItem returns false for them.
constexpr TMenuItem kGameMenu[] = {
    {C::New, TR_TEXT("Menu", "&New"), Ctrl(TKeyCode::N), &MainForm::New1Click, "new"},
    kSeparator,
    {C::Open, TR_TEXT("Menu", "&Open"), Ctrl(TKeyCode::O), &MainForm::Open1Click, "open"},
    // The career saved by itself last, as the title screen's "Continue".
    {C::Continue, TR_TEXT("Menu", "Con&tinue"), Ctrl(TKeyCode::O, true), &MainForm::ContinueClick, "continue"},
    {C::OpenRecent, TR_TEXT("Menu", "Open &recent"), {}, nullptr, {}, K::WindowList},
    {C::SaveAs, TR_TEXT("Menu", "Save &as..."), Ctrl(TKeyCode::S, true), &MainForm::Saveas1Click, "saveas"},
    {C::Save, TR_TEXT("Menu", "&Save"), Ctrl(TKeyCode::S), &MainForm::Save1Click, "save"},
    kSeparator,
    {C::CareerRecord, TR_TEXT("Menu", "Care&er record"), {TKeyCode::F2}},
    kSeparator,
    // Through the game's own closing question, as the window's close box.
    {C::Close, TR_TEXT("Menu", "&Close"), Ctrl(TKeyCode::Q), &MainForm::Close1Click, "close"},
};

// No item here has a handler. The Choice items form two runs between separators: the four zoom
// sizes and the two pixel styles.
constexpr TMenuItem kViewMenu[] = {
    {C::ZoomOne, TR_TEXT("Menu", "&1x"), {}, nullptr, {}, K::Choice},
    {C::ZoomTwo, TR_TEXT("Menu", "&2x"), {}, nullptr, {}, K::Choice},
    {C::ZoomThree, TR_TEXT("Menu", "&3x"), {}, nullptr, {}, K::Choice},
    {C::ZoomFit, TR_TEXT("Menu", "Fit to &window"), {}, nullptr, {}, K::Choice},
    kSeparator,
    {C::SharpPixels, TR_TEXT("Menu", "&Sharp pixels"), {}, nullptr, {}, K::Choice},
    {C::SmoothPixels, TR_TEXT("Menu", "Sm&ooth"), {}, nullptr, {}, K::Choice},
    kSeparator,
    {C::FullScreen, TR_TEXT("Menu", "&Full screen"), {TKeyCode::F11}, nullptr, {}, K::Check},
    kSeparator,
    {C::DuelRecord, TR_TEXT("Menu", "Duel &record"), {TKeyCode::F3}, nullptr, {}, K::Check},
};

constexpr TMenuItem kOptionsMenu[] = {
    {C::Highscore, TR_TEXT("Menu", "&Highscore"), {}, &MainForm::Highscore1Click, "highscore"},
    {C::Sound, TR_TEXT("Menu", "&Sound"), {}, nullptr, {}, K::Submenu, kSoundMenu},
    {C::Language, TR_TEXT("Menu", "&Language"), {}, nullptr, {}, K::WindowList},
};

constexpr TMenuItem kHelpMenu[] = {
    {C::Contents, TR_TEXT("Menu", "&Contents"), {TKeyCode::F1}, &MainForm::Contents1Click, "contents"},
    {C::Spellbook, TR_TEXT("Menu", "&Spellbook"), {}, &MainForm::Spellbook1Click, "spellbook"},
    {C::About, TR_TEXT("Menu", "&About..."), {}, &MainForm::About1Click, "about"},
};

// Lookups search the menus in this order too.
constexpr TMenu kMenuBar[] = {
    {TR_TEXT("Menu", "&Game"), kGameMenu},
    {TR_TEXT("Menu", "&View"), kViewMenu},
    {TR_TEXT("Menu", "&Options"), kOptionsMenu},
    {TR_TEXT("Menu", "&Help"), kHelpMenu},
};

// The search is depth first: an item is tested before its submenu, and the first match returns at
// once. A separator is never matched, and an item without a submenu has an empty span, so the
// inner call ends at once.
template <class Matches>
const TMenuItem* FindIn(std::span<const TMenuItem> items, const Matches& matches)
{
    for (const TMenuItem& item : items) {
        if (item.Command != C::Separator && matches(item))
            return &item;
        if (const TMenuItem* inner = FindIn(item.Submenu, matches))
            return inner;
    }
    return nullptr;
}

template <class Matches>
const TMenuItem* Find(const Matches& matches)
{
    for (const TMenu& menu : kMenuBar)
        if (const TMenuItem* item = FindIn(menu.Items, matches))
            return item;
    return nullptr;
}

}  // namespace

std::span<const TMenu> MenuBar() { return kMenuBar; }

const TMenuItem* MenuItemWithShortcut(TKeyStroke key)
{
    // An empty stroke is refused first, because it would otherwise match the first item with no
    // shortcut, Open recent.
    return key ? Find([&](const TMenuItem& item) { return item.Shortcut == key; }) : nullptr;
}

const TMenuItem* MenuItemNamed(std::string_view scriptName)
{
    // An empty name is refused for the same reason: Open recent has no script name and would be
    // found.
    return scriptName.empty() ? nullptr : Find([&](const TMenuItem& item) { return item.ScriptName == scriptName; });
}

const TMenuItem* MenuItemFor(TMenuCommand command)
{
    // This never finds Separator, because FindIn does not match separators.
    return Find([&](const TMenuItem& item) { return item.Command == command; });
}

bool RunMenuItem(MainForm& form, const TMenuItem& item)
{
    // The handler is a pointer to a MainForm member, so it is called through .* on form.
    if (!item.Run)
        return false;
    (form.*item.Run)();
    return true;
}
