/*
 * Tests the tournament screen: painting a round's draw page by page, with results and only the
 * buttons the round's progress allows, and the clicks for Up, Down, Play, Fast Play and Back.
 * RoundState builds a round with mages paired in slot order and the player optionally placed in
 * one match. Tests paint onto a RecordingCanvas, click through a FakeHost, and check that
 * TournamentScreenCursor agrees with which buttons act.
 */
#include "season/tournament_screen.h"

#include "core/drawing_kit.h"
#include "season/tournament.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

namespace {

// Passed as playerMatch to keep the player out of the round.
constexpr int kNoPlayer = -1;

// A round of the "Darkland Spring Festival" (class A), or of the "Blue Hill
// Championships" (class D) when the round is short enough; the matches pair
// mages 1 and 2, 3 and 4, ...; the player's mage, if given a match, replaces
// the first mage of it.
TGameState RoundState(int roundCounter, int playerMatch, int tournament = 0)
{
    TGameState g = ScreenTestState();
    g.CurrentScreen = scTournament;
    g.CurrentTournament = tournament;
    g.RoundCounter = roundCounter;
    // The round has 2^(roundCounter - 2) matches: round 8 gives LastMatchIndex 63 (64 matches),
    // and round 2, the final, gives 0.
    g.LastMatchIndex = (1 << (roundCounter - 2)) - 1;
    // -1 means no match of the round has been played yet.
    g.CurrentMatch = -1;
    g.TournamentPage = 1;
    // Slot k holds mage k + 1, so match m pairs mages 2m + 1 and 2m + 2.
    for (int slot = 0; slot < 2 * (g.LastMatchIndex + 1); ++slot)
        g.DrawSlots[slot] = slot + 1;
    // The player replaces the first mage of its match. Match 40 puts the player in slot 80 against
    // mage 82.
    if (playerMatch != kNoPlayer)
        g.DrawSlots[2 * playerMatch] = kPlayer;
    return g;
}

std::string TextValue(const RecordingCanvas& canvas, int x, int y)
{
    const auto* t = canvas.TextAt(x, y);
    return t ? t->Value : "<none>";
}

bool ButtonDrawn(const RecordingCanvas& canvas, int left)
{
    // Checks a 120-by-60 button from x left and y 475: a black outer corner, a grey face three
    // pixels in, and the mirror at the far corner.
    return canvas.FillColourAt(left, 475) == kBlack && canvas.FillColourAt(left + 3, 478) == kButtonGrey &&
           canvas.FillColourAt(left + 116, 531) == kButtonGrey && canvas.FillColourAt(left + 119, 534) == kBlack;
}

TEST(TournamentScreen, FirstRoundOfClassAShowsPageOneOfFourWithAllButtons)
{
    // 64 matches at 16 lines per page make four pages. Lines are 22 px apart from y 80, so the
    // 16th sits at 80 + 22 * 15 = 410 and nothing starts at 432.
    TGameState g = RoundState(8, 40);
    RecordingCanvas canvas;
    PaintTournamentScreen(g, canvas);

    EXPECT_EQ(canvas.FillColourAt(0, 0), kPageColour);
    EXPECT_EQ(canvas.FillColourAt(799, 599), kPageColour);
    for (int left : {650, 520, 390, 50, 180})
        EXPECT_TRUE(ButtonDrawn(canvas, left)) << left;
    const struct {
        int X;
        const char* Label;
    } labels[] = {{682, "Back"}, {557, "Play"}, {405, "Fast Play"}, {92, "Up"}, {212, "Down"}};
    for (const auto& l : labels) {
        EXPECT_EQ(TextValue(canvas, l.X, 492), l.Label);
        EXPECT_EQ(canvas.TextAt(l.X, 492)->Height, 24);
        EXPECT_EQ(canvas.TextAt(l.X, 492)->Background, kButtonGrey);
    }
    EXPECT_EQ(TextValue(canvas, 20, 20), "Darkland Spring Festival, 1st Round");
    EXPECT_EQ(canvas.TextAt(20, 20)->Height, 24);
    EXPECT_EQ(canvas.TextAt(20, 20)->Background, kPageColour);
    EXPECT_EQ(TextValue(canvas, 20, 55), "Page 1 of 4");
    EXPECT_EQ(canvas.TextAt(20, 55)->Height, 16);
    EXPECT_EQ(TextValue(canvas, 20, 80), "Mage 1 vs. Mage 2");
    EXPECT_EQ(TextValue(canvas, 20, 410), "Mage 31 vs. Mage 32");
    EXPECT_EQ(canvas.TextAt(20, 432), nullptr);
    // The result column at x 400 stays empty until a match is played.
    EXPECT_EQ(canvas.TextAt(400, 80), nullptr);  // nothing played yet

    // Page 3 of the same round, matches 0..39 played: results beside the
    // first eight lines, then unplayed matches and the player's.
    g.TournamentPage = 3;
    g.CurrentMatch = 39;
    g.MatchScores[2 * 32] = 3;
    g.MatchScores[2 * 32 + 1] = 5;
    canvas.Clear();
    PaintTournamentScreen(g, canvas);
    EXPECT_EQ(TextValue(canvas, 20, 55), "Page 3 of 4");
    EXPECT_EQ(TextValue(canvas, 20, 80), "Mage 65 vs. Mage 66");
    EXPECT_EQ(TextValue(canvas, 400, 80), "3 - 5");
    EXPECT_EQ(canvas.TextAt(400, 80 + 22 * 7)->Value, "0 - 0");
    EXPECT_EQ(canvas.TextAt(400, 80 + 22 * 8), nullptr);
    EXPECT_EQ(TextValue(canvas, 20, 80 + 22 * 8), "Player vs. Mage 82");
    // The next match is the player's: no "Fast Play".
    EXPECT_FALSE(ButtonDrawn(canvas, 390));
    EXPECT_EQ(canvas.FindText("Fast Play"), nullptr);
}

TEST(TournamentScreen, ShortRoundsListEveryMatchOnOnePageWithoutPaging)
{
    struct Case {
        int RoundCounter, Tournament;
        const char* Title;
        int Lines;
    };
    // Round 6 of the 32-mage tournament has 16 matches, which fit on one page. No page line is
    // shown, Up and Down are absent, and clicks on their places neither sound nor change the page.
    const Case cases[] = {
        {6, 1, "Blue Hill Championships, 1st Round", 16},
        {5, 0, "Darkland Spring Festival, 4th Round", 8},
        {3, 1, "Blue Hill Championships, Semifinals", 2},
        {2, 0, "Darkland Spring Festival, Final", 1},
    };
    for (const Case& c : cases) {
        TGameState g = RoundState(c.RoundCounter, kNoPlayer, c.Tournament);
        RecordingCanvas canvas;
        PaintTournamentScreen(g, canvas);
        SCOPED_TRACE(c.Title);
        EXPECT_EQ(TextValue(canvas, 20, 20), c.Title);
        EXPECT_EQ(canvas.TextAt(20, 55), nullptr);
        EXPECT_FALSE(ButtonDrawn(canvas, 50));
        EXPECT_FALSE(ButtonDrawn(canvas, 180));
        EXPECT_NE(canvas.TextAt(20, 80 + 22 * (c.Lines - 1)), nullptr);
        EXPECT_EQ(canvas.TextAt(20, 80 + 22 * c.Lines), nullptr);

        FakeHost host;
        for (auto [x, y] : {std::pair{100, 500}, std::pair{240, 535}})
            ClickTournamentScreen(g, host, x, y);
        EXPECT_TRUE(host.Sounds.empty());
        EXPECT_EQ(g.TournamentPage, 1);
        EXPECT_EQ(TournamentScreenCursor(g, 100, 500), 0);
        EXPECT_EQ(TournamentScreenCursor(g, 240, 500), 0);
    }
}

TEST(TournamentScreen, UpAndDownWrapByTheRoundsPageCount)
{
    struct Case {
        int RoundCounter, Page, X, Y, Expected;
    };
    // Up turns to the next page and Down to the previous, both wrapping by the page count: round 8
    // has 4 pages, round 7 has 2. Up's area ends at y 532 and Down's at y 535 and x 300. Only a
    // change of page repaints.
    const Case cases[] = {
        {8, 4, 50, 475, 1},  {8, 3, 170, 532, 4}, {8, 2, 100, 533, 2},  // "Up" to y 532 only
        {7, 2, 100, 500, 1}, {7, 1, 180, 475, 2}, {8, 1, 300, 535, 4},  // "Down" to y 535
        {8, 3, 240, 535, 2}, {8, 3, 240, 536, 3}, {7, 2, 301, 500, 2},
    };
    for (const Case& c : cases) {
        TGameState g = RoundState(c.RoundCounter, kNoPlayer);
        g.TournamentPage = c.Page;
        FakeHost host;
        ClickTournamentScreen(g, host, c.X, c.Y);
        SCOPED_TRACE(::testing::Message() << "round " << c.RoundCounter << " page " << c.Page << " click " << c.X
                                          << "," << c.Y);
        EXPECT_EQ(g.TournamentPage, c.Expected);
        EXPECT_EQ(host.Repaints, c.Expected != c.Page ? 1 : 0);
        EXPECT_EQ(g.CurrentMatch, -1);
    }
}

TEST(TournamentScreen, PlayStartsTheNextMatchAndTurnsToItsPage)
{
    TGameState g = RoundState(8, 40);
    g.CurrentMatch = 19;
    FakeHost host;
    // With match 19 done, Play plays match 20, which is not the player's. The screen turns to page
    // 2 because match 20 is the fifth line of the second page of 16.
    ClickTournamentScreen(g, host, 640, 535);  // the corner of "Play"
    EXPECT_EQ(g.CurrentMatch, 20);
    EXPECT_EQ(g.TournamentPage, 2);
    EXPECT_TRUE(g.MatchDecided);
    EXPECT_NE(g.MatchScores[40], g.MatchScores[41]);
    EXPECT_EQ(g.CurrentScreen, scTournament);
    EXPECT_EQ(host.Sounds.front(), "klick.wav");
    EXPECT_EQ(host.Repaints, 1);

    // x 641 is one pixel right of Play, so nothing is played.
    ClickTournamentScreen(g, host, 641, 500);  // outside
    EXPECT_EQ(g.CurrentMatch, 20);
}

TEST(TournamentScreen, FastPlayStopsInFrontOfThePlayersMatchWhichPlayOpens)
{
    // Round 7 with the player in match 20: Fast Play plays matches 0 to 19 and stops before the
    // player's, on the page that shows it.
    TGameState g = RoundState(7, 20);
    FakeHost host;
    ClickTournamentScreen(g, host, 510, 535);  // the corner of "Fast Play"
    EXPECT_EQ(g.CurrentMatch, 19);
    EXPECT_EQ(g.TournamentPage, 2);
    EXPECT_EQ(g.CurrentScreen, scTournament);
    EXPECT_EQ(host.Repaints, 1);

    // Now "Fast Play" is gone and its place does nothing.
    RecordingCanvas canvas;
    PaintTournamentScreen(g, canvas);
    EXPECT_FALSE(ButtonDrawn(canvas, 390));
    EXPECT_EQ(TournamentScreenCursor(g, 450, 500), 0);
    host = FakeHost{};
    ClickTournamentScreen(g, host, 450, 500);
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_EQ(g.CurrentMatch, 19);

    // Play now opens the player's duel against mage 42 (slot 41), undecided, without changing the
    // page.
    ClickTournamentScreen(g, host, 520, 475);
    EXPECT_EQ(g.CurrentScreen, scDuel);
    EXPECT_EQ(g.CurrentMatch, 20);
    EXPECT_EQ(g.FirstMage, kPlayer);
    EXPECT_EQ(g.SecondMage, 42);
    EXPECT_FALSE(g.MatchDecided);
    EXPECT_EQ(g.TournamentPage, 2);
}

TEST(TournamentScreen, FastPlayWithoutThePlayerFinishesTheRoundAndThenAdvancesIt)
{
    for (bool advanceWithPlay : {false, true}) {
        // Round 6 of the class D tournament with no player: Fast Play plays all 16 matches, each
        // ending with unequal scores.
        TGameState g = RoundState(6, kNoPlayer, 1);
        FakeHost host;
        ClickTournamentScreen(g, host, 400, 500);
        EXPECT_EQ(g.CurrentMatch, 15);
        for (int k = 0; k < 16; ++k)
            EXPECT_NE(g.MatchScores[2 * k], g.MatchScores[2 * k + 1]) << k;

        RecordingCanvas canvas;
        PaintTournamentScreen(g, canvas);
        EXPECT_TRUE(ButtonDrawn(canvas, 390)) << "a complete round can be advanced by either button";
        EXPECT_TRUE(ButtonDrawn(canvas, 520));
        EXPECT_NE(canvas.TextAt(400, 80 + 22 * 15), nullptr);

        // With the round complete, either Fast Play or Play advances it: round 5 has
        // LastMatchIndex 2^3 - 1 = 7, the page returns to 1 and no results are shown.
        ClickTournamentScreen(g, host, advanceWithPlay ? 600 : 400, 500);
        EXPECT_EQ(g.RoundCounter, 5);
        EXPECT_EQ(g.CurrentMatch, -1);
        EXPECT_EQ(g.LastMatchIndex, 7);
        EXPECT_EQ(g.TournamentPage, 1);
        canvas.Clear();
        PaintTournamentScreen(g, canvas);
        EXPECT_EQ(TextValue(canvas, 20, 20), "Blue Hill Championships, 2nd Round");
        EXPECT_EQ(canvas.TextAt(400, 80), nullptr);
    }
}

TEST(TournamentScreen, AfterTheFinalOnlyBackIsLeft)
{
    // The final with the player in match 0, already decided 4 to 2, so the tournament counts as
    // complete.
    TGameState g = RoundState(2, 0);
    g.CurrentMatch = 0;
    g.MatchScores[0] = 4;
    g.MatchScores[1] = 2;
    ASSERT_TRUE(TournamentComplete(g));
    RecordingCanvas canvas;
    PaintTournamentScreen(g, canvas);
    EXPECT_TRUE(ButtonDrawn(canvas, 650));
    for (int left : {520, 390, 50, 180})
        EXPECT_FALSE(ButtonDrawn(canvas, left)) << left;
    EXPECT_EQ(TextValue(canvas, 20, 20), "Darkland Spring Festival, Final");
    EXPECT_EQ(TextValue(canvas, 20, 80), "Player vs. Mage 2");
    EXPECT_EQ(TextValue(canvas, 400, 80), "4 - 2");

    FakeHost host;
    // The places of Play and Fast Play no longer act: no sound, and the round stays 2.
    for (auto [x, y] : {std::pair{600, 500}, std::pair{450, 500}})
        ClickTournamentScreen(g, host, x, y);
    EXPECT_TRUE(host.Sounds.empty());
    EXPECT_EQ(g.RoundCounter, 2);
    EXPECT_EQ(TournamentScreenCursor(g, 600, 500), 0);

    // Back's bottom-right corner returns to the town with one repaint.
    ClickTournamentScreen(g, host, 770, 532);
    EXPECT_EQ(g.CurrentScreen, scTown);
    EXPECT_EQ(host.Repaints, 1);
}

TEST(TournamentScreen, HoverFollowsTheButtonsShown)
{
    const TGameState g = RoundState(8, 40);
    const struct {
        int X, Y, Cursor;
    } cases[] = {
        {650, 475, 1}, {770, 532, 1}, {700, 533, 0},  // "Back"
        {520, 475, 1}, {640, 535, 1}, {640, 536, 0},  // "Play" to y 535
        {390, 475, 1}, {510, 535, 1}, {511, 500, 0},  // "Fast Play" to y 535
        {50, 532, 1},  {50, 533, 0},  {180, 475, 2}, {300, 532, 2}, {300, 533, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TournamentScreenCursor(g, c.X, c.Y), c.Cursor) << c.X << "," << c.Y;
}

}  // namespace
