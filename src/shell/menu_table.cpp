#include "shell/menu_table.h"

#include "shell/main_form.h"

namespace {

using C = TMenuCommand;
using K = TMenuKind;

constexpr TMenuItem kSeparator{C::Separator, {}};
constexpr TKeyStroke Ctrl(TKeyCode code, bool shift = false) { return {code, true, shift}; }

constexpr TMenuItem kSoundMenu[] = {
    // Checked by the game only: both items flip the switch.
    {C::SoundOn, "&On", {}, &MainForm::On1Click, "sound-on", K::Check},
    {C::SoundOff, "O&ff", {}, &MainForm::Off1Click, "sound-off", K::Check},
};

constexpr TMenuItem kGameMenu[] = {
    {C::New, "&New", Ctrl(TKeyCode::N), &MainForm::New1Click, "new"},
    kSeparator,
    {C::Open, "&Open", Ctrl(TKeyCode::O), &MainForm::Open1Click, "open"},
    // The career saved by itself last, as the title screen's "Continue".
    {C::Continue, "Con&tinue", Ctrl(TKeyCode::O, true), &MainForm::ContinueClick, "continue"},
    {C::OpenRecent, "Open &recent", {}, nullptr, {}, K::WindowList},
    {C::SaveAs, "Save &as...", Ctrl(TKeyCode::S, true), &MainForm::Saveas1Click, "saveas"},
    {C::Save, "&Save", Ctrl(TKeyCode::S), &MainForm::Save1Click, "save"},
    kSeparator,
    {C::CareerRecord, "Care&er record", {TKeyCode::F2}},
    kSeparator,
    // Through the game's own closing question, as the window's close box.
    {C::Close, "&Close", Ctrl(TKeyCode::Q), &MainForm::Close1Click, "close"},
};

constexpr TMenuItem kViewMenu[] = {
    {C::ZoomOne, "&1x", {}, nullptr, {}, K::Choice},
    {C::ZoomTwo, "&2x", {}, nullptr, {}, K::Choice},
    {C::ZoomThree, "&3x", {}, nullptr, {}, K::Choice},
    {C::ZoomFit, "Fit to &window", {}, nullptr, {}, K::Choice},
    kSeparator,
    {C::SharpPixels, "&Sharp pixels", {}, nullptr, {}, K::Choice},
    {C::SmoothPixels, "Sm&ooth", {}, nullptr, {}, K::Choice},
    kSeparator,
    {C::FullScreen, "&Full screen", {TKeyCode::F11}, nullptr, {}, K::Check},
    kSeparator,
    {C::DuelRecord, "Duel &record", {TKeyCode::F3}, nullptr, {}, K::Check},
};

constexpr TMenuItem kOptionsMenu[] = {
    {C::Highscore, "&Highscore", {}, &MainForm::Highscore1Click, "highscore"},
    {C::Sound, "&Sound", {}, nullptr, {}, K::Submenu, kSoundMenu},
    {C::Language, "&Language", {}, nullptr, {}, K::WindowList},
};

constexpr TMenuItem kHelpMenu[] = {
    {C::Contents, "&Contents", {TKeyCode::F1}, &MainForm::Contents1Click, "contents"},
    {C::Spellbook, "&Spellbook", {}, &MainForm::Spellbook1Click, "spellbook"},
    {C::About, "&About...", {}, &MainForm::About1Click, "about"},
};

constexpr TMenu kMenuBar[] = {
    {"&Game", kGameMenu},
    {"&View", kViewMenu},
    {"&Options", kOptionsMenu},
    {"&Help", kHelpMenu},
};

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
    return key ? Find([&](const TMenuItem& item) { return item.Shortcut == key; }) : nullptr;
}

const TMenuItem* MenuItemNamed(std::string_view scriptName)
{
    return scriptName.empty() ? nullptr : Find([&](const TMenuItem& item) { return item.ScriptName == scriptName; });
}

const TMenuItem* MenuItemFor(TMenuCommand command)
{
    return Find([&](const TMenuItem& item) { return item.Command == command; });
}

bool RunMenuItem(MainForm& form, const TMenuItem& item)
{
    if (!item.Run)
        return false;
    (form.*item.Run)();
    return true;
}
