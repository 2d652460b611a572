#pragma once
// The window's menu bar, built from the game's menu table.

#include "shell/menu_table.h"

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

struct BuiltMenuBar {
    std::map<TMenuCommand, QAction*> Actions;
    std::map<TMenuCommand, QMenu*> Lists;  // the submenus the window fills
};

// Fills the bar from the table. given holds actions that exist already (a
// panel's own switch) to be shown with the table's label and shortcut;
// chosen is called with an item the player chose and whether it is now
// checked. owner owns what is made besides the menus.
BuiltMenuBar BuildMenuBar(QMenuBar& bar, QObject* owner, const std::map<TMenuCommand, QAction*>& given,
                          const std::function<void(const TMenuItem& item, bool checked)>& chosen);
