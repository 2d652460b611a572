#pragma once
// `zandrel [--seed N]` opens the window; `zandrel --script FILE [--seed N]`
// runs a script without one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    std::optional<std::uint32_t> Seed;     // 0 <= N < 2^32, decimal
    std::optional<std::string> ScriptPath;  // "-" is standard input
};

// Empty for anything else; the message then says what is wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& message);

constexpr const char* kUsage = "usage: zandrel [--seed N]\n       zandrel --script FILE [--seed N]\n";
