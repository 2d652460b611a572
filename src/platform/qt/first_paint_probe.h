#pragma once
// Start-up measurement: the moment the game area first shows the game's
// painted screen (not the blank stage it has before the game paints), told
// on standard output, after which the program quits. Meant for the start-up
// benchmark, which starts the program with ZANDREL_FIRST_PAINT_EXIT set and
// compares the moment with the time it started the program.

#include "platform/qt/first_paint_line.h"

class MainWindow;

// Watches the window's game area from now on, and tells the first paint of
// the game's screen with TellFirstPaintAndQuit.
void QuitAtFirstPaintedScreen(MainWindow& window);
