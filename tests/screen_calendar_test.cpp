#include "season/calendar_screen.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarScreen, FixedPageOfTheSeasonWithItsOwnSecondName)
{
    TGameState g = ScreenTestState();
    RecordingCanvas canvas;
    PaintCalendarScreen(g, canvas);

    EXPECT_EQ(canvas.FillColourAt(0, 0), kPageColour);
    EXPECT_EQ(canvas.FillColourAt(799, 599), kPageColour);
    ASSERT_EQ(canvas.Pictures.size(), 1u);
    EXPECT_EQ(canvas.Pictures[0].Id, 3);
    EXPECT_EQ(canvas.Pictures[0].Left, 141);
    EXPECT_EQ(canvas.Pictures[0].Top, 20);
    EXPECT_EQ(canvas.FillColourAt(650, 475), kBlack);
    EXPECT_EQ(canvas.FillColourAt(769, 534), kBlack);
    EXPECT_EQ(canvas.FillColourAt(653, 478), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(766, 531), kButtonGrey);
    const auto* back = canvas.TextAt(682, 492);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Value, "Back");
    EXPECT_EQ(back->Height, 24);
    EXPECT_EQ(back->Background, kButtonGrey);

    // 7 month headings, 2 "Class" headings, 30 tournaments, 30 class letters.
    ASSERT_EQ(canvas.Texts.size(), 1u + 7u + 2u + 30u + 30u);
    for (std::size_t i = 1; i < canvas.Texts.size(); ++i) {
        const auto& t = canvas.Texts[i];
        EXPECT_EQ(t.Height, 16) << t.Value;
        EXPECT_EQ(t.Colour, kBlack) << t.Value;
        EXPECT_EQ(t.Background, kPageColour) << t.Value;
        EXPECT_EQ((t.Y - 80) % 17, 0) << t.Value;
    }
    const struct {
        int X, Y;
        const char* Text;
    } samples[] = {
        {100, 80, "April"},
        {305, 80, "Class"},
        {110, 114, "18th: Blue Hill Championship"},
        {315, 114, "D"},
        {110, 403, "30th: Woodtown Tournament"},
        {315, 403, "C"},
        {450, 80, "August"},
        {665, 80, "Class"},
        {460, 131, "22nd: Lord Daehli's Garden Party"},
        {450, 165, "September"},
        {460, 352, "22nd: Spellspring Season Closing"},
        {675, 352, "A"},
    };
    for (const auto& s : samples) {
        const auto* t = canvas.TextAt(s.X, s.Y);
        ASSERT_NE(t, nullptr) << s.Text;
        EXPECT_EQ(t->Value, s.Text);
    }

    // The page does not depend on the career's state.
    TGameState other = ScreenTestState();
    other.CurrentTournament = 17;
    other.YearsCompleted = 3;
    other.Calendar[1].Name = "changed";
    RecordingCanvas second;
    PaintCalendarScreen(other, second);
    EXPECT_EQ(second.TextValues(), canvas.TextValues());
}

TEST(CalendarScreen, BackClicksOnItsUpperRowsOnly)
{
    const struct {
        int X, Y;
        bool Acts;
    } cases[] = {{650, 475, true}, {770, 532, true}, {700, 533, false}, {700, 535, false}, {649, 500, false},
                 {771, 500, false}, {300, 300, false}};
    for (const auto& c : cases) {
        TGameState g = ScreenTestState();
        g.CurrentScreen = scCalendar;
        FakeHost host;
        ClickCalendarScreen(g, host, c.X, c.Y);
        EXPECT_EQ(g.CurrentScreen, c.Acts ? scTown : scCalendar) << c.X << "," << c.Y;
        EXPECT_EQ(host.Sounds.size(), c.Acts ? 1u : 0u);
        EXPECT_EQ(host.Repaints, c.Acts ? 1 : 0);
        EXPECT_EQ(CalendarScreenCursor(g, c.X, c.Y), c.Acts ? 1 : 0);
    }
}

}  // namespace
