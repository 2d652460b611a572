/*
 * Tests that the calendar screen paints one fixed page of the season and that its single button,
 * Back, returns the game to the town. The paint test records a paint on a RecordingCanvas and
 * checks the page fill, the one picture, the Back button's face and label, and then every page
 * line's text, place and drawing order. It then paints again from a different career state and
 * expects the same texts. The click test uses a fresh state and FakeHost for each point, and
 * checks the screen change, the sound, the repaint and the cursor at that point together.
 */
#include "season/calendar_screen.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarScreen, FixedPageOfTheSeasonWithItsOwnSecondName)
{
    TGameState g = ScreenTestState();
    // Letters as narrow as the game font's, so that every line of the page
    // keeps whole, as in the game; that the real font's lines end before
    // their class letters is tested with the buttons' labels in that font.
    RecordingCanvas canvas;
    // At six pixels a byte, the longest right-column line, "22nd: Lord Daehli's Garden Party" (32
    // bytes), runs 192 pixels from x 460 to 652, which is before its class letter at 675.
    canvas.PixelsPerByte = 6;
    PaintCalendarScreen(g, canvas);

    // Both far corners of the 800 by 600 window carry the page colour, so the background fill
    // covers the whole window.
    EXPECT_EQ(canvas.FillColourAt(0, 0), kPageColour);
    EXPECT_EQ(canvas.FillColourAt(799, 599), kPageColour);
    ASSERT_EQ(canvas.Pictures.size(), 1u);
    EXPECT_EQ(canvas.Pictures[0].Id, 3);
    EXPECT_EQ(canvas.Pictures[0].Left, 141);
    EXPECT_EQ(canvas.Pictures[0].Top, 20);
    // The Back face is the large button face: a black frame of {650, 475, 770, 535}, edges
    // exclusive, so its last black pixel is at 769, 534. The grey inside is inset by three, giving
    // {653, 478, 767, 532}, whose last grey pixel is at 766, 531.
    EXPECT_EQ(canvas.FillColourAt(650, 475), kBlack);
    EXPECT_EQ(canvas.FillColourAt(769, 534), kBlack);
    EXPECT_EQ(canvas.FillColourAt(653, 478), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(766, 531), kButtonGrey);
    // The label sits inside the grey and is drawn in the large 24-pixel font, with the button grey
    // as its background.
    const auto* back = canvas.TextAt(682, 492);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value, "Back");
    EXPECT_EQ(back->Height, 24);
    EXPECT_EQ(back->Background, kButtonGrey);

    // 7 month headings, 2 "Class" headings, 30 tournaments, 30 class letters.
    ASSERT_EQ(canvas.Texts.size(), 1u + 7u + 2u + 30u + 30u);
    // The loop starts at 1 because the Back label is the first text drawn. Every page line lies on
    // a 17-pixel grid from y 80: for example, 403 = 80 + 19 × 17.
    for (std::size_t i = 1; i < canvas.Texts.size(); ++i) {
        const auto& t = canvas.Texts[i];
        EXPECT_EQ(t.Height, 16) << t.Value;
        EXPECT_EQ(t.Colour, kBlack) << t.Value;
        EXPECT_EQ(t.Background, kPageColour) << t.Value;
        EXPECT_EQ((t.Y - 80) % 17, 0) << t.Value;
    }
    // The whole page in drawing order: each month's heading, then its
    // tournaments with their class letters, the left column before the right.
    const struct {
        int X, Y;
        const char* Text;
    } page[] = {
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
    // The table covers every text except the Back label, so its length must equal the count of
    // texts less one.
    ASSERT_EQ(std::size(page), canvas.Texts.size() - 1);
    for (std::size_t i = 0; i < std::size(page); ++i) {
        // The index is offset by one to skip the Back label at index 0.
        const auto& t = canvas.Texts[i + 1];
        EXPECT_EQ(t.X, page[i].X) << page[i].Text;
        EXPECT_EQ(t.Y, page[i].Y) << page[i].Text;
        EXPECT_EQ(t.Value, page[i].Text);
    }

    // The page does not depend on the career's state.
    TGameState other = ScreenTestState();
    // These fields change, but the page is expected to read the same.
    other.CurrentTournament = 17;
    other.YearsCompleted = 3;
    RecordingCanvas second;
    // The width per byte is copied from the first canvas, so the only difference between the two
    // paints is the game state.
    second.PixelsPerByte = canvas.PixelsPerByte;
    PaintCalendarScreen(other, second);
    EXPECT_EQ(second.TextValues(), canvas.TextValues());
}

// The cases fit a click region of {650, 475, 771, 533}. It reaches one column past the face's
// right edge at 769. It stops short of the face's last two rows, 533 and 534.
TEST(CalendarScreen, BackClicksOnItsUpperRowsOnly)
{
    const struct {
        int X, Y;
        bool Acts;
    } cases[] = {{650, 475, true}, {770, 532, true}, {700, 533, false}, {700, 535, false}, {649, 500, false},
                 {771, 500, false}, {300, 300, false}};
    // Each case gets a fresh state, so a click that switches to the town does not carry over into
    // the next case.
    for (const auto& c : cases) {
        TGameState g = ScreenTestState();
        g.CurrentScreen = scCalendar;
        FakeHost host;
        ClickCalendarScreen(g, host, c.X, c.Y);
        EXPECT_EQ(g.CurrentScreen, c.Acts ? scTown : scCalendar) << c.X << "," << c.Y;
        EXPECT_EQ(host.Sounds.size(), c.Acts ? 1u : 0u);
        EXPECT_EQ(host.Repaints, c.Acts ? 1 : 0);
        // The cursor is 1 exactly where a click acts and 0 elsewhere, so for this button hovering
        // follows the click region.
        EXPECT_EQ(CalendarScreenCursor(g, c.X, c.Y), c.Acts ? 1 : 0);
    }
}

}  // namespace
