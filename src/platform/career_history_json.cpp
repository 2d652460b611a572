/*
 * Turns a career history into an indented JSON document tagged with a format name and version, and
 * reads one back. Decoding refuses text over the size limit, unparsable JSON, a wrong format or
 * version, and any field that is missing, of the wrong JSON kind or out of its bounds. A single
 * bad tournament entry rejects the whole document. FieldReader lets a run of field reads carry on
 * past a failure and report it once through Good, handing back in-range values meanwhile.
 */
#include "platform/career_history_json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "core/saved_numbers.h"

#include <limits>

namespace {

constexpr const char* kFormat = "zandrel-career-history";
// Version 2 names the savegame the history was written with; version 1
// files are still read, and judged by what they hold.
constexpr int kFirstVersion = 1;
constexpr int kVersion = 2;

constexpr int kLargest = static_cast<int>(kLargestSavedNumber);
// The first season plus as many as a savegame counts.
constexpr int kLatestYear = static_cast<int>(kLargestSavedYears) + 1;
constexpr int kHighestLevel = 9'000;

// The length is passed, so every byte of the string is converted rather than stopping at a NUL.
QString Text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QJsonObject EntryObject(const TTournamentEntry& e)
{
    return QJsonObject{
        {"year", e.Year},
        {"tournament", e.Tournament},
        {"ranking", e.RankingPosition},
        {"points", e.TournamentPoints},
        {"prize", e.Prize},
        {"closed", e.Closed},
        {"level", e.Level},
        {"money", e.Money},
        {"matchesKnown", e.MatchesKnown},
        {"entered", e.Entered},
        {"inDraw", e.InDraw},
        {"lastRound", e.LastRound},
        {"title", e.TitleWon},
        {"won", e.MatchesWon},
        {"lost", e.MatchesLost},
        {"knockOutsGiven", e.KnockOutsGiven},
        {"knockOutsTaken", e.KnockOutsTaken},
    };
}

// Reads the fields of one object, and remembers whether any was missing,
// of the wrong kind or out of its bounds.
class FieldReader {
public:
    explicit FieldReader(const QJsonObject& object) : object_(object) {}

    // With no highest given, the only upper limit is the int range.
    int Number(const char* key, int lowest, int highest = std::numeric_limits<int>::max())
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        // A value that is not a number gives -1 here, but the isDouble test below refuses it in
        // any case.
        const double number = value.toDouble(-1.0);
        // In bounds first: only then may it be turned into a whole number.
        if (!value.isDouble() || number < lowest || number > highest ||
            number != static_cast<double>(static_cast<int>(number))) {
            // A bad number yields lowest, so the field stays in its range until Good is checked:
            // 3.5 or "7" for level both give 0.
            good_ = false;
            return lowest;
        }
        return static_cast<int>(number);
    }
    bool Flag(const char* key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        // good_ is only ever cleared, so a later good field cannot hide an earlier bad one; a
        // missing or non-boolean value reads as false.
        good_ = good_ && value.isBool();
        return value.toBool();
    }
    // A string of at most longest bytes (as UTF-8).
    std::string String(const char* key, std::size_t longest)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        // The bound is checked on the UTF-8 bytes after conversion, so "é" counts as two.
        std::string text = value.toString().toStdString();
        good_ = good_ && value.isString() && text.size() <= longest;
        return text;
    }
    bool Good() const { return good_; }

private:
    // Only a reference is kept, so the object must outlive the reader; ReadEntry and
    // DecodeCareerHistory each hold a local QJsonObject for this.
    const QJsonObject& object_;
    bool good_ = true;
};

std::optional<TTournamentEntry> ReadEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    FieldReader read(object);
    TTournamentEntry e;
    e.Year = read.Number("year", 1, kLatestYear);
    e.Tournament = read.Number("tournament", 0, kTournamentCount - 1);
    e.RankingPosition = read.Number("ranking", 0, kMageCount);
    e.TournamentPoints = read.Number("points", 0, kLargest);
    e.Prize = read.Number("prize", 0);
    e.Closed = read.Flag("closed");
    e.Level = read.Number("level", 0, kHighestLevel);
    e.Money = read.Number("money", 0, kLargest);
    e.MatchesKnown = read.Flag("matchesKnown");
    e.Entered = read.Flag("entered");
    e.InDraw = read.Flag("inDraw");
    e.LastRound = read.Number("lastRound", 0, 8);
    e.TitleWon = read.Flag("title");
    e.MatchesWon = read.Number("won", 0, 8);
    e.MatchesLost = read.Number("lost", 0, 8);
    e.KnockOutsGiven = read.Number("knockOutsGiven", 0, 8);
    e.KnockOutsTaken = read.Number("knockOutsTaken", 0, 8);
    // All fields are read before this single check, so one bad field anywhere refuses the entry.
    if (!read.Good())
        return std::nullopt;
    return e;
}

}  // namespace

std::string EncodeCareerHistory(const TCareerHistory& history)
{
    QJsonArray entries;
    for (const TTournamentEntry& entry : history.Entries)
        entries.append(EntryObject(entry));
    const QJsonObject document{
        {"format", kFormat},
        {"version", kVersion},
        {"player", Text(history.PlayerName)},
        {"savegame", Text(history.Savegame)},
        {"career", Text(history.Career)},
        {"note", Text(history.Note)},
        {"tournaments", entries},
        {"current", EntryObject(history.Current)},
    };
    // toJson gives UTF-8 bytes, which are copied out as a std::string.
    return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

std::optional<TCareerHistory> DecodeCareerHistory(std::string_view text)
{
    // Larger than a thousand seasons of record: not parsed at all.
    if (text.size() > kLargestHistoryFile)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    FieldReader read(object);
    // The version is read first: a missing or fractional version, or one below 1 or above 2, fails
    // the Good check just after.
    const int version = read.Number("version", kFirstVersion, kVersion);
    if (read.String("format", 64) != kFormat || !read.Good())
        return std::nullopt;

    TCareerHistory history;
    // The name as a savegame may hold it: at most so many characters, each
    // of at most four bytes.
    history.PlayerName = read.String("player", 4 * kLongestName);
    history.Note = read.String("note", kLargestHistoryNote);
    // A version 1 document has no savegame or career fields, so they keep their TCareerHistory
    // defaults.
    if (version >= 2) {
        history.Savegame = read.String("savegame", 64);
        history.Career = read.String("career", 64);
    }
    const QJsonValue entries = object.value(QLatin1String("tournaments"));
    // The entry count is checked before any entry is read, and a missing "tournaments" value is
    // not an array and fails.
    if (!read.Good() || !entries.isArray() || entries.toArray().size() > kMostHistoryEntries)
        return std::nullopt;
    for (const QJsonValue& value : entries.toArray()) {
        const std::optional<TTournamentEntry> entry = ReadEntry(value);
        // Entries are all or nothing: one bad entry drops the whole history rather than a part of
        // it.
        if (!entry)
            return std::nullopt;
        history.Entries.push_back(*entry);
    }
    // A missing "current" value is not an object, so ReadEntry refuses it.
    const std::optional<TTournamentEntry> current = ReadEntry(object.value(QLatin1String("current")));
    if (!current)
        return std::nullopt;
    history.Current = *current;
    return history;
}
