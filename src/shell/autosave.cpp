/*
 * Keeps the autosave index, a settings file whose "Careers" section numbers each career's stem,
 * name and year from 1, newest first. ReadAutosaveIndex and AutosaveIndexWith turn that section
 * into a list and back. AutosaveStem builds the name a career's files share, and the path
 * functions place it in the folder. ContinueOfferIn reads the index through the Host and offers
 * its first career.
 */
#include "shell/autosave.h"

#include "core/utf8_text.h"

#include <charconv>

namespace {

constexpr std::string_view kSection = "Careers";
constexpr std::size_t kLongestStemName = 40;  // bytes of the player's name in a file name
constexpr std::size_t kIdDigits = 8;

// Joins a word and a slot number: Key("Year", 3) gives "Year3".
std::string Key(std::string_view what, int n) { return std::string(what) + std::to_string(n); }

int NumberOr(const std::optional<std::string>& text, int fallback)
{
    int value = 0;
    if (!text || text->empty())
        return fallback;
    // The whole text must parse: "1999" gives 1999, while "19x" stops at 'x' and falls back.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : fallback;
}

// A stem names files the game writes: a stem from a hand-edited index must
// not lead out of the folder.
bool SafeStem(const std::string& stem)
{
    // Rejecting a leading '.' also rejects "." and "..".
    return !stem.empty() && stem.find('/') == std::string::npos && stem.front() != '.';
}

}  // namespace

std::vector<TAutosavedCareer> ReadAutosaveIndex(const TSettingsFile& index)
{
    std::vector<TAutosavedCareer> careers;
    // A missing or refused slot is skipped rather than ending the loop, so later slots still load
    // in order.
    for (int n = 1; n <= kAutosavedCareers; ++n) {
        const std::optional<std::string> stem = index.Value(kSection, Key("Career", n));
        if (!stem || !SafeStem(*stem))
            continue;
        // A missing name reads as empty, and a missing or malformed year reads as 0.
        careers.push_back({*stem, index.Value(kSection, Key("Name", n)).value_or(""),
                           NumberOr(index.Value(kSection, Key("Year", n)), 0)});
    }
    return careers;
}

TSettingsFile AutosaveIndexWith(std::vector<TAutosavedCareer> careers, const TAutosavedCareer& career,
                                std::vector<TAutosavedCareer>& dropped)
{
    // Erasing the same stem first keeps a career in one slot: saving the third career again moves
    // it to slot 1 and drops nothing.
    std::erase_if(careers, [&](const TAutosavedCareer& c) { return c.Stem == career.Stem; });
    careers.insert(careers.begin(), career);
    dropped.clear();
    // With ten careers and a new stem the list holds eleven, so the last and oldest goes to
    // dropped.
    while (careers.size() > static_cast<std::size_t>(kAutosavedCareers)) {
        dropped.push_back(careers.back());
        careers.pop_back();
    }
    TSettingsFile index;
    for (std::size_t i = 0; i < careers.size(); ++i) {
        // Slots are renumbered from 1 without gaps, whatever gaps the read index had.
        const int n = static_cast<int>(i) + 1;
        index.SetValue(kSection, Key("Career", n), careers[i].Stem);
        index.SetValue(kSection, Key("Name", n), careers[i].Name);
        index.SetValue(kSection, Key("Year", n), std::to_string(careers[i].Year));
    }
    return index;
}

std::string AutosaveStem(const std::string& playerName, const std::string& careerId)
{
    // Letters of any script stay; what a file system or a shell reads
    // otherwise (separators, dots, blanks, controls) becomes "_".
    std::u32string name;
    std::size_t bytes = 0;
    for (char32_t c : DecodeUtf8(playerName)) {
        const bool plain = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                           c == U'-' || (c >= 0xA0 && !IsUnicodeWhiteSpace(c));
        const char32_t kept = plain ? c : U'_';
        // Bytes are counted per encoded character, and the loop stops before the one that would
        // pass kLongestStemName, so no multibyte character is split.
        bytes += EncodeUtf8(std::u32string(1, kept)).size();
        if (bytes > kLongestStemName)
            break;
        name += kept;
    }
    // Only an empty result, as from an empty name, takes "career".
    std::string stem = name.empty() ? std::string("career") : EncodeUtf8(name);
    const std::size_t colon = careerId.find(':');
    // Only what follows the first colon is used: for "x:1234567890" the stem ends in "-12345678".
    const std::string digits = colon == std::string::npos ? careerId : careerId.substr(colon + 1);
    return stem + "-" + digits.substr(0, kIdDigits);
}

std::string AutosaveIndexPath(const std::string& folder) { return folder + "/careers.ini"; }
std::string AutosavePath(const std::string& folder, const std::string& stem) { return folder + "/" + stem + ".sav"; }
std::string AutosaveBackupPath(const std::string& folder, const std::string& stem)
{
    return folder + "/" + stem + ".backup.sav";
}

TGameState::TContinueOffer ContinueOfferIn(Host& host, const std::string& folder)
{
    const TextFileRead file = host.ReadTextFile(AutosaveIndexPath(folder));
    // Any outcome but Read, a missing file included, gives the empty offer.
    if (file.Outcome != ReadOutcome::Read)
        return {};
    const std::vector<TAutosavedCareer> careers = ReadAutosaveIndex(TSettingsFile(file.Text));
    if (careers.empty())
        return {};
    const TAutosavedCareer& newest = careers.front();
    return {AutosavePath(folder, newest.Stem), AutosaveBackupPath(folder, newest.Stem), newest.Name, newest.Year};
}

// The offer counts as asked only when ContinueOfferIn found a career, that is, when its path is
// not empty.
void AskToContinue(TGameState& g, Host&) { g.ContinueOffer.Asked = !g.ContinueOffer.Path.empty(); }
