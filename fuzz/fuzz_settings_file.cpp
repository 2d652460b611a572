// The settings file takes any bytes. A file the game may write back must
// keep what it held: read, write, read again gives the same values and the
// same text; and the highscore keys written into it read back as written.
// A file the game may not write back reads as empty.

#include "persistence/settings_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "settings file: %s\n", what);
    std::abort();
}

// The keys the game reads and writes, with a few that differ in case,
// blanks or section.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kKeys = {{
    {"High", "Name1"}, {"High", "Years1"}, {"High", "Points5"}, {" high ", "NAME2"},
    {"Other", "Name1"}, {"", "Name1"}, {"High", "Left"}, {"Window", "Zoom"},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The last bytes, after the last NUL, are a value to write; the rest is
    // the file.
    const auto split = input.rfind('\0');
    const std::string_view text = split == std::string_view::npos ? input : input.substr(0, split);
    const std::string_view value = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const TSettingsFile file(text);
    if (!file.CanBeWrittenBack()) {
        if (IsSettingsText(text))
            Fail("game text refused");
        for (const auto& [section, key] : kKeys)
            if (file.Value(section, key))
                Fail("a file that is not written back reads values");
        return 0;
    }

    const std::string written = file.Text();
    const TSettingsFile reread(written);
    if (!reread.CanBeWrittenBack() || reread.Text() != written)
        Fail("read, write, read again changed the text");
    for (const auto& [section, key] : kKeys)
        if (reread.Value(section, key) != file.Value(section, key))
            Fail("read, write, read again changed a value");

    TSettingsFile changed = file;
    for (std::size_t i = 0; i < kKeys.size(); i += 3)
        changed.SetValue(kKeys[i].first, kKeys[i].second, value);
    const TSettingsFile after(changed.Text());
    if (!after.CanBeWrittenBack())
        Fail("a written value spoilt the file");
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const auto [section, key] = kKeys[i];
        const auto expected = i % 3 == 0 ? std::optional<std::string>(AsSettingsValue(value)) : file.Value(section, key);
        if (after.Value(section, key) != expected)
            Fail("a key reads back other than written");
    }
    return 0;
}
