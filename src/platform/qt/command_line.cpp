/*
 * Turns the program's arguments into a CommandLine and builds the texts printed for --help and
 * --version. ParseCommandLine reads the arguments left to right. Every option other than --help
 * and --version takes the next argument as its value, and an unknown or repeated option stops the
 * reading with a message. Only after the whole list is read does it check that --record,
 * --autosave and --language come with --script. HelpText puts the codes from Languages() into its
 * option text.
 */
#include "platform/qt/command_line.h"

#include "platform/qt/release_info.h"
#include "platform/translations.h"

#include <charconv>

namespace {

std::optional<std::uint32_t> ParseSeed(const std::string& text)
{
    std::uint32_t seed = 0;
    // A leading sign is refused before parsing, so only digits reach from_chars.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    // "4294967296" fails with result_out_of_range. "12abc" stops at 'a', so end falls short of the
    // text's end and the seed is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

// "en, de, fr or es".
std::string LanguageCodes()
{
    std::string codes;
    const auto languages = Languages();
    // For the codes a, b and c the separators come out as "", ", " and " or ", giving "a, b or c".
    // Two codes give "a or b", and one gives just "a".
    for (std::size_t i = 0; i < languages.size(); ++i)
        codes += (i == 0 ? "" : i + 1 == languages.size() ? " or " : ", ") + std::string(languages[i].Code);
    return codes;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& message)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Returns at once: arguments after it, even bad ones, are never checked.
        if (option == "--help" || option == "--version") {
            line.Action = option == "--help" ? CommandAction::Help : CommandAction::Version;
            return line;
        }
        if (option != "--seed" && option != "--script" && option != "--record" && option != "--autosave" &&
            option != "--language") {
            message = "unknown argument \"" + option + "\"";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            message = option + " needs a value";
            return std::nullopt;
        }
        // The value is taken whatever it looks like. In "--seed --help" the seed is "--help",
        // which fails ParseSeed, and "--script --help" reads a script named "--help".
        const std::string& value = arguments[++i];
        if (option == "--seed") {
            // A seed already set means the option came before, since every failed parse returns at
            // once.
            if (line.Seed) {
                message = "--seed is given twice";
                return std::nullopt;
            }
            line.Seed = ParseSeed(value);
            if (!line.Seed) {
                message = "the seed must be a whole number from 0 to 4294967295";
                return std::nullopt;
            }
        } else if (option == "--language") {
            if (line.Language) {
                message = "--language is given twice";
                return std::nullopt;
            }
            if (!FindLanguage(value)) {
                message = "unknown language \"" + value + "\": the game speaks " + LanguageCodes();
                return std::nullopt;
            }
            line.Language = value;
        } else {
            // After the checks above, only --script, --record and --autosave can reach here, so
            // the reference picks one of their three fields.
            std::optional<std::string>& path = option == "--script"   ? line.ScriptPath
                                               : option == "--record" ? line.RecordPath
                                                                      : line.AutosaveFolder;
            if (path) {
                message = option + " is given twice";
                return std::nullopt;
            }
            path = value;
        }
    }
    // These pairings are checked after the loop, so "--record F --script S" passes just as
    // "--script S --record F" does.
    if (line.RecordPath && !line.ScriptPath) {
        message = "--record needs --script";
        return std::nullopt;
    }
    if (line.AutosaveFolder && !line.ScriptPath) {
        message = "--autosave needs --script";
        return std::nullopt;
    }
    if (line.Language && !line.ScriptPath) {
        message = "--language needs --script (the window's language is chosen in Options > Language)";
        return std::nullopt;
    }
    return line;
}

std::string HelpText()
{
    constexpr const char* kOptions =
        "\n"
        "The Zandrel Championships: lead a mage through seasons of magic duel tournaments.\n"
        "\n"
        "  --seed N       start the random generator at N (0 to 4294967295) instead of\n"
        "                 the clock, so that the same seed deals the same career\n"
        "  --script FILE  play without a window: read clicks, menu commands, answers and\n"
        "                 waits from FILE (\"-\" for standard input) and print what a\n"
        "                 person would see or hear\n"
        "  --record FILE  with --script: when the script ends, write the duel record (every\n"
        "                 exchange and decision of the player's matches in the tournament\n"
        "                 in words) and the career record's tables to FILE as plain text\n"
        "  --autosave DIR with --script: save the career by itself into DIR as the window\n"
        "                 does into its own folder, and offer it to continue\n"
        "  --language CODE\n"
        "                 with --script: play in the language CODE (%LANGUAGES%)\n"
        "                 instead of English\n"
        "  --help         print this help and exit\n"
        "  --version      print the version and exit\n"
        "\n"
        "See zandrel(6) for the files the game reads and writes.\n";
    std::string help = std::string(kUsage) + kOptions;
    constexpr std::string_view kLanguages = "%LANGUAGES%";
    // kOptions holds "%LANGUAGES%" once, so find always succeeds and only that spot is replaced.
    return help.replace(help.find(kLanguages), kLanguages.size(), LanguageCodes());
}

std::string VersionText()
{
    constexpr const char* kTerms = ": GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                                   "This is free software: you are free to change and redistribute it.\n"
                                   "There is NO WARRANTY, to the extent permitted by law.\n";
    // Gives "zandrel", the version, then "Licence" and the licence, followed by kTerms.
    return std::string("zandrel ") + kGameVersion + "\nLicence " + kGameLicence + kTerms;
}
