/*
 * Holds the season's fixed table of tournaments and the month names, and turns day, month and
 * class numbers into text. CalendarEntry indexes the table with no range check. MonthName and
 * ClassLetter map a number in range to a slot and give an empty result outside it. DateText builds
 * a date from DayOrdinal and MonthName through one translatable pattern.
 */
#include "world/calendar.h"

#include "core/ordinal_text.h"

#include <algorithm>
#include <array>

namespace {

// The season: the same 30 tournaments every year, in date order. RestDays is
// the days to the next date, but for the "Torkan Clan Contest" (8, not 5).
constexpr std::array<TCalendarEntry, kTournamentCount> kCalendar = {{
    {TR_TEXT("Tournaments", "Darkland Spring Festival"), 1, 7, 4, 11},
    {TR_TEXT("Tournaments", "Blue Hill Championships"), 4, 18, 4, 12},
    {TR_TEXT("Tournaments", "Witchhavn Open"), 3, 30, 4, 9},
    {TR_TEXT("Tournaments", "Bramrock Castle"), 2, 9, 5, 7},
    {TR_TEXT("Tournaments", "Godwater Trial"), 4, 16, 5, 12},
    {TR_TEXT("Tournaments", "Eggville Open"), 4, 28, 5, 7},
    {TR_TEXT("Tournaments", "Lighthouse Festival"), 2, 4, 6, 13},
    {TR_TEXT("Tournaments", "Fishworth Meeting"), 3, 17, 6, 4},
    {TR_TEXT("Tournaments", "Midsummer Festival"), 2, 21, 6, 4},
    {TR_TEXT("Tournaments", "Charmington Open"), 1, 25, 6, 7},
    {TR_TEXT("Tournaments", "Blue Bay Barbecue"), 4, 2, 7, 5},
    {TR_TEXT("Tournaments", "Moondale Meeting"), 2, 7, 7, 4},
    {TR_TEXT("Tournaments", "Perishton Fights"), 3, 11, 7, 11},
    {TR_TEXT("Tournaments", "Lake Wet Championship"), 4, 22, 7, 3},
    {TR_TEXT("Tournaments", "Wet River Open"), 4, 25, 7, 5},
    {TR_TEXT("Tournaments", "Woodtown Tournament"), 3, 30, 7, 3},
    {TR_TEXT("Tournaments", "Great University Contest"), 2, 2, 8, 10},
    {TR_TEXT("Tournaments", "Noble Knights Tournament"), 1, 12, 8, 10},
    {TR_TEXT("Tournaments", "Lord Daehli's Garden Party"), 4, 22, 8, 3},
    {TR_TEXT("Tournaments", "Braxham Castle Competition"), 3, 25, 8, 8},
    {TR_TEXT("Tournaments", "Conjunction Open"), 2, 2, 9, 8},
    {TR_TEXT("Tournaments", "Beeburg Banquet Games"), 3, 10, 9, 2},
    {TR_TEXT("Tournaments", "Civil Disorder Festival"), 2, 12, 9, 1},
    {TR_TEXT("Tournaments", "Wreckburg Championship"), 4, 13, 9, 10},
    {TR_TEXT("Tournaments", "Turtle Beach Trial"), 4, 23, 9, 3},
    {TR_TEXT("Tournaments", "Torkan Clan Contest"), 3, 26, 9, 8},
    {TR_TEXT("Tournaments", "Charmshire Open"), 2, 1, 10, 3},
    {TR_TEXT("Tournaments", "Burnford Fire Festival"), 4, 4, 10, 5},
    {TR_TEXT("Tournaments", "Ancient Battlefield Fights"), 3, 9, 10, 13},
    {TR_TEXT("Tournaments", "Spellspring Season Closing"), 1, 22, 10, 167},
}};

// A row left out would be a nameless tournament of no class on no date.
static_assert(std::ranges::all_of(kCalendar, [](const TCalendarEntry& t) {
    // A row left out is value-initialized with Class 0, which fails Class >= 1 and stops the
    // build.
    return t.Name && t.Class >= 1 && t.Class <= 4 && t.Month >= kFirstMonth && t.Month <= kLastMonth;
}));

// Sized from the season's months: 10 - 4 + 1 = 7, one per month from April.
constexpr std::array<Translatable, kLastMonth - kFirstMonth + 1> kMonthNames = {
    TR_TEXT("Months", "April"),  TR_TEXT("Months", "May"),       TR_TEXT("Months", "June"),
    TR_TEXT("Months", "July"),   TR_TEXT("Months", "August"),    TR_TEXT("Months", "September"),
    TR_TEXT("Months", "October")};

}  // namespace

const TCalendarEntry& CalendarEntry(int t) { return kCalendar[t]; }

Translatable MonthName(int month)
{
    // Month 4 gives slot 0, April, and month 10 gives slot 6, October; month 3 or 11 gives an
    // empty Translatable.
    return month >= kFirstMonth && month <= kLastMonth ? kMonthNames[month - kFirstMonth] : Translatable{};
}

const char* ClassLetter(int tournamentClass)
{
    constexpr const char* kLetters[] = {"A", "B", "C", "D"};
    // Class 3 gives kLetters[2], C; a class outside 1..4 gives an empty string rather than a null
    // pointer.
    return tournamentClass >= 1 && tournamentClass <= 4 ? kLetters[tournamentClass - 1] : "";
}

std::string DayOrdinal(int day, const TextSource& texts)
{
    // The ending is Th by default, and only 1, 21, 2, 22, 3 and 23 change it, so 11, 12 and 13
    // keep Th: 12 gives 12th, while 22 gives 22nd.
    TOrdinalEnding ending = TOrdinalEnding::Th;
    if (day == 1 || day == 21)
        ending = TOrdinalEnding::St;
    else if (day == 2 || day == 22)
        ending = TOrdinalEnding::Nd;
    else if (day == 3 || day == 23)
        ending = TOrdinalEnding::Rd;
    return OrdinalText(day, ending, TOrdinalKind::Day, texts);
}

std::string DateText(const TCalendarEntry& tournament, const TextSource& texts)
{
    // Every language gets three arguments: the ordinal, the month's name and the plain day number.
    // Tournament 0 (day 7, month 4) passes 7th, April and 7, which reads 7th of April in English.
    return texts.Text(TR_TEXT("Calendar", "%1 of %2"),
                      {DayOrdinal(tournament.Day, texts), texts.Text(MonthName(tournament.Month)),
                       std::to_string(tournament.Day)});
}

std::string Ordinal(int n, TOrdinalKind kind, const TextSource& texts)
{
    // Unlike DayOrdinal, the ending comes from EnglishEnding(n) rather than from a list of days.
    return OrdinalText(n, EnglishEnding(n), kind, texts);
}
