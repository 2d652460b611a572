#include "season/calendar_screen.h"

#include "core/drawing_kit.h"
#include "shell/sound.h"
#include "world/screen_region.h"

namespace {

// The back button clicks and hovers on its upper 58 rows only (to y 532).
constexpr TScreenRegion kBackButton{650, 770, 475, 532};

struct TCalendarText {
    int X, Y;
    const char* Text;
};

// The printed season: the same every year and at every date, so it is a page
// of its own and not read from the tournament table (whose second tournament
// is the "Blue Hill Championships"). Two columns, rows 17 pixels apart from
// y 80; month headings at the column's x, tournaments 10 further right, the
// class letters under the heading "Class".
constexpr TCalendarText kCalendarPage[] = {
    {100, 80, "April"},
    {305, 80, "Class"},
    {110, 97, "7th: Darkland Spring Festival"},
    {315, 97, "A"},
    {110, 114, "18th: Blue Hill Championship"},
    {315, 114, "D"},
    {110, 131, "30th: Witchhavn Open"},
    {315, 131, "C"},
    {100, 148, "May"},
    {110, 165, "9th: Bramrock Castle"},
    {315, 165, "B"},
    {110, 182, "16th: Godwater Trial"},
    {315, 182, "D"},
    {110, 199, "28th: Eggville Open"},
    {315, 199, "D"},
    {100, 216, "June"},
    {110, 233, "4th: Lighthouse Festival"},
    {315, 233, "B"},
    {110, 250, "17th: Fishworth Meeting"},
    {315, 250, "C"},
    {110, 267, "21st: Midsummer Festival"},
    {315, 267, "B"},
    {110, 284, "25th: Charmington Open"},
    {315, 284, "A"},
    {100, 301, "July"},
    {110, 318, "2nd: Blue Bay Barbecue"},
    {315, 318, "D"},
    {110, 335, "7th: Moondale Meeting"},
    {315, 335, "B"},
    {110, 352, "11th: Perishton Fights"},
    {315, 352, "C"},
    {110, 369, "22nd: Lake Wet Championship"},
    {315, 369, "D"},
    {110, 386, "25th: Wet River Open"},
    {315, 386, "D"},
    {110, 403, "30th: Woodtown Tournament"},
    {315, 403, "C"},
    {450, 80, "August"},
    {665, 80, "Class"},
    {460, 97, "2nd: Great University Contest"},
    {675, 97, "B"},
    {460, 114, "12th: Noble Knights Tournament"},
    {675, 114, "A"},
    {460, 131, "22nd: Lord Daehli's Garden Party"},
    {675, 131, "D"},
    {460, 148, "25th: Braxham Castle Competition"},
    {675, 148, "C"},
    {450, 165, "September"},
    {460, 182, "2nd: Conjunction Open"},
    {675, 182, "B"},
    {460, 199, "10th: Beeburg Banquet Games"},
    {675, 199, "C"},
    {460, 216, "12th: Civil Disorder Festival"},
    {675, 216, "B"},
    {460, 233, "13th: Wreckburg Championship"},
    {675, 233, "D"},
    {460, 250, "23rd: Turtle Beach Trial"},
    {675, 250, "D"},
    {460, 267, "26th: Torkan Clan Contest"},
    {675, 267, "C"},
    {450, 284, "October"},
    {460, 301, "1st: Charmshire Open"},
    {675, 301, "B"},
    {460, 318, "4th: Burnford Fire Festival"},
    {675, 318, "D"},
    {460, 335, "9th: Ancient Battlefield Fights"},
    {675, 335, "C"},
    {460, 352, "22nd: Spellspring Season Closing"},
    {675, 352, "A"},
};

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
    for (const TCalendarText& line : kCalendarPage)
        canvas.TextOut(line.X, line.Y, line.Text);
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
