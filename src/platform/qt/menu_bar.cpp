/*
 * Builds the window's menu bar from the game's menu table: BuildMenuBar makes one Qt menu per
 * table menu, and AddItems fills it, recursing into submenus. Each item reuses the caller's given
 * action for its command or gets a new one. Every action is wired to the chosen callback. Actions
 * and window-list submenus are collected by command in the returned BuiltMenuBar.
 */
#include "platform/qt/menu_bar.h"

#include "platform/qt/qt_keys.h"
#include "platform/translated_text.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// In the player's language, its mnemonic the translator's.
QString Label(Translatable text) { return QString::fromStdString(TranslatedText(text)); }

void AddItems(QMenu& menu, std::span<const TMenuItem> items, QObject* owner,
              const std::map<TMenuCommand, QAction*>& given,
              const std::function<void(const TMenuItem&, bool)>& chosen, BuiltMenuBar& built)
{
    // The Choice items since the last separator, shown as one choice.
    QActionGroup* choices = nullptr;
    for (const TMenuItem& item : items) {
        switch (item.Kind) {
        case TMenuKind::Submenu:
            AddItems(*menu.addMenu(Label(item.Label)), item.Submenu, owner, given, chosen, built);
            continue;
        case TMenuKind::WindowList:
            built.Lists[item.Command] = menu.addMenu(Label(item.Label));
            continue;
        default:
            break;
        }
        if (item.Command == TMenuCommand::Separator) {
            menu.addSeparator();
            choices = nullptr;
            continue;
        }
        const auto found = given.find(item.Command);
        // A given action keeps its parent and its own checkability. Only new actions belong to the
        // menu and are made checkable here, for every kind but Plain.
        QAction* action = found != given.end() ? found->second : new QAction(&menu);
        action->setText(Label(item.Label));
        action->setShortcut(ShortcutOf(item.Shortcut));
        menu.addAction(action);
        if (found == given.end())
            action->setCheckable(item.Kind != TMenuKind::Plain);
        if (item.Kind == TMenuKind::Choice) {
            if (!choices)
                choices = new QActionGroup(owner);
            choices->addAction(action);
        }
        QObject::connect(action, &QAction::triggered, owner, [&item, chosen](bool checked) { chosen(item, checked); });
        // When a command appears twice, only its last action is kept in the map.
        built.Actions[item.Command] = action;
    }
}

}  // namespace

BuiltMenuBar BuildMenuBar(QMenuBar& bar, QObject* owner, const std::map<TMenuCommand, QAction*>& given,
                          const std::function<void(const TMenuItem& item, bool checked)>& chosen)
{
    BuiltMenuBar built;
    for (const TMenu& menu : MenuBar())
        AddItems(*bar.addMenu(Label(menu.Title)), menu.Items, owner, given, chosen, built);
    return built;
}
