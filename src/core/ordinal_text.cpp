/*
 * Turns a number and its English ending into ordinal text in the player's language. OrdinalText
 * picks the row of texts for the kind and the word for the ending, and EnglishEnding gives the
 * ending by the English rule for the callers that use it.
 */
#include "core/ordinal_text.h"

namespace {

// By kind: the first, then the endings st, nd, rd, th.
constexpr Translatable kOrdinals[3][5] = {
    {TR_TEXT("DayOrdinals", "1st"), TR_TEXT("DayOrdinals", "%1st"), TR_TEXT("DayOrdinals", "%1nd"),
     TR_TEXT("DayOrdinals", "%1rd"), TR_TEXT("DayOrdinals", "%1th")},
    {TR_TEXT("PlaceOrdinals", "1st"), TR_TEXT("PlaceOrdinals", "%1st"), TR_TEXT("PlaceOrdinals", "%1nd"),
     TR_TEXT("PlaceOrdinals", "%1rd"), TR_TEXT("PlaceOrdinals", "%1th")},
    {TR_TEXT("YearOrdinals", "1st"), TR_TEXT("YearOrdinals", "%1st"), TR_TEXT("YearOrdinals", "%1nd"),
     TR_TEXT("YearOrdinals", "%1rd"), TR_TEXT("YearOrdinals", "%1th")},
};

}  // namespace

std::string OrdinalText(int n, TOrdinalEnding ending, TOrdinalKind kind, const TextSource& texts)
{
    // Each row holds the word for the first at index 0, then St, Nd, Rd and Th at 1..4.
    const Translatable(&words)[5] = kOrdinals[static_cast<int>(kind)];
    // Only 1 with St takes its own word; 21 with St takes "%1st" filled with "21".
    if (n == 1 && ending == TOrdinalEnding::St)
        return texts.Text(words[0]);
    return texts.Text(words[1 + static_cast<int>(ending)], {std::to_string(n)});
}

TOrdinalEnding EnglishEnding(int n)
{
    // For 112 the last two digits are 12, so "th"; for 122 they are 22, so the last digit 2 gives
    // "nd".
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return TOrdinalEnding::Th;
    switch (n % 10) {
    case 1: return TOrdinalEnding::St;
    case 2: return TOrdinalEnding::Nd;
    case 3: return TOrdinalEnding::Rd;
    default: return TOrdinalEnding::Th;
    }
}
