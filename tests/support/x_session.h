#pragma once
// The real window through a real X server: Xvfb on a free display, and the
// game's windows found by their titles with xdotool.

#include "support/child_process.h"

#include <memory>
#include <string>

struct XServer {
    // Started on the first free display with one screen of the size given
    // ("WIDTHxHEIGHT"); Display stays empty when it failed.
    explicit XServer(const std::string& size = "1024x768");
    std::unique_ptr<ChildProcess> Process;
    std::string Display;  // ":N"
};

// A visible window whose title matches the pattern (xdotool's regular expression).
bool WindowNamed(const std::string& pattern);
