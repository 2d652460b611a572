#pragma once
// Fonts, images and the canvas on QImage need the application object. Tests
// of the hosts make one the first time they need it; it lives as long as the
// test program.

#include <QGuiApplication>

inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "zandrel_test";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}
