// The career history file takes any bytes. A history the reader accepts must
// write back to a file that reads as the same history, and everything the
// career record adds up from it must stay clear of overflow (the sanitizers
// watch the sums); whether it belongs to a savegame is asked of it too.

#include "platform/career_history_json.h"
#include "season/career_history.h"
#include "season/career_record.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "career history: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TCareerHistory> history = DecodeCareerHistory(text);
    if (!history)
        return 0;
    if (history->Note.size() > static_cast<std::size_t>(kLargestHistoryNote) ||
        history->Entries.size() > static_cast<std::size_t>(kMostHistoryEntries))
        Fail("a history beyond its bounds was accepted");

    const std::optional<TCareerHistory> again = DecodeCareerHistory(EncodeCareerHistory(*history));
    if (!again || *again != *history)
        Fail("read, write, read again changed the history");

    const TCareerTables tables = CareerTables(*history);
    if (tables.MatchesWon < 0 || tables.MatchesLost < 0)
        Fail("a sum of matches went below zero");
    for (const TSeasonPrize& season : tables.PrizeBySeason)
        if (season.Prize < 0)
            Fail("a season's prize money went below zero");
    (void)CareerRecordText(*history, EnglishTexts());
    (void)EndedSeasonSummary(*history, EnglishTexts());

    static const auto state = std::make_unique<TGameState>();
    (void)HistoryFits(*history, *state);
    return 0;
}
