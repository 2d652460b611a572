// The script parser takes any bytes: it never crashes, and a script it
// refuses is refused with a clear error, on a line of the script.

#include "platform/script/script_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = ParseScript(text);
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    int previous = 0;
    for (const ScriptLine& line : script.Lines) {
        if (line.LineNumber <= previous || line.LineNumber > lineCount) {
            std::fprintf(stderr, "line numbers out of order\n");
            std::abort();
        }
        previous = line.LineNumber;
    }
    if (script.Error) {
        const ScriptError& error = *script.Error;
        if (error.LineNumber <= previous || error.LineNumber > lineCount || error.Message.empty()) {
            std::fprintf(stderr, "an error without a line or a message\n");
            std::abort();
        }
    }
    return 0;
}
