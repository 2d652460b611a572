#pragma once
// Start-up measurement: the moment the game area first shows the game's
// painted screen (not the blank stage it has before the game paints), told
// on standard output, after which the program quits. Meant for the start-up
// benchmark, which starts the program with ZANDREL_FIRST_PAINT_EXIT set and
// compares the moment with the time it started the program.

class MainWindow;

// The environment variable that asks for the probe.
constexpr const char* kFirstPaintExitVariable = "ZANDREL_FIRST_PAINT_EXIT";

// Watches the window's game area from now on. The line written is
// "first-paint-ns N", N the steady clock's nanoseconds (CLOCK_MONOTONIC, the
// same clock for every process of the machine).
void QuitAtFirstPaintedScreen(MainWindow& window);
