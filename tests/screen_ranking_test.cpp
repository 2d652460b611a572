/*
 * Checks the ranking screen's painting, clicks and pointer shapes on ScreenTestState's ranking of
 * 128 positions, spread over four pages of 32. ClickRankingScreen turns RankingPage with "Up" and
 * "Down", wrapping between 1 and 4, or returns to the town with "Back". It reports a click sound
 * and a repaint to a FakeHost only when it acts. PaintRankingScreen lists a page in two columns of
 * sixteen name-and-total pairs and draws the player's pair in red.
 */
#include "world/ranking_screen.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// Gives each test a fresh state already on the ranking screen, plus a host and a canvas; tests
// that need several states build their own for each case.
class RankingScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.CurrentScreen = scRanking;
    }

    TGameState g = ScreenTestState();
    FakeHost host;
    RecordingCanvas canvas;
};

TEST_F(RankingScreenTest, ClicksTurnThePagesWithWrapAroundAndActOnlyInsideTheirRows)
{
    struct Case {
        int Page, X, Y;
        int ExpectedPage;
        TScreenId ExpectedScreen;
    };
    // Up adds one and Down takes one, wrapping 4 to 1 and 1 to 4. Up and Back take rows 475 to
    // 532, while Down takes clicks down to y 535 but not 536. In x they take 50 to 170, 180 to 300
    // and 650 to 770, ends included.
    const Case cases[] = {
        {1, 50, 475, 2, scRanking},    // "Up", its corners
        {3, 170, 532, 4, scRanking},
        {4, 100, 500, 1, scRanking},   // after 4 comes 1
        {2, 100, 533, 2, scRanking},   // below "Up"'s click rows
        {3, 180, 475, 2, scRanking},   // "Down"
        {3, 300, 535, 2, scRanking},   // "Down" clicks to y 535
        {1, 240, 533, 4, scRanking},   // before 1 comes 4
        {2, 240, 536, 2, scRanking},
        {2, 301, 500, 2, scRanking},
        {2, 175, 500, 2, scRanking},   // between the buttons
        {3, 650, 475, 3, scTown},      // "Back"
        {3, 770, 532, 3, scTown},
        {3, 700, 533, 3, scRanking},
        {3, 771, 500, 3, scRanking},
    };
    for (const Case& c : cases) {
        TGameState state = ScreenTestState();
        state.CurrentScreen = scRanking;
        state.RankingPage = c.Page;
        FakeHost h;
        ClickRankingScreen(state, h, c.X, c.Y);
        SCOPED_TRACE(::testing::Message() << "page " << c.Page << " click " << c.X << "," << c.Y);
        EXPECT_EQ(state.RankingPage, c.ExpectedPage);
        EXPECT_EQ(state.CurrentScreen, c.ExpectedScreen);
        // Back changes the screen but not the page, so either change counts as acting; a miss
        // gives no sound at all.
        const bool acted = c.ExpectedPage != c.Page || c.ExpectedScreen != scRanking;
        EXPECT_EQ(h.Sounds, acted ? std::vector<std::string>{"klick.wav"} : std::vector<std::string>{});
        EXPECT_EQ(h.Repaints, acted ? 1 : 0);
    }
}

TEST_F(RankingScreenTest, PageListsThirtyTwoPositionsInTwoColumns)
{
    g.RankingPage = 2;
    // Swapping indices 32 and 40 puts mage 40 on the page's first line. Its total of 960 shows
    // that a total follows its mage: here each total is 1000 minus the mage's number, for example
    // 47 gives 953.
    std::swap(g.RankingOrder[32], g.RankingOrder[40]);
    PaintRankingScreen(g, canvas);

    ASSERT_NE(canvas.TextAt(320, 25), nullptr);
    EXPECT_EQ(canvas.TextAt(320, 25)->Value, "Page 2 of 4");
    EXPECT_EQ(canvas.TextAt(320, 25)->Height, 16);
    // Position 33 is now mage 40, position 48 mage 47 (left, last line),
    // position 49 mage 48 (right, first line), position 64 mage 63.
    const struct {
        int X, Y;
        std::string Text;
    } expected[] = {
        {30, 70, "33. Mage 40"}, {280, 70, "960"},  {30, 400, "48. Mage 47"},  {280, 400, "953"},
        {380, 70, "49. Mage 48"}, {630, 70, "952"}, {380, 400, "64. Mage 63"}, {630, 400, "937"},
    };
    // The left column holds positions 33 to 48 from y 70 to 400, 22 apart, and the right column
    // holds 49 to 64 on the same rows; names stand at x 30 and 380, totals at 280 and 630.
    for (const auto& e : expected) {
        const auto* text = canvas.TextAt(e.X, e.Y);
        ASSERT_NE(text, nullptr) << e.Text;
        EXPECT_EQ(text->Value, e.Text);
        EXPECT_EQ(text->Colour, kBlack) << e.Text;
        EXPECT_EQ(text->Background, kPageColour) << e.Text;
    }
    EXPECT_EQ(canvas.Texts.size(), 3u + 2u + 64u);  // button labels, title, page line, 32 entries of two texts
}

TEST_F(RankingScreenTest, PlayersLineIsRedOnBothEndsOfTheRanking)
{
    struct Case {
        int Position, Page, NameX, TotalX, Y;
    };
    const Case cases[] = {{0, 1, 30, 280, 70}, {127, 4, 380, 630, 400}, {16, 1, 380, 630, 70}};
    for (const Case& c : cases) {
        TGameState state = ScreenTestState();
        // Rotating the first Position + 1 entries carries the first one, the player, to index
        // Position. Positions 0, 127 and 16 fall on page 1's first left line, page 4's last right
        // line and page 1's first right line.
        std::rotate(state.RankingOrder.begin(), state.RankingOrder.begin() + 1,
                    state.RankingOrder.begin() + c.Position + 1);
        state.RankingPage = c.Page;
        RecordingCanvas paint;
        PaintRankingScreen(state, paint);
        SCOPED_TRACE(c.Position);
        const auto* name = paint.TextAt(c.NameX, c.Y);
        const auto* total = paint.TextAt(c.TotalX, c.Y);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(name->Value, std::to_string(c.Position + 1) + ". Player");
        EXPECT_EQ(name->Colour, kFontRed);
        EXPECT_EQ(total->Value, "1000");
        EXPECT_EQ(total->Colour, kFontRed);
        const int reds = static_cast<int>(
            std::count_if(paint.Texts.begin(), paint.Texts.end(), [](const auto& t) { return t.Colour == kFontRed; }));
        // Only the name and the total are red, and the canvas font colour ends as black, so the
        // red does not carry into later text.
        EXPECT_EQ(reds, 2);
        EXPECT_EQ(paint.FontColour, kBlack);
    }
}

TEST_F(RankingScreenTest, ButtonsAndTitleAreDrawnInTheKit)
{
    PaintRankingScreen(g, canvas);
    // Page colour in both far corners shows that the background covers the whole 800 by 600
    // screen.
    EXPECT_EQ(canvas.FillColourAt(0, 0), kPageColour);
    EXPECT_EQ(canvas.FillColourAt(799, 599), kPageColour);
    // Each button is 120 wide with a three-pixel black edge: grey runs from left + 3 to left +
    // 116, and left + 120 is page colour again.
    for (int left : {50, 180, 650}) {
        EXPECT_EQ(canvas.FillColourAt(left, 475), kBlack) << left;
        EXPECT_EQ(canvas.FillColourAt(left + 119, 534), kBlack) << left;
        EXPECT_EQ(canvas.FillColourAt(left + 3, 478), kButtonGrey) << left;
        EXPECT_EQ(canvas.FillColourAt(left + 116, 531), kButtonGrey) << left;
        EXPECT_EQ(canvas.FillColourAt(left + 120, 500), kPageColour) << left;
    }
    const struct {
        int X, Y;
        const char* Text;
    } labels[] = {{92, 492, "Up"}, {212, 492, "Down"}, {682, 492, "Back"}};
    for (const auto& l : labels) {
        const auto* text = canvas.TextAt(l.X, l.Y);
        ASSERT_NE(text, nullptr) << l.Text;
        EXPECT_EQ(text->Value, l.Text);
        EXPECT_EQ(text->Height, 24);
        EXPECT_EQ(text->Background, kButtonGrey);
    }
    const auto* title = canvas.TextAt(30, 20);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Value, "Zandrel Ranking");
    EXPECT_EQ(title->Height, 24);
    EXPECT_EQ(title->Background, kPageColour);
}

TEST_F(RankingScreenTest, HoverShowsUpArrowOnUpAndBackAndDownArrowOnDown)
{
    const struct {
        int X, Y, Cursor;
    } cases[] = {
        {50, 475, 1}, {170, 532, 1}, {170, 533, 0}, {180, 475, 2}, {300, 532, 2},
        {300, 533, 0}, {650, 475, 1}, {770, 532, 1}, {771, 500, 0}, {400, 300, 0},
    };
    // Cursor 1 is the up arrow, on Up and Back, and 2 is the down arrow, on Down. All three stop
    // at row 532, and points outside every button give 0.
    for (const auto& c : cases)
        EXPECT_EQ(RankingScreenCursor(g, c.X, c.Y), c.Cursor) << c.X << "," << c.Y;
}

}  // namespace
