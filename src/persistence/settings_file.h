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
    // added at the end of the file). A line end in value becomes a blank.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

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
};

// The settings file through the host: a missing or unreadable file reads as
// an empty one.
TSettingsFile ReadSettingsFile(Host& host);
// Returns whether the file was written; the old file stays when it was not.
bool WriteSettingsFile(Host& host, const TSettingsFile& file);
