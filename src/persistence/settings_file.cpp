/*
 * Parses settings text into a list of lines, each tagged with the section it sits in, and writes
 * the list back with the byte order mark, line-end style and final line end the file had. Value
 * and SetValue both find keys through FindKey, which compares names after trimming and ASCII
 * lowercasing. SetValue edits one line in place or inserts lines, leaving all others as they were.
 * ReadSettingsFile and WriteSettingsFile connect this to the host's file calls, and a file marked
 * unwritable is never handed back to the host.
 */
#include "persistence/settings_file.h"

#include "core/utf8_text.h"

#include <algorithm>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names match without regard to (ASCII) case or surrounding blanks.
bool SameName(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// "[Name]" (blanks around allowed): the section's name, else nothing.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    // The name lies between the '[' and the first ']', and any text after the ']' is ignored, so
    // "[Game] ; note" names Game.
    return Trim(line.substr(1, close - 1));
}

}  // namespace

std::string AsSettingsValue(std::string_view value)
{
    // A value is one line: a line end inside it would start a line of its
    // own. A name from a hand-edited savegame may hold any byte.
    std::string text = IsWellFormedUtf8(value) ? std::string(value) : EncodeUtf8(DecodeUtf8(value));
    // A kept NUL or lone carriage return would make IsSettingsText refuse the whole file on its
    // next read; "a\nb" is written as "a b".
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }, ' ');
    return text;
}

bool IsSettingsText(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\0')
            return false;
        // A carriage return must be the first half of a CRLF pair, so the reader may strip a
        // trailing '\r' from each line without losing a byte: "a\r\n" passes, "a\rb" does not.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
    }
    return IsWellFormedUtf8(text);
}

TSettingsFile TSettingsFile::Unreadable()
{
    TSettingsFile file;
    file.canBeWrittenBack_ = false;
    return file;
}

TSettingsFile::TSettingsFile(std::string_view text)
{
    if (!IsSettingsText(text)) {
        canBeWrittenBack_ = false;
        return;
    }
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        byteOrderMark_ = kByteOrderMark;
        text.remove_prefix(kByteOrderMark.size());
    }
    endsWithLineEnd_ = text.empty() || text.back() == '\n';

    std::string section;
    bool inSection = false;
    bool firstLineEnd = true;
    // Each pass takes one line: "a\nb" gives "a" and "b", and "a\n" gives only "a", because the
    // loop ends once nothing follows the last line feed.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        if (end != std::string_view::npos) {
            // Only the first line end sets the style used for every line on writing: "x\r\ny\n" is
            // written back with CRLF throughout.
            if (firstLineEnd)
                lineEnd_ = !raw.empty() && raw.back() == '\r' ? "\r\n" : "\n";
            firstLineEnd = false;
            text.remove_prefix(end + 1);
        } else {
            text = {};
        }
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);

        TLine line{std::string(raw), section, false};
        if (const auto name = HeaderName(raw)) {
            section = *name;
            inSection = true;
            line.Section = section;
            line.IsHeader = true;
        } else if (!inSection) {
            line.Section.clear();
            line.OutsideSections = true;
        }
        lines_.push_back(std::move(line));
    }
}

int TSettingsFile::FindKey(std::string_view section, std::string_view key) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TLine& line = lines_[i];
        if (line.IsHeader || line.OutsideSections || !SameName(line.Section, section))
            continue;
        const auto equals = line.Raw.find('=');
        if (equals != std::string::npos && SameName(std::string_view(line.Raw).substr(0, equals), key))
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> TSettingsFile::Value(std::string_view section, std::string_view key) const
{
    const int index = FindKey(section, key);
    if (index < 0)
        return std::nullopt;
    const std::string& raw = lines_[index].Raw;
    // FindKey only returns a line holding '=', so this find cannot miss; "key = 5" yields " 5",
    // blank included.
    return raw.substr(raw.find('=') + 1);
}

void TSettingsFile::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = AsSettingsValue(value);

    const int index = FindKey(section, key);
    if (index >= 0) {
        std::string& raw = lines_[index].Raw;
        // Everything up to and including the first '=' stays as written, so the key's spelling is
        // kept: "Key = 1" set to 2 becomes "Key =2".
        raw = raw.substr(0, raw.find('=') + 1) + text;
        return;
    }

    const std::string keyLine = std::string(Trim(key)) + "=" + text;
    endsWithLineEnd_ = true;
    // After the last line of the section that is not blank.
    int last = -1;
    std::string sectionName;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TLine& line = lines_[i];
        if (line.OutsideSections || !SameName(line.Section, section))
            continue;
        if (last < 0 && line.IsHeader)
            sectionName = line.Section;
        // Blank lines do not move last, so a new key goes above the blank lines that part this
        // section from the next; with repeated sections it lands after the last of them.
        if (line.IsHeader || !Trim(line.Raw).empty())
            last = static_cast<int>(i);
    }
    if (last >= 0) {
        lines_.insert(lines_.begin() + last + 1, TLine{keyLine, sectionName, false});
        return;
    }

    // Before a new header, a blank separator line is added unless the file is empty or already
    // ends in a blank line; it takes the section of the line before it.
    if (!lines_.empty() && !Trim(lines_.back().Raw).empty())
        lines_.push_back(TLine{"", lines_.back().Section, false, lines_.back().OutsideSections});
    const std::string name(Trim(section));
    lines_.push_back(TLine{"[" + name + "]", name, true});
    lines_.push_back(TLine{keyLine, name, false});
}

std::string TSettingsFile::Text() const
{
    std::string text = byteOrderMark_;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        text += lines_[i].Raw;
        if (i + 1 < lines_.size() || endsWithLineEnd_)
            text += lineEnd_;
    }
    return text;
}

TSettingsFile ReadSettingsFile(Host& host)
{
    const TextFileRead read = host.ReadTextFile(host.SettingsFilePath());
    switch (read.Outcome) {
    case ReadOutcome::Read: return TSettingsFile(read.Text);
    case ReadOutcome::Missing: return TSettingsFile();
    case ReadOutcome::Unreadable: break;
    }
    return TSettingsFile::Unreadable();
}

bool WriteSettingsFile(Host& host, const TSettingsFile& file)
{
    // The host is not asked to write at all when the file cannot be written back.
    return file.CanBeWrittenBack() &&
           host.WriteTextFile(host.SettingsFilePath(), file.Text()) == WriteResult::Written;
}
