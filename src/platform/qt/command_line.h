#pragma once
// `zandrel [--seed N]` opens the window; `zandrel --script FILE [--seed N]
// [--record FILE] [--language CODE]` runs a script without one; `--help` and
// `--version` print and stop.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Help and Version are answered before any
// window or display is needed, so they work on a bare terminal.
enum class CommandAction { Play, Help, Version };

struct CommandLine {
    CommandAction Action = CommandAction::Play;
    std::optional<std::uint32_t> Seed;      // 0 <= N < 2^32, decimal
    std::optional<std::string> ScriptPath;  // "-" is standard input
    std::optional<std::string> RecordPath;  // with a script only
    std::optional<std::string> AutosaveFolder;  // with a script only
    // With a script only: the language the script's game speaks, a code of
    // Languages(); without it the script mode speaks English whatever the
    // system's language.
    std::optional<std::string> Language;
};

// Empty for anything else; the message then says what is wrong. Like most
// command-line tools, "--help" or "--version" ends the reading where it
// stands: what comes after it is not looked at.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& message);

constexpr const char* kUsage = "usage: zandrel [--seed N]\n"
                               "       zandrel --script FILE [--seed N] [--record FILE] [--autosave DIR]\n"
                               "                             [--language CODE]\n"
                               "       zandrel --help | --version\n";

// The answers to --help (the usage and what each option does) and
// --version (the name and this build's version, then the licence).
std::string HelpText();
std::string VersionText();
