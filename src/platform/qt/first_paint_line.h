#pragma once
// The start-up benchmark's one line, told by the game and by the minimal
// program it is measured against alike: "first-paint-ns N cpu-ns C", N the
// steady clock's nanoseconds (CLOCK_MONOTONIC, the same clock for every
// process of the machine) and C the CPU time (user and system, every
// thread) the process has used so far, after which the program leaves its
// event loop at once (closing the window would save its settings). The CPU
// time is taken here rather than at the end, so that it leaves out the
// tearing down, and it holds steadier than the wall time on a machine busy
// with other work. Header-only, so that the minimal program needs nothing of
// the game.

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

// The environment variable that asks for the line.
constexpr const char* kFirstPaintExitVariable = "ZANDREL_FIRST_PAINT_EXIT";

inline void TellFirstPaintAndQuit()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("first-paint-ns %lld cpu-ns %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
