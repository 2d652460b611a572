/*
 * Drives the mage info screen through its three entry points. PaintMageInfoScreen records what it
 * draws on a RecordingCanvas. ClickMageInfoScreen changes InfoPosition or CurrentScreen and
 * reports sounds and repaints to a FakeHost. MageInfoScreenCursor gives the pointer shape. Paging
 * moves over 128 ranking positions by one or by 32, with wrap-around, and the "Show next opponent"
 * button is present only while the player's own page is shown and the player's match in the round
 * has not begun. Every test starts from ScreenTestState, so the expected texts rest on that
 * state's roster and ranking.
 */
#include "season/mage_info_screen.h"

#include "core/drawing_kit.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// A round of 8 matches with the player's mage first in match 5 against mage 42.
TGameState StateWithPlayerInRound()
{
    TGameState g = ScreenTestState();
    g.CurrentScreen = scMageInfo;
    g.RoundCounter = 5;
    g.LastMatchIndex = 7;
    // Match 2 is under way, so the player's match 5 still lies ahead; setting CurrentMatch to 5 is
    // what removes the button in a later case.
    g.CurrentMatch = 2;
    for (int k = 0; k < 8; ++k) {
        // Slots 2k and 2k+1 hold match k, and filling them with mages 10 to 25 keeps the player
        // and mage 42 out of every slot but 10 and 11, which are overwritten next.
        g.DrawSlots[2 * k] = 10 + 2 * k;
        g.DrawSlots[2 * k + 1] = 11 + 2 * k;
    }
    g.DrawSlots[10] = kPlayer;
    g.DrawSlots[11] = 42;
    // Ranking: the player at position 3, mage 42 at position 70.
    std::rotate(g.RankingOrder.begin(), g.RankingOrder.begin() + 1, g.RankingOrder.begin() + 4);
    // InfoPosition 3 is the entry the rotate carried there, so the player's own page is shown, the
    // only page that may carry the next-opponent button.
    g.InfoPosition = 3;
    // Mage 42 moves to position 70, so a jump to the opponent lands on 70 and not on a position
    // equal to the mage's number.
    std::swap(g.RankingOrder[42], g.RankingOrder[70]);
    return g;
}

// Returns the recorded text at x, y, or null when the canvas holds none there.
const RecordingCanvas::Text* Text(const RecordingCanvas& canvas, int x, int y)
{
    return canvas.TextAt(x, y);
}

std::string TextValue(const RecordingCanvas& canvas, int x, int y)
{
    const auto* t = Text(canvas, x, y);
    return t ? t->Value : "<none>";
}

TEST(MageInfoScreen, PagingButtonsWrapAndClickInTheirOwnRanges)
{
    struct Case {
        int Position, X, Y, Expected;
    };
    // Single arrows step by one and double arrows by 32, wrapping over 128 positions: 0 - 1 gives
    // 127, 0 - 32 gives 96, and 127 + 32 = 159 wraps to 31. Click rows end at 532 for "<<" and ">"
    // but at 535 for "<" and ">>", and ">>" takes clicks only up to x 560 although it is drawn to
    // 570.
    const Case cases[] = {
        {0, 180, 475, 127},  // "<" from the first position
        {0, 300, 535, 127},  // "<" clicks to y 535
        {0, 50, 475, 96},    // "<<" from the first position
        {40, 170, 532, 8},
        {0, 100, 533, 0},    // below "<<"
        {127, 310, 475, 0},  // ">" from the last position
        {5, 430, 532, 6},
        {5, 400, 533, 5},    // below ">"
        {127, 440, 475, 31}, // ">>" from the last position
        {10, 560, 535, 42},  // ">>" clicks to x 560, y 535
        {10, 565, 500, 10},  // drawn, but outside ">>"'s click range
        {10, 570, 500, 10},
        {10, 305, 500, 10},  // between buttons
    };
    for (const Case& c : cases) {
        TGameState g = ScreenTestState();
        g.CurrentScreen = scMageInfo;
        g.InfoPosition = c.Position;
        FakeHost host;
        ClickMageInfoScreen(g, host, c.X, c.Y);
        SCOPED_TRACE(::testing::Message() << "from " << c.Position << " click " << c.X << "," << c.Y);
        EXPECT_EQ(g.InfoPosition, c.Expected);
        // A click that changes nothing must stay silent, with no sound and no repaint; a page
        // change gives exactly one of each.
        const bool acted = c.Expected != c.Position;
        EXPECT_EQ(host.Sounds.size(), acted ? 1u : 0u);
        EXPECT_EQ(host.Repaints, acted ? 1 : 0);
        EXPECT_EQ(g.CurrentScreen, scMageInfo);
    }
}

TEST(MageInfoScreen, BackReturnsToTownOnItsUpperRowsOnly)
{
    // Back takes x 650 to 770 and rows 475 to 532, both ends included; y 533 and x 649 leave the
    // screen as it is.
    for (const auto& [x, y, screen] : {std::tuple{650, 475, scTown}, std::tuple{770, 532, scTown},
                                       std::tuple{700, 533, scMageInfo}, std::tuple{649, 500, scMageInfo}}) {
        TGameState g = ScreenTestState();
        g.CurrentScreen = scMageInfo;
        FakeHost host;
        ClickMageInfoScreen(g, host, x, y);
        EXPECT_EQ(g.CurrentScreen, screen) << x << "," << y;
    }
}

TEST(MageInfoScreen, ShowNextOpponentJumpsToTheOpponentsRankingPosition)
{
    TGameState g = StateWithPlayerInRound();
    RecordingCanvas canvas;
    // About the small font's real width: the label keeps the place it is laid out at.
    canvas.PixelsPerByte = 6;
    PaintMageInfoScreen(g, canvas);
    ASSERT_NE(canvas.FindText("Show next opponent"), nullptr);
    EXPECT_EQ(TextValue(canvas, 655, 442), "Show next opponent");
    EXPECT_EQ(Text(canvas, 655, 442)->Height, 14);
    // The face spans 650 to 770 by 440 to 460 behind a two-pixel black edge: grey runs from 652,
    // 442 to 767, 457.
    EXPECT_EQ(canvas.FillColourAt(650, 440), kBlack);
    EXPECT_EQ(canvas.FillColourAt(651, 441), kBlack);
    EXPECT_EQ(canvas.FillColourAt(652, 442), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(767, 457), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(768, 458), kBlack);
    // Both outer corners change the pointer, so hover includes x 770 and y 460.
    EXPECT_EQ(MageInfoScreenCursor(g, 650, 440), 1);
    EXPECT_EQ(MageInfoScreenCursor(g, 770, 460), 1);

    FakeHost host;
    // Clicking the bottom-right corner jumps to position 70, where StateWithPlayerInRound put mage
    // 42.
    ClickMageInfoScreen(g, host, 770, 460);
    EXPECT_EQ(g.InfoPosition, 70);
    EXPECT_EQ(host.Sounds.size(), 1u);
    EXPECT_EQ(host.Repaints, 1);
}

TEST(MageInfoScreen, WithoutANextOpponentTheButtonIsAbsentAndItsPlaceOnlyClicks)
{
    struct Case {
        const char* What;
        void (*Change)(TGameState&);
    };
    // Each case breaks one condition of the button in the working state: the player's match is the
    // current one, the player's slot holds another mage, the round is a final already begun, or
    // the page shown is not the player's.
    const Case cases[] = {
        {"player's match started", [](TGameState& g) { g.CurrentMatch = 5; }},
        {"player not in the round", [](TGameState& g) { g.DrawSlots[10] = 99; }},
        {"final started", [](TGameState& g) {
             g.RoundCounter = 2;
             g.LastMatchIndex = 0;
             g.CurrentMatch = 0;
             g.DrawSlots[0] = kPlayer;
         }},
        {"another mage shown", [](TGameState& g) { g.InfoPosition = 4; }},
    };
    for (const Case& c : cases) {
        TGameState g = StateWithPlayerInRound();
        c.Change(g);
        SCOPED_TRACE(c.What);
        RecordingCanvas canvas;
        PaintMageInfoScreen(g, canvas);
        EXPECT_EQ(canvas.FindText("Show next opponent"), nullptr);
        EXPECT_EQ(canvas.FillColourAt(700, 450), kPageColour);
        EXPECT_EQ(MageInfoScreenCursor(g, 700, 450), 0);

        const int position = g.InfoPosition;
        FakeHost host;
        ClickMageInfoScreen(g, host, 700, 450);
        // The empty place still plays the click sound, but it repaints nothing and leaves the
        // position as it was.
        EXPECT_EQ(host.Sounds, std::vector<std::string>{"klick.wav"});
        EXPECT_EQ(host.Repaints, 0);
        EXPECT_EQ(g.InfoPosition, position);
    }
}

TEST(MageInfoScreen, FinalNotYetStartedStillHasANextOpponent)
{
    TGameState g = ScreenTestState();
    g.RoundCounter = 2;
    g.LastMatchIndex = 0;
    // With CurrentMatch at -1 no match of the final has begun, so the player in slot 0 still faces
    // mage 42 in slot 1.
    g.CurrentMatch = -1;
    g.DrawSlots[0] = kPlayer;
    g.DrawSlots[1] = 42;
    FakeHost host;
    ClickMageInfoScreen(g, host, 700, 450);
    // In ScreenTestState's ranking, mage 42 stands at position 42, so the jump gives 42.
    EXPECT_EQ(g.InfoPosition, 42);
}

TEST(MageInfoScreen, PlayerSeesCurrentPointsMoneyExperienceAndKnownSpells)
{
    TGameState g = StateWithPlayerInRound();
    TMageRecord& player = g.Player();
    player.LP = 150;
    player.MaxLP = 400;
    player.MP = 99;
    player.MaxMP = 350;
    player.Level = 2;
    player.Experience = 120;
    player.Money = 321;
    player.Talent = {1, 2, 3, 4, 5, 6, 7, 8};
    player.KnownSpell.fill(0);
    for (int a = 0; a < 16; ++a)  // 16 known attack spells: the last goes to the second column
        player.KnownSpell[a] = 1;
    // Defence spells start at index 30, so these are the fifth and the eighteenth; they are listed
    // in index order at 600, 110 and 600, 130.
    player.KnownSpell[30 + 4] = 1;
    player.KnownSpell[30 + 17] = 1;

    RecordingCanvas canvas;
    PaintMageInfoScreen(g, canvas);
    const struct {
        int X, Y;
        const char* Text;
    } expected[] = {
        {30, 20, "Zandrel Player Info:"}, {30, 60, "Player"},          {30, 90, "Official data:"},
        {230, 110, "4"},                  {230, 130, "2"},               {205, 150, "150 of 400"},
        {205, 170, "99 of 350"},          {30, 200, "Attack talents:"}, {230, 220, "1"},
        {30, 300, "Other:"},              {230, 300, "5"},               {30, 330, "Defence talents:"},
        {30, 390, "Other:"},              {230, 390, "8"},               {230, 420, "321 $"},
        {30, 440, "Experience for next level:"},
        {230, 440, "130"},  // 25 x 2 x 2 + 75 x 2 - 120
        {300, 90, "Known Attack Spells:"}, {300, 110, "Candlelight"},   {300, 390, "Flying Brick"},
        {450, 110, "Rollin' Rocks"},        {600, 90, "Known Defence Spells:"}, {600, 110, "Grisu's Combi"},
        {600, 130, "Extravanganza"},
    };
    // Positions show one-based, so InfoPosition 3 reads "4". Attack spells run down x 300 from y
    // 110 in steps of 20, fifteen to a column (110 + 14 × 20 = 390), so the sixteenth starts the
    // column at x 450.
    for (const auto& e : expected)
        EXPECT_EQ(TextValue(canvas, e.X, e.Y), e.Text) << e.X << "," << e.Y;
    EXPECT_EQ(Text(canvas, 30, 20)->Height, 24);
    EXPECT_EQ(Text(canvas, 30, 90)->Height, 16);
    EXPECT_EQ(Text(canvas, 30, 90)->Background, kPageColour);
    // Only one spell reaches the second column, so nothing stands below it.
    EXPECT_EQ(Text(canvas, 450, 130), nullptr);
}

TEST(MageInfoScreen, ComputerMageShowsOnlyMaximaAndNoPrivateLines)
{
    TGameState g = StateWithPlayerInRound();
    g.InfoPosition = 70;  // mage 42
    TMageRecord& mage = g.Roster[42];
    mage.LP = 10;
    mage.MaxLP = 410;
    mage.MP = 20;
    mage.MaxMP = 420;
    mage.KnownSpell.fill(1);
    RecordingCanvas canvas;
    PaintMageInfoScreen(g, canvas);
    EXPECT_EQ(TextValue(canvas, 30, 60), "Mage 42");
    // Position 70 reads as 71, and the maxima stand alone at x 230, where the player's page shows
    // "current of maximum" at 205.
    EXPECT_EQ(TextValue(canvas, 230, 110), "71");
    EXPECT_EQ(TextValue(canvas, 230, 150), "410");
    EXPECT_EQ(TextValue(canvas, 230, 170), "420");
    EXPECT_EQ(Text(canvas, 205, 150), nullptr);
    // Every spell is known, yet no spell list appears, and the next-opponent button is absent
    // although mage 42 is the player's next opponent, since the page shown is not the player's
    // own.
    for (const char* hidden : {"Money:", "Experience for next level:", "Known Attack Spells:", "Known Defence Spells:",
                               "Candlelight", "Show next opponent"})
        EXPECT_EQ(canvas.FindText(hidden), nullptr) << hidden;
}

TEST(MageInfoScreen, FiveButtonsWithTheWideForwardButton)
{
    TGameState g = ScreenTestState();
    RecordingCanvas canvas;
    PaintMageInfoScreen(g, canvas);
    const struct {
        int Left, Right, LabelX;
        const char* Label;
    } buttons[] = {{50, 170, 94, "<<"}, {180, 300, 226, "<"}, {310, 430, 356, ">"}, {440, 570, 484, ">>"},
                   {650, 770, 682, "Back"}};
    // Each face has a three-pixel black edge, with black at its left and at right - 1 and grey
    // from 3 pixels inside. The right coordinate itself is page colour, so faces are half-open.
    // ">>" is 130 wide; the others are 120.
    for (const auto& b : buttons) {
        EXPECT_EQ(canvas.FillColourAt(b.Left, 475), kBlack) << b.Label;
        EXPECT_EQ(canvas.FillColourAt(b.Right - 1, 534), kBlack) << b.Label;
        EXPECT_EQ(canvas.FillColourAt(b.Left + 3, 478), kButtonGrey) << b.Label;
        EXPECT_EQ(canvas.FillColourAt(b.Right - 4, 531), kButtonGrey) << b.Label;
        EXPECT_EQ(canvas.FillColourAt(b.Right, 500), kPageColour) << b.Label;
        EXPECT_EQ(TextValue(canvas, b.LabelX, 492), b.Label);
        EXPECT_EQ(Text(canvas, b.LabelX, 492)->Background, kButtonGrey) << b.Label;
    }
    const struct {
        int X, Y, Cursor;
    } hovers[] = {{560, 532, 1}, {561, 500, 0}, {565, 500, 0}, {300, 533, 0}, {50, 475, 1}, {700, 450, 0}};
    // Hover follows the click ranges, not the drawn faces: ">>" gives an arrow only up to x 560,
    // and no button reacts at y 533.
    for (const auto& h : hovers)
        EXPECT_EQ(MageInfoScreenCursor(g, h.X, h.Y), h.Cursor) << h.X << "," << h.Y;
}

}  // namespace
