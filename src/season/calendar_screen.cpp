#include "season/calendar_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "duel/match_result.h"
#include "season/tournament.h"
#include "world/calendar.h"

#include <string>
#include <string_view>

namespace {

// "Back" clicks and hovers one pixel beyond its face on the right, and on
// its upper 58 rows only.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {650, 475, 770, 535}, .Label = {682, 492, TR_TEXT("Calendar", "Back")},
     .Click = {650, 475, 771, 533}, .Hover = {650, 475, 771, 533}, .Press = ReturnToTown,
     .Key = {TKeyCode::Escape},
     .Tip = TR_TEXT("Tooltips", "Back to the town.")},
};

// The page: the season's tournaments month by month, in two columns, April
// to July on the left and August to October on the right. Rows are 17
// pixels apart from y 80: a month heading at the column's x, each tournament
// 10 further right, and its class letter 10 right of the heading "Class"
// that stands beside the column's first month.
struct TCalendarColumn {
    int X;
    int ClassX;  // the heading "Class"
    int FirstMonth, LastMonth;
};

constexpr TCalendarColumn kColumns[] = {{100, 305, 4, 7}, {450, 665, 8, 10}};
constexpr int kFirstRowY = 80;
constexpr int kRowHeight = 17;
constexpr int kIndent = 10;
// A tournament's line may reach up to its class letter, with one pixel of
// the page between them: the longest names fit whole in the game's font.
constexpr int kClassGap = 1;

// The page prints the second tournament one letter short of its name in the
// calendar, which the town screen and the questions use.
struct TPrintedName {
    int Tournament;
    Translatable Name;
};

constexpr TPrintedName kPrintedNames[] = {{1, TR_TEXT("Calendar", "Blue Hill Championship")}};

Translatable PrintedName(int t)
{
    for (const TPrintedName& printed : kPrintedNames)
        if (printed.Tournament == t)
            return printed.Name;
    return CalendarEntry(t).Name;
}

// The rows of one column from the top: each month's heading (tournament
// -1), then its tournaments in date order; visit(y, month, tournament).
template <class Visit>
void ForEachRow(const TCalendarColumn& column, Visit visit)
{
    int y = kFirstRowY;
    for (int month = column.FirstMonth; month <= column.LastMonth; ++month) {
        visit(y, month, -1);
        y += kRowHeight;
        for (int t = 0; t < kTournamentCount; ++t) {
            if (CalendarEntry(t).Month != month)
                continue;
            visit(y, month, t);
            y += kRowHeight;
        }
    }
}

void DrawColumn(Canvas& canvas, const TCalendarColumn& column)
{
    ForEachRow(column, [&](int y, int month, int t) {
        if (t < 0) {
            canvas.TextOut(column.X, y, canvas.Text(MonthName(month)));
            if (month == column.FirstMonth)
                canvas.TextOut(column.ClassX, y, canvas.Text(TR_TEXT("Calendar", "Class")));
            return;
        }
        const TCalendarEntry& tournament = CalendarEntry(t);
        // A name is cut only where it would run into its class letter.
        const std::string line = canvas.Text(TR_TEXT("Calendar", "%1: %2"), {DayOrdinal(tournament.Day, canvas),
                                                                               canvas.Text(PrintedName(t))});
        const int lineX = column.X + kIndent, letterX = column.ClassX + kIndent;
        canvas.TextOut(lineX, y, FitToWidth(canvas, line, letterX - lineX - kClassGap));
        canvas.TextOut(letterX, y, ClassLetter(tournament.Class));
    });
}

// A tournament's row answers from its date to a little beyond its class letter.
constexpr int kClassLetterWidth = 20;

std::string TournamentTip(int t, const TextSource& texts)
{
    const TCalendarEntry& tournament = CalendarEntry(t);
    const int cls = tournament.Class;
    std::string points;
    for (int round = EntryRoundCounter(cls); round >= 2; --round)
        points += (round == EntryRoundCounter(cls) ? "" : ", ") +
                  texts.Text(TR_TEXT("Tooltips", "%1 %2"), {RoundName(round, cls, texts),
                                                            std::to_string(LoserPoints(round, cls).value_or(0))});
    return texts.Text(TR_TEXT("Tooltips", "%1, %2"), {texts.Text(tournament.Name), DateText(tournament, texts)}) +
           "\n" +
           texts.Text(TR_TEXT("Tooltips", "Class %1, %2 mages"), {ClassLetter(cls), std::to_string(FieldSize(cls))}) +
           "\n" +
           texts.Text(TR_TEXT("Tooltips", "Tournament points by the round lost in: %1; the winner %2"),
                      {points, std::to_string(FinalWinnerPoints(cls))}) +
           "\n" +
           texts.Text(PlayerAsked(cls) ? TR_TEXT("Tooltips", "You are asked whether you take part.")
                                       : TR_TEXT("Tooltips", "You always take part."));
}

}  // namespace

void PaintCalendarScreen(const TGameState& g, Canvas& canvas)
{
    FillBox(canvas, kStage, kPageColour);
    DrawResourceBitmap(canvas, picCalendarHeading, 141, 20);
    PaintButtons(kButtons, g, canvas);

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kPageColour);
    for (const TCalendarColumn& column : kColumns)
        DrawColumn(canvas, column);
}

void ClickCalendarScreen(TGameState& g, Host& host, int x, int y) { ClickButtons(kButtons, g, host, x, y); }

std::span<const TScreenButton> CalendarScreenButtons() { return kButtons; }

int CalendarScreenCursor(const TGameState& g, int x, int y) { return ButtonCursor(kButtons, g, x, y); }

std::optional<TStageTip> CalendarScreenTip(const TGameState& g, const TextSource& texts, int x, int y)
{
    if (auto tip = ButtonTipAt(kButtons, g, texts, x, y))
        return tip;
    std::optional<TStageTip> found;
    for (const TCalendarColumn& column : kColumns) {
        ForEachRow(column, [&](int rowY, int, int t) {
            const TRect row{column.X + kIndent, rowY, column.ClassX + kIndent + kClassLetterWidth, rowY + kRowHeight};
            if (t >= 0 && row.Contains(x, y))
                found = TStageTip{TournamentTip(t, texts), row};
        });
    }
    return found;
}
