#include "season/calendar_screen.h"

#include "core/drawing_kit.h"
#include "core/screen_region.h"
#include "core/sound.h"
#include "world/calendar.h"

#include <string>
#include <string_view>

namespace {

// The back button clicks and hovers on its upper 58 rows only (to y 532).
constexpr TScreenRegion kBackButton{650, 770, 475, 532};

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

// The page prints the second tournament one letter short of its name in the
// calendar, which the town screen and the questions use.
struct TPrintedName {
    int Tournament;
    std::string_view Name;
};

constexpr TPrintedName kPrintedNames[] = {{1, "Blue Hill Championship"}};

std::string_view PrintedName(int t)
{
    for (const TPrintedName& printed : kPrintedNames)
        if (printed.Tournament == t)
            return printed.Name;
    return CalendarEntry(t).Name;
}

// One column: each month's heading, then its tournaments in date order.
void DrawColumn(Canvas& canvas, const TCalendarColumn& column)
{
    int y = kFirstRowY;
    for (int month = column.FirstMonth; month <= column.LastMonth; ++month) {
        canvas.TextOut(column.X, y, MonthName(month));
        if (month == column.FirstMonth)
            canvas.TextOut(column.ClassX, y, "Class");
        y += kRowHeight;
        for (int t = 0; t < kTournamentCount; ++t) {
            const TCalendarEntry& tournament = CalendarEntry(t);
            if (tournament.Month != month)
                continue;
            canvas.TextOut(column.X + kIndent, y, DayOrdinal(tournament.Day) + ": " + std::string(PrintedName(t)));
            canvas.TextOut(column.ClassX + kIndent, y, ClassLetter(tournament.Class));
            y += kRowHeight;
        }
    }
}

}  // namespace

void PaintCalendarScreen(const TGameState&, Canvas& canvas)
{
    FillBox(canvas, 0, 0, 800, 600, kPageColour);
    DrawResourceBitmap(canvas, 3, 141, 20);
    DrawLargeButtonFrame(canvas, 650, 475);
    SetGameFont(canvas, 1);
    SetBrushRGB(canvas, kButtonGrey);
    canvas.TextOut(682, 492, "Back");

    SetGameFont(canvas, 2);
    SetBrushRGB(canvas, kPageColour);
    for (const TCalendarColumn& column : kColumns)
        DrawColumn(canvas, column);
}

void ClickCalendarScreen(TGameState& g, Host& host, int x, int y)
{
    if (kBackButton.Contains(x, y)) {
        PlaySoundEffect(g, host, sndClick);
        g.CurrentScreen = scTown;
        host.Repaint();
    }
}

int CalendarScreenCursor(const TGameState&, int x, int y)
{
    return kBackButton.Contains(x, y) ? crArrowUp : crDefault;
}
