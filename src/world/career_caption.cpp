#include "world/career_caption.h"

#include "core/ordinal_text.h"

namespace {

// "1st", "2nd", "3rd", then "4th", "5th", ... "21th" and so on: every year
// after the third takes "th".
std::string YearOrdinal(int year, const TextSource& texts)
{
    switch (year) {
    case 1: return OrdinalText(year, TOrdinalEnding::St, TOrdinalKind::Year, texts);
    case 2: return OrdinalText(year, TOrdinalEnding::Nd, TOrdinalKind::Year, texts);
    case 3: return OrdinalText(year, TOrdinalEnding::Rd, TOrdinalKind::Year, texts);
    default: return OrdinalText(year, TOrdinalEnding::Th, TOrdinalKind::Year, texts);
    }
}

}  // namespace

std::string CareerCaption(const TGameState& g, const TextSource& texts)
{
    return texts.Text(TR_TEXT("Messages", "Zandrel Championships - %1, %2 year"),
                      {g.Player().Name, YearOrdinal(g.YearsCompleted + 1, texts)});
}
