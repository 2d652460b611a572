#include "world/calendar.h"

#include <algorithm>
#include <array>

namespace {

// The season: the same 30 tournaments every year, in date order. RestDays is
// the days to the next date, but for the "Torkan Clan Contest" (8, not 5).
constexpr std::array<TCalendarEntry, kTournamentCount> kCalendar = {{
    {"Darkland Spring Festival", 1, 7, 4, 11},
    {"Blue Hill Championships", 4, 18, 4, 12},
    {"Witchhavn Open", 3, 30, 4, 9},
    {"Bramrock Castle", 2, 9, 5, 7},
    {"Godwater Trial", 4, 16, 5, 12},
    {"Eggville Open", 4, 28, 5, 7},
    {"Lighthouse Festival", 2, 4, 6, 13},
    {"Fishworth Meeting", 3, 17, 6, 4},
    {"Midsummer Festival", 2, 21, 6, 4},
    {"Charmington Open", 1, 25, 6, 7},
    {"Blue Bay Barbecue", 4, 2, 7, 5},
    {"Moondale Meeting", 2, 7, 7, 4},
    {"Perishton Fights", 3, 11, 7, 11},
    {"Lake Wet Championship", 4, 22, 7, 3},
    {"Wet River Open", 4, 25, 7, 5},
    {"Woodtown Tournament", 3, 30, 7, 3},
    {"Great University Contest", 2, 2, 8, 10},
    {"Noble Knights Tournament", 1, 12, 8, 10},
    {"Lord Daehli's Garden Party", 4, 22, 8, 3},
    {"Braxham Castle Competition", 3, 25, 8, 8},
    {"Conjunction Open", 2, 2, 9, 8},
    {"Beeburg Banquet Games", 3, 10, 9, 2},
    {"Civil Disorder Festival", 2, 12, 9, 1},
    {"Wreckburg Championship", 4, 13, 9, 10},
    {"Turtle Beach Trial", 4, 23, 9, 3},
    {"Torkan Clan Contest", 3, 26, 9, 8},
    {"Charmshire Open", 2, 1, 10, 3},
    {"Burnford Fire Festival", 4, 4, 10, 5},
    {"Ancient Battlefield Fights", 3, 9, 10, 13},
    {"Spellspring Season Closing", 1, 22, 10, 167},
}};

// A row left out would be a nameless tournament of no class on no date.
static_assert(std::ranges::all_of(kCalendar, [](const TCalendarEntry& t) {
    return !t.Name.empty() && t.Class >= 1 && t.Class <= 4 && t.Month >= kFirstMonth && t.Month <= kLastMonth;
}));

constexpr std::array<std::string_view, kLastMonth - kFirstMonth + 1> kMonthNames = {
    "April", "May", "June", "July", "August", "September", "October"};

}  // namespace

const TCalendarEntry& CalendarEntry(int t) { return kCalendar[t]; }

std::string_view MonthName(int month)
{
    return month >= kFirstMonth && month <= kLastMonth ? kMonthNames[month - kFirstMonth] : std::string_view();
}

const char* ClassLetter(int tournamentClass)
{
    constexpr const char* kLetters[] = {"A", "B", "C", "D"};
    return tournamentClass >= 1 && tournamentClass <= 4 ? kLetters[tournamentClass - 1] : "";
}

std::string DayOrdinal(int day)
{
    const char* ending = "th";
    if (day == 1 || day == 21)
        ending = "st";
    else if (day == 2 || day == 22)
        ending = "nd";
    else if (day == 3 || day == 23)
        ending = "rd";
    return std::to_string(day) + ending;
}

std::string Ordinal(int n)
{
    const int lastTwo = n % 100;
    const char* ending = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1: ending = "st"; break;
        case 2: ending = "nd"; break;
        case 3: ending = "rd"; break;
        default: break;
        }
    }
    return std::to_string(n) + ending;
}
