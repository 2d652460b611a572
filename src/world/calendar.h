#pragma once
// The season: the same 30 tournaments every year, on the same dates.

#include "core/game_state.h"
#include "core/ordinal_text.h"
#include "core/translatable.h"

#include <string>
#include <string_view>

// One tournament of the season.
struct TCalendarEntry {
    Translatable Name;
    int Class;     // 1..4, shown as A..D
    int Day;
    int Month;     // 4 = April .. 10 = October
    int RestDays;  // days of rest after it, before the next tournament
};

// The season runs from April to October.
constexpr int kFirstMonth = 4;
constexpr int kLastMonth = 10;

// Tournament t (0..29) of the season, in date order.
const TCalendarEntry& CalendarEntry(int t);
// "April".."October" for month 4..10; none for a month outside the season.
Translatable MonthName(int month);
// "A".."D" for class 1..4.
const char* ClassLetter(int tournamentClass);
// The day with its ordinal ending: "1st", "22nd", "11th".
std::string DayOrdinal(int day, const TextSource& texts);
// A tournament's date: "1st of April", "22nd of May". (A language that
// writes a date with the day's plain number has it as %3.)
std::string DateText(const TCalendarEntry& tournament, const TextSource& texts);
// Any whole number from 1 with its ordinal ending: "1st", "12th", "23rd",
// "111th" (for places and years; the calendar's days keep DayOrdinal).
std::string Ordinal(int n, TOrdinalKind kind, const TextSource& texts);
