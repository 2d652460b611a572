#pragma once
// Dialogs and the translations of Qt's own widgets need the widgets'
// application object. Tests make one the first time they need it; it lives
// as long as the test program.

#include <QApplication>

inline QApplication& WidgetApplication()
{
    static int argc = 1;
    static char name[] = "zandrel_test";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
