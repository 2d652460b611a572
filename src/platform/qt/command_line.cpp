#include "platform/qt/command_line.h"

#include <charconv>

namespace {

std::optional<std::uint32_t> ParseSeed(const std::string& text)
{
    std::uint32_t seed = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& message)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option != "--seed" && option != "--script") {
            message = "unknown argument \"" + option + "\"";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            message = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (option == "--seed") {
            if (line.Seed) {
                message = "--seed is given twice";
                return std::nullopt;
            }
            line.Seed = ParseSeed(value);
            if (!line.Seed) {
                message = "the seed must be a whole number from 0 to 4294967295";
                return std::nullopt;
            }
        } else {
            if (line.ScriptPath) {
                message = "--script is given twice";
                return std::nullopt;
            }
            line.ScriptPath = value;
        }
    }
    return line;
}
