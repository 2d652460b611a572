#pragma once
// The game's help: its own pages ("game" and "spellbook") from the data
// folder, shown in a window of their own beside the game.

#include "core/host.h"

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent);
    // Shows the page from its beginning, the contents.
    void Open(HelpBook book);

private:
    QTextBrowser* browser_;
};
