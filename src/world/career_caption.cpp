#include "world/career_caption.h"

namespace {

// "1st", "2nd", "3rd", then "4th", "5th", ... "21th" and so on: every year
// after the third takes "th".
std::string YearOrdinal(int year)
{
    switch (year) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(year) + "th";
    }
}

}  // namespace

std::string CareerCaption(const TGameState& g)
{
    return "Zandrel Championships - " + g.Player().Name + ", " + YearOrdinal(g.YearsCompleted + 1) + " year";
}
