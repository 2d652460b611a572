#pragma once
// The start-up benchmark's one line, told by the game and by the minimal
// program it is measured against alike: "first-paint-ns N", N the steady
// clock's nanoseconds (CLOCK_MONOTONIC, the same clock for every process of
// the machine), after which the program leaves its event loop at once
// (closing the window would save its settings). Header-only, so that the
// minimal program needs nothing of the game.

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

// The environment variable that asks for the line.
constexpr const char* kFirstPaintExitVariable = "ZANDREL_FIRST_PAINT_EXIT";

inline void TellFirstPaintAndQuit()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-paint-ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
