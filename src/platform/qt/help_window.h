#pragma once
// The game's help: its own pages ("game" and "spellbook") from the data
// folder, in the game's language when they are translated, shown in a
// window of their own beside the game.

#include "core/host.h"

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
public:
    // language: the code of the language the game speaks.
    HelpWindow(QWidget* parent, const QString& language);
    // Shows the page from its beginning, the contents.
    void Open(HelpBook book);

private:
    QString language_;
    QTextBrowser* browser_;
};
