#pragma once
// The script mode's log: what a person would see or hear besides the
// painted screen, one line per event, fields separated by a tab.

#include <initializer_list>
#include <ostream>
#include <string_view>

class ScriptLog {
public:
    explicit ScriptLog(std::ostream& out) : out_(out) {}

    // One line: the event's name, then its fields.
    void Line(std::string_view event, std::initializer_list<std::string_view> fields = {});

private:
    std::ostream& out_;
};
