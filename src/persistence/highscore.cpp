#include "persistence/highscore.h"

#include "core/utf8_text.h"
#include "persistence/savegame.h"
#include "persistence/settings_file.h"

#include <array>
#include <string>
#include <utility>

namespace {

constexpr std::string_view kSection = "High";
constexpr Translatable kCannotReadTable = TR_TEXT(
    "Messages", "Cannot read the highscore table! It is left as it is, and this game's points are not entered.");
constexpr int kEntries = 5;
// The longest texts the table takes from the file, in characters.
constexpr std::size_t kNameLength = 99;
constexpr std::size_t kYearsLength = 4;
constexpr std::size_t kPointsLength = 9;

struct TEntry {
    std::string Name;
    long Years = 0;
    long Points = 0;
};

std::string Key(const char* stem, int entry) { return stem + std::to_string(entry); }

// A key's text as the table reads it: empty when missing, cut to its length.
std::string ReadText(const TSettingsFile& file, const std::string& key, std::size_t length)
{
    return CutToCharacters(file.Value(kSection, key).value_or(""), length);
}

// A signed decimal number after optional leading blanks; the digits end at
// the first other character, and a text without digits counts as 0 (so a
// hand-edited "lots" is 0, "12 points" is 12).
long NumberIn(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');  // at most 9 characters: no overflow
    return negative ? -value : value;
}

HighscoreTexts ReadTexts(const TSettingsFile& file)
{
    HighscoreTexts texts;
    for (int i = 1; i <= kEntries; ++i) {
        texts[i - 1] = ReadText(file, Key("Name", i), kNameLength);
        texts[i + 4] = ReadText(file, Key("Years", i), kYearsLength);
        texts[i + 9] = ReadText(file, Key("Points", i), kPointsLength);
    }
    return texts;
}

}  // namespace

void UpdateHighscore(TGameState& g, Host& host)
{
    if (g.YearsCompleted >= kHighscoreYears)
        return;

    TSettingsFile file = ReadSettingsFile(host);
    if (!file.CanBeWrittenBack()) {
        // Writing the table would lose what the file holds: it stays as it
        // is. Said once, not at every tournament's close.
        if (!g.HighscoreFileRefusalTold)
            ShowMessage(host, kCannotReadTable, kFileError, MsgButtons::Ok, MsgIcon::Warning);
        g.HighscoreFileRefusalTold = true;
        return;
    }
    const HighscoreTexts texts = ReadTexts(file);
    std::array<TEntry, kEntries> table;
    for (int i = 0; i < kEntries; ++i)
        table[i] = {texts[i], NumberIn(texts[i + 5]), NumberIn(texts[i + 10])};

    const long points = g.CareerPoints;
    const long season = g.YearsCompleted + 1;
    if (table[kEntries - 1].Points > points)
        return;  // not good enough for the table: the file stays as it is

    // The table keeps names of at most 99 characters; a longer name is
    // entered and recognised by its first 99, as the file holds them.
    const std::string name = AsSettingsValue(CutToCharacters(g.Player().Name, kNameLength));
    bool found = false;
    for (TEntry& entry : table) {
        if (entry.Name != name)
            continue;
        found = true;
        if (entry.Points < points)
            entry = {name, season, points};
    }
    if (!found)
        table[kEntries - 1] = {name, season, points};

    // Four passes of neighbour exchanges: equal points keep their order.
    for (int pass = 0; pass < kEntries - 1; ++pass)
        for (int i = 0; i < kEntries - 1; ++i)
            if (table[i].Points < table[i + 1].Points)
                std::swap(table[i], table[i + 1]);

    for (int i = 1; i <= kEntries; ++i) {
        const TEntry& entry = table[i - 1];
        file.SetValue(kSection, Key("Name", i), entry.Name);
        file.SetValue(kSection, Key("Years", i), std::to_string(entry.Years));
        file.SetValue(kSection, Key("Points", i), std::to_string(entry.Points));
    }
    // A failed write leaves the file as it was; the player is told that this
    // season's entry is not kept, and the game goes on. A disk that stays
    // full would say so at every tournament's close: once a run is enough.
    if (!WriteSettingsFile(host, file) && !g.HighscoreWriteFailureTold) {
        ShowMessage(host, TR_TEXT("Messages", "Cannot save the highscore table!"), kFileError, MsgButtons::Ok,
                    MsgIcon::Warning);
        g.HighscoreWriteFailureTold = true;
    }
}

void Highscore1Click(TGameState&, Host& host)
{
    // The dialog shows the file's texts as they are, numbers or not.
    host.ShowHighscoreDialog(ReadTexts(ReadSettingsFile(host)));
}
