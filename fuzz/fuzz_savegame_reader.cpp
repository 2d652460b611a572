// The savegame reader takes any bytes: a file it accepts must write out and
// read back to the very same career.

#include "persistence/savegame.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto base = std::make_unique<TGameState>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<TGameState> loaded = ReadSavegame(text, *base);
    if (!loaded)
        return 0;
    const std::string written = WriteSavegame(*loaded);
    const std::optional<TGameState> again = ReadSavegame(written, *base);
    if (!again) {
        std::fprintf(stderr, "an accepted savegame wrote a file that does not load\n");
        std::abort();
    }
    if (WriteSavegame(*again) != written) {
        std::fprintf(stderr, "an accepted savegame did not read back the same\n");
        std::abort();
    }
    return 0;
}
