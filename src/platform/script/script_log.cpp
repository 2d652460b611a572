#include "platform/script/script_log.h"

void ScriptLog::Line(std::string_view event, std::initializer_list<std::string_view> fields)
{
    out_ << event;
    for (const auto field : fields)
        out_ << '\t' << field;
    // Flushed at once, so that a run that ends badly still shows how far it came.
    out_ << '\n' << std::flush;
}
