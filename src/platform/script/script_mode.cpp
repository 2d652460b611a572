/*
 * Reads a script from a file or from standard input, parses all of it before anything runs, then
 * feeds its lines one at a time to a ScriptSession. A failed read or parse reports to errors and
 * returns 2 without starting the game. Once the session exists, every exit goes through finish,
 * which writes the records when a record path was given.
 */
#include "platform/script/script_mode.h"

#include "platform/script/record_file.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_session.h"
#include "platform/text_files.h"

#include <iostream>
#include <sstream>
#include <utility>

namespace {

std::optional<std::string> ReadScript(const std::string& path)
{
    // "-" reads standard input to its end; an empty stream gives an empty script, which parses to
    // no lines and ends with 0.
    if (path == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    TextFileRead file = ReadTextFileAt(path);
    // A missing file and an unreadable one both give no text, so the caller prints one message for
    // either.
    if (file.Outcome != ReadOutcome::Read)
        return std::nullopt;
    return std::move(file.Text);
}

}  // namespace

int RunScriptMode(const std::string& scriptPath, std::uint32_t seed, std::ostream& log, std::ostream& errors,
                  const std::optional<std::string>& recordPath, const std::optional<std::string>& autosaveFolder)
{
    const auto text = ReadScript(scriptPath);
    if (!text) {
        errors << "zandrel: cannot read the script " << scriptPath << "\n";
        return 2;
    }
    const ParsedScript script = ParseScript(*text);
    if (script.Error) {
        errors << "zandrel: " << scriptPath << ": line " << script.Error->LineNumber << ": " << script.Error->Message
               << '\n';
        return 2;
    }

    ScriptSession session(seed, log, autosaveFolder);
    // The records are written whichever way the script ends once it has run.
    const auto finish = [&](int status) {
        // A record that cannot be written returns 1 whatever status the script reached, a clean 0
        // included.
        if (recordPath && WriteTextFileAt(*recordPath, RecordFileText(session.Form())) != WriteResult::Written) {
            errors << "zandrel: cannot write the record " << *recordPath << '\n';
            return 1;
        }
        return status;
    };

    for (const ScriptLine& line : script.Lines) {
        const std::string failure = session.Run(line.Action);
        if (!failure.empty()) {
            errors << "zandrel: " << scriptPath << ": line " << line.LineNumber << ": " << failure << '\n';
            return finish(1);
        }
        // Lines after a confirmed close are never run.
        if (session.Closed())
            return finish(0);
    }
    return finish(0);
}
