#include "persistence/savegame.h"

#include "core/saved_numbers.h"
#include "core/utf8_text.h"
#include "world/career_caption.h"
#include "world/ranking.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Bounds of the values a savegame may hold. A file outside them is not one
// the game wrote; they also keep the game's own arithmetic (level thresholds,
// prize money, talents) clear of overflow.

struct TBounds {
    std::int64_t Low;
    std::int64_t High;
};

constexpr TBounds kMageIndex{0, kMageCount - 1};
constexpr TBounds kFlag{0, 1};
constexpr TBounds kAmount{0, kLargestSavedNumber};  // LP, MP, points, money, prices, counters
constexpr TBounds kMaximum{1, kLargestSavedNumber};  // MaxLP, MaxMP, talents
constexpr TBounds kLevel{1, 9'000};
constexpr TBounds kExperience{0, kLargestSavedExperience};
constexpr TBounds kRankingPage{1, 4};
constexpr TBounds kCurrentTournament{0, kTournamentCount - 1};
constexpr TBounds kYearsCompleted{0, kLargestSavedYears};
constexpr TBounds kRoundCounter{2, 8};
constexpr TBounds kMatchIndex{-1, kMageCount / 2 - 1};  // checked against the round below
constexpr TBounds kSpellIndex{0, kSpellCount - 1};

// ---------------------------------------------------------------------------
// The field list, in file order. Writer and reader walk the same list, so
// they cannot drift apart: a visitor sees every value with its kind and
// bounds, in order.

template <class State, class Visitor>
void VisitSavegame(State& g, Visitor& v)
{
    // Header, 6 lines.
    v.Int(g.RankingPage, kRankingPage);
    v.Int(g.InfoPosition, kMageIndex);
    v.Int(g.CurrentMatch, kMatchIndex);
    v.Int(g.LastMatchIndex, {0, kMageCount / 2 - 1});
    v.Int(g.CurrentTournament, kCurrentTournament);
    v.Int(g.YearsCompleted, kYearsCompleted);

    // One block of 100 lines for every mage. The three arrays of 128 ride
    // along: block m carries their entry m, which has nothing to do with mage m.
    for (int m = 0; m < kMageCount; ++m) {
        auto& mage = g.Roster[m];
        v.Name(mage.Name);
        v.Int(mage.Entered, kFlag);
        for (auto& known : mage.KnownSpell)
            v.Int(known, kFlag);
        v.Int(mage.MaxMP, kMaximum);
        v.Int(mage.MP, kAmount);
        v.Int(mage.MaxLP, kMaximum);
        v.Int(mage.LP, kAmount);
        for (auto& talent : mage.Talent)
            v.Int(talent, kMaximum);
        v.Int(mage.TournamentPoints, kAmount);
        for (auto& result : mage.Results)
            v.Int(result, kAmount);
        v.Int(mage.RankingTotal, kAmount);
        v.Int(mage.Level, kLevel);
        v.Int(mage.Money, kAmount);
        v.Int(mage.Experience, kExperience);
        v.Int(g.DrawSlots[m], kMageIndex);
        v.Int(g.MatchScores[m], kAmount);
        v.Int(g.RankingOrder[m], kMageIndex);
    }

    // Trailer, 70 lines.
    v.Int(g.RoundCounter, kRoundCounter);
    v.Int(g.FirstAttacks, kAmount);
    v.Int(g.SecondAttacks, kAmount);
    v.Int(g.FirstMage, kMageIndex);
    v.Int(g.SecondMage, kMageIndex);
    v.Int(g.FirstPoints, kAmount);
    v.Int(g.SecondPoints, kAmount);
    v.Flag(g.FirstAttacksNext);
    v.Flag(g.MatchDecided);
    for (int t = 0; t < kTournamentCount; ++t) {
        v.Int(g.ShopSpell[t], kSpellIndex);
        v.Int(g.ShopPrice[t], kAmount);
    }
    v.Int(g.CareerPoints, kAmount);
}

// ---------------------------------------------------------------------------
// Writing: one value a line, CRLF line ends.

class TSavegameWriter {
public:
    TSavegameWriter() { text_.reserve(64 * 1024); }

    // Without a string of its own for every number: the writer is run
    // millions of times when the reader is fuzzed.
    void Int(int value, TBounds)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        Line(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void Flag(bool value) { Line(value ? "1" : "0"); }
    // The reader splits on white space, so the name goes out with its blanks
    // as "~"; the name in the game stays as it is.
    void Name(const std::string& name) { Line(EncodeNameBlanks(name)); }

    std::string Take() { return std::move(text_); }

private:
    void Line(std::string_view value)
    {
        text_ += value;
        text_ += "\r\n";
    }

    std::string text_;
};

// ---------------------------------------------------------------------------
// Reading: the values in order, separated by any run of white space. The
// first value that is missing, not a number, or out of bounds spoils the
// whole file.

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

class TSavegameReader {
public:
    explicit TSavegameReader(std::string_view text) : rest_(text)
    {
        // An editor may have put a byte order mark in front of the first value.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            rest_.remove_prefix(kByteOrderMark.size());
    }

    void Int(int& value, TBounds bounds)
    {
        // A file spoilt once stays spoilt: the rest need not be read.
        if (!ok_)
            return;
        std::int64_t number = 0;
        if (Number(number) && number >= bounds.Low && number <= bounds.High)
            value = static_cast<int>(number);
        else
            ok_ = false;
    }

    void Flag(bool& value)
    {
        int number = 0;
        Int(number, kFlag);
        value = number == 1;
    }

    // A name longer than the new-game dialog or the roster can make is not
    // one the game wrote (and would become an endless window title).
    void Name(std::string& name)
    {
        if (!ok_)
            return;
        const std::string_view word = Word();
        if (word.empty() || (word.size() > kLongestName && DecodeUtf8(word).size() > kLongestName))
            ok_ = false;
        else
            name = DecodeNameBlanks(std::string(word));
    }

    // Everything was read and nothing but white space follows.
    bool Finished()
    {
        return ok_ && Word().empty();
    }

private:
    // Walks the bytes by pointer: the fuzzer runs this loop over every byte
    // of millions of files, and the view's checked steps cost it half its pace.
    std::string_view Word()
    {
        const char* at = rest_.data();
        const char* const end = at + rest_.size();
        while (at != end && IsSeparator(*at))
            ++at;
        const char* const start = at;
        while (at != end && !IsSeparator(*at))
            ++at;
        rest_ = std::string_view(at, static_cast<std::size_t>(end - at));
        return std::string_view(start, static_cast<std::size_t>(at - start));
    }

    // A signed decimal number filling the whole word.
    bool Number(std::int64_t& number)
    {
        std::string_view word = Word();
        bool negative = false;
        if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
            negative = word.front() == '-';
            word.remove_prefix(1);
        }
        // Eleven digits hold every number in bounds; more is out of bounds
        // anyway and must not overflow here.
        if (word.empty() || word.size() > 11)
            return false;
        std::int64_t value = 0;
        for (const char c : word) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
        number = negative ? -value : value;
        return true;
    }

    std::string_view rest_;
    bool ok_ = true;
};

// The tournament state must describe a real round: RoundCounter 2..8 has
// 2^(RoundCounter - 2) matches, and the match last started lies in it.
bool RoundIsConsistent(const TGameState& g)
{
    const int matches = 1 << (g.RoundCounter - 2);
    return g.LastMatchIndex == matches - 1 && g.CurrentMatch >= -1 && g.CurrentMatch <= g.LastMatchIndex;
}

void ShowCannotOpen(Host& host)
{
    ShowMessage(host, kCannotOpenFile, kFileError, MsgButtons::Ok, MsgIcon::Warning);
}

bool SavingAllowed(const TGameState& g)
{
    // No game on the title screen; in a duel the match is undecided, and a
    // file never holds an undecided match.
    return g.CurrentScreen != scTitle && g.CurrentScreen != scDuel;
}

// Writes the game to path. Cannot-open leaves the choice of another file to
// the caller; a failure after the file opened is reported here, and the old
// file stays.
enum class TSaveOutcome { Written, CannotOpen, Failed };
TSaveOutcome WriteTo(const TGameState& g, Host& host, const std::string& path, const TCompanionFile& companion)
{
    if (path.empty())
        return TSaveOutcome::CannotOpen;
    // The companion is put in place first: should the savegame then fail,
    // the pair no longer matches, and a load sets the companion aside.
    std::vector<TextFileWrite> files;
    std::string text = WriteSavegame(g);
    if (companion)
        if (std::optional<TextFileWrite> beside = companion(path, text))
            files.push_back(std::move(*beside));
    files.push_back({path, std::move(text)});
    switch (host.WriteTextFiles(files)) {
    case WriteResult::Written:
        host.SavegameUsed(path);
        return TSaveOutcome::Written;
    case WriteResult::CannotOpen:
        return TSaveOutcome::CannotOpen;
    case WriteResult::WriteFailed:
        ShowMessage(host, TR_TEXT("Messages", "Cannot save file!"), kFileError, MsgButtons::Ok, MsgIcon::Warning);
        return TSaveOutcome::Failed;
    }
    return TSaveOutcome::CannotOpen;
}

}  // namespace

std::string EncodeNameBlanks(const std::string& name)
{
    std::string word = name;
    std::replace(word.begin(), word.end(), ' ', '~');
    return word;
}

std::string DecodeNameBlanks(const std::string& word)
{
    std::string name = word;
    std::replace(name.begin(), name.end(), '~', ' ');
    return name;
}

std::string SavegameDigest(std::string_view text)
{
    // FNV-1a over the bytes: no guard against a forger, only against the
    // savegame of another career or of another save of this one.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digest = "fnv1a64:";
    for (int shift = 60; shift >= 0; shift -= 4)
        digest += kDigits[(hash >> shift) & 0xF];
    return digest;
}

std::string WriteSavegame(const TGameState& g)
{
    TSavegameWriter writer;
    VisitSavegame(g, writer);
    return writer.Take();
}

std::optional<TGameState> ReadSavegame(std::string_view text, const TGameState& base)
{
    // The game in progress is never touched: the file is read into a copy,
    // which replaces the game only when the whole file was good.
    std::optional<TGameState> loaded(base);
    TSavegameReader reader(text);
    VisitSavegame(*loaded, reader);
    if (!reader.Finished() || !RoundIsConsistent(*loaded))
        return std::nullopt;
    return loaded;
}

void Open1Click(TGameState& g, Host& host)
{
    if (const std::optional<std::string> path = host.AskOpenFileName())
        OpenSavegameAt(g, host, *path);
}

bool OpenSavegameAt(TGameState& g, Host& host, const std::string& path)
{
    const TextFileRead file = host.ReadTextFile(path);
    std::optional<TGameState> loaded;
    if (file.Outcome == ReadOutcome::Read)
        loaded = ReadSavegame(file.Text, g);
    if (!loaded) {
        ShowCannotOpen(host);
        return false;
    }

    g = std::move(*loaded);
    g.CursorState = 0;  // the next pointer movement sets the cursor again
    g.CurrentScreen = scTown;
    g.TournamentPage = 1;
    // A plain Save now writes back where this career came from.
    g.SaveFileName = path;
    host.SavegameUsed(path);
    ++g.CareerSerial;
    // The file's totals and order are replaced by those of its results.
    UpdateRanking(g);
    host.SetCaption(CareerCaption(g, host));
    host.Repaint();
    return true;
}

bool Save1Click(TGameState& g, Host& host, const TCompanionFile& companion)
{
    if (!SavingAllowed(g))
        return false;
    const TSaveOutcome outcome = WriteTo(g, host, g.SaveFileName, companion);
    if (outcome == TSaveOutcome::CannotOpen)
        return Saveas1Click(g, host, companion);
    return outcome == TSaveOutcome::Written;
}

bool Saveas1Click(TGameState& g, Host& host, const TCompanionFile& companion)
{
    if (!SavingAllowed(g))
        return false;
    // The save dialog comes again for a file that cannot be opened, until
    // one is written or the player cancels.
    while (const std::optional<std::string> path = host.AskSaveFileName()) {
        g.SaveFileName = *path;
        const TSaveOutcome outcome = WriteTo(g, host, *path, companion);
        if (outcome != TSaveOutcome::CannotOpen)
            return outcome == TSaveOutcome::Written;
    }
    return false;
}
