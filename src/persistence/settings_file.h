#pragma once
// The settings file (zandrel.ini): a plain INI file of [Section] headers and
// key=value lines that a person or another program may read and edit.
//
// Reading: section and key names match without regard to case or to blanks
// around them; a value is the whole text after the first "=" of its line,
// kept exactly (not trimmed); the first occurrence of a key counts.
// Writing changes only the line of the key written (or adds one) and keeps
// every other line of the file as it was.

#include "core/host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TSettingsFile {
public:
    TSettingsFile() = default;
    explicit TSettingsFile(std::string_view text);

    // The value of key in section, or nothing when the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Sets the value of key in section: the key's first line is rewritten,
    // or the key is added at the end of the section (a missing section is
    // added at the end of the file). The value is written as AsSettingsValue.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

    // A file that is there but is not read whole as the game's text (too
    // large to read, not UTF-8, UTF-16, line ends of a lone carriage return)
    // would lose what the game does not understand if written back: it is
    // read as empty and never written.
    static TSettingsFile Unreadable();
    bool CanBeWrittenBack() const { return canBeWrittenBack_; }

private:
    struct TLine {
        std::string Raw;       // the line as in the file, without its line end
        std::string Section;   // the section it belongs to, as named in its header
        bool IsHeader = false;
        bool OutsideSections = false;  // above the first section header
    };
    // Index of the first line of key in section, or -1.
    int FindKey(std::string_view section, std::string_view key) const;

    std::vector<TLine> lines_;
    std::string byteOrderMark_;
    std::string lineEnd_ = "\n";
    bool endsWithLineEnd_ = true;
    bool canBeWrittenBack_ = true;
};

// value as the settings file holds it: one line of UTF-8 text. A line end or
// a NUL byte becomes a blank, a byte that is not UTF-8 the replacement
// character, so that every file the game writes reads back whole.
std::string AsSettingsValue(std::string_view value);

// Whether text is what the game reads whole: UTF-8 (a byte order mark
// allowed), no NUL byte, every carriage return followed by a line feed.
bool IsSettingsText(std::string_view text);

// The settings file through the host: a missing file reads as an empty one,
// a file that cannot be read whole as Unreadable().
TSettingsFile ReadSettingsFile(Host& host);
// Returns whether the file was written; the old file stays when it was not,
// and a file read as Unreadable() is never written.
bool WriteSettingsFile(Host& host, const TSettingsFile& file);
