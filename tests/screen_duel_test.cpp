/*
 * Tests the duel screen's painting, clicks and cursor on a fixture that seats the player against
 * roster entry 9. Paints go through PaintDuelScreen onto a RecordingCanvas and are checked by the
 * fill colour or text found at given points. Clicks go through ClickDuelScreen with a FakeHost; a
 * played turn is recognised by the timer the host was asked to start. Spell cells are read against
 * the current phase (FirstAttacksNext) and against MatchDecided, so tests set these before
 * painting or clicking.
 */
#include "duel/duel_screen.h"

#include "core/drawing_kit.h"
#include "duel/duel_turn.h"
#include "support/recording_canvas.h"
#include "support/screen_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class DuelScreenTest : public ::testing::Test {
protected:
    // SetUp puts the player and entry 9 in the first two draw slots of match 0 and prepares that
    // match. It then clears KnownSpell, so each test knows only the spells it grants. Tests that
    // reassign g must call SetUp again, because ScreenTestState discards this setup.
    void SetUp() override
    {
        g.CurrentScreen = scDuel;
        g.DrawSlots[0] = kPlayer;
        g.DrawSlots[1] = 9;
        g.CurrentMatch = 0;
        g.LastMatchIndex = 0;
        g.RoundCounter = 2;
        SetUpMatch(g, kPlayer, 9);
        g.Player().KnownSpell.fill(0);
    }

    // A turn counts as played once any timer with id 299 and 2200 ms was started. The effect-frame
    // tests show that id 299 is the timer that ends in a repaint.
    bool TurnPlayed() const
    {
        return std::any_of(host.TimersStarted.begin(), host.TimersStarted.end(),
                           [](const FakeHost::TimerStart& t) { return t.Id == 299 && t.Ms == 2200; });
    }

    // Clears the canvas before painting, so lookups see only this paint. Returns the text at x, y,
    // or null; callers may go on to inspect the canvas.
    const RecordingCanvas::Text* Paint(int x, int y)
    {
        canvas.Clear();
        PaintDuelScreen(g, canvas);
        return canvas.TextAt(x, y);
    }

    // These initialisers run before SetUp, which then builds on this state.
    TGameState g = ScreenTestState();
    FakeHost host;
    RecordingCanvas canvas;
};

// The bars: length by the share of the maximum, colour and top by the value.
TEST_F(DuelScreenTest, BarsFollowTheShareInLengthAndTheValueInColour)
{
    struct Case {
        int Value, Maximum;
        Rgb Colour;
        int LastColumn;  // of the player's bar; 30 when nothing is drawn
        bool Thin;       // red bars start a row lower
    };
    // Every case fits a last column of 28 plus the percentage rounded down. For example, 150 of
    // 400 is 37 %, so the bar runs from 31 to 65. Likewise 2 % ends at 30, before the first
    // column, and 3 % gives column 31 alone. By colour, 99 and below is red, 100 to 199 yellow,
    // and 200 and up green.
    const Case cases[] = {
        {150, 400, kBarYellow, 65, false},  // 37 %
        {99, 99, kBarRed, 128, true},       // full but red
        {400, 400, kBarGreen, 128, false},
        {200, 1000, kBarGreen, 48, false},  // 20 %: 200 is green already
        {199, 200, kBarYellow, 127, false},
        {100, 300, kBarYellow, 61, false},  // 33.3 % rounds down
        {29, 1000, kBarRed, 30, true},      // 2 %: the bar would end before it starts
        {30, 1000, kBarRed, 31, true},      // 3 %: one column
        {0, 300, kBarRed, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Value << " of " << c.Maximum);
        // LP of the player, MP of the opponent: the same rule, two places.
        g.Player().LP = c.Value;
        // The player's LP and the opponent's MP get the same numbers, so one case checks both
        // bars.
        g.Player().MaxLP = c.Maximum;
        g.Roster[9].MP = c.Value;
        g.Roster[9].MaxMP = c.Maximum;
        canvas.Clear();
        PaintDuelScreen(g, canvas);
        const int top = c.Thin ? 7 : 6;
        // The player's bar starts at column 31 in the top rows. The opponent's starts at 631,
        // fifteen rows lower, so its last column is shifted by 600.
        for (const auto& [left, y0] : {std::pair{31, 0}, std::pair{631, 15}}) {
            const int last = c.LastColumn + (left - 31);
            // When the bar has at least one column, the first column, the last column and the
            // black just past it are checked. Otherwise only the black where the bar would start
            // is checked.
            if (c.LastColumn >= 31) {
                EXPECT_EQ(canvas.FillColourAt(left, top + y0), c.Colour) << left;
                EXPECT_EQ(canvas.FillColourAt(last, 13 + y0), c.Colour) << left;
                EXPECT_EQ(canvas.FillColourAt(last + 1, 13 + y0), kBlack) << left;
            } else {
                EXPECT_EQ(canvas.FillColourAt(left, 10 + y0), kBlack) << left;
            }
            EXPECT_EQ(canvas.FillColourAt(left, top - 1 + y0), kBlack) << left;  // the frame above
            EXPECT_EQ(canvas.FillColourAt(left, 14 + y0), kBlack) << left;       // and below
        }
    }
}

TEST_F(DuelScreenTest, ArenaCountersAndNamesAreDrawnInPlace)
{
    g.FirstAttacks = 3;
    g.SecondAttacks = 2;
    g.FirstPoints = 1;
    g.SecondPoints = 2;
    g.Player().LP = 150;
    g.Player().MaxLP = 400;
    g.Player().MP = 99;
    g.Player().MaxMP = 350;
    PaintDuelScreen(g, canvas);

    const struct {
        int X, Y;
        Rgb Colour;
    } fills[] = {
        {0, 0, kSky},          {199, 89, kSky},       {200, 9, kSky},        {799, 0, kSky},
        {0, 90, kTownGreen},   {799, 329, kTownGreen}, {200, 317, kTownGreen}, {599, 329, kTownGreen},
        {0, 330, kGroundBand}, {799, 392, kGroundBand}, {0, 393, kBlack},     {799, 395, kBlack},
        {200, 10, kGroundBand}, {599, 99, kGroundBand}, {636, 400, kBlack},    {638, 402, kButtonGrey},
        {772, 417, kButtonGrey}, {773, 418, kBlack},
    };
    for (const auto& f : fills)
        EXPECT_EQ(canvas.FillColourAt(f.X, f.Y), f.Colour) << f.X << "," << f.Y;
    EXPECT_EQ(canvas.FillColourAt(100, 396), std::nullopt);  // the window's white below the line

    const struct {
        int X, Y;
        const char* Text;
        Rgb Colour;
        int Height;
    } texts[] = {
        {10, 3, "LP", kBlack, 14},         {140, 3, "150 / 400", kBlack, 14}, {10, 18, "MP", kBlack, 14},
        {140, 18, "99 / 350", kBlack, 14}, {610, 3, "LP", kBlack, 14},        {610, 18, "MP", kBlack, 14},
        {276, 25, "Player", kWhite, 16},   {476, 25, "Mage 9", kWhite, 16},   {380, 50, "Attacks", kWhite, 16},
        {385, 75, "Points", kWhite, 16},   {290, 50, "3", kWhite, 16},        {490, 50, "2", kWhite, 16},
        {290, 75, "1", kWhite, 16},        {490, 75, "2", kWhite, 16},        {680, 402, "Retreat", kBlack, 14},
    };
    for (const auto& t : texts) {
        const auto* drawn = canvas.TextAt(t.X, t.Y);
        ASSERT_NE(drawn, nullptr) << t.Text;
        EXPECT_EQ(drawn->Value, t.Text);
        EXPECT_EQ(drawn->Colour, t.Colour) << t.Text;
        EXPECT_EQ(drawn->Height, t.Height) << t.Text;
    }
    // Each text's background matches the band it is written on: sky, ground band or button grey.
    EXPECT_EQ(canvas.TextAt(10, 3)->Background, kSky);
    EXPECT_EQ(canvas.TextAt(380, 50)->Background, kGroundBand);
    EXPECT_EQ(canvas.TextAt(680, 402)->Background, kButtonGrey);
    // The opponent's numbers are never shown.
    const int numberTexts = static_cast<int>(std::count_if(canvas.Texts.begin(), canvas.Texts.end(), [](const auto& t) {
        return t.Value.find(" / ") != std::string::npos;
    }));
    EXPECT_EQ(numberTexts, 2);

    const std::vector<int> pictures = [&] {
        std::vector<int> ids;
        for (const auto& p : canvas.Pictures)
            ids.push_back(p.Id);
        return ids;
    }();
    EXPECT_EQ(pictures, (std::vector<int>{4, 5, 6, 7, 8, 11}));
    ASSERT_EQ(canvas.Copies.size(), 2u);
    EXPECT_EQ(canvas.Copies[0].Left, 0);
    EXPECT_EQ(canvas.Copies[0].SrcLeft, 100);
    EXPECT_EQ(canvas.Copies[1].Left, 609);
    EXPECT_EQ(canvas.Copies[1].SrcRight, 486);
    // After painting, the font colour has been set back to black.
    EXPECT_EQ(canvas.FontColour, kBlack);
}

TEST_F(DuelScreenTest, SpellListIsWhiteWhenPayableAndRedWhenNot)
{
    g.Player().MP = 10;
    g.Player().KnownSpell[14] = 1;  // "Flying Brick", 10 MP: group 2, row 2
    g.Player().KnownSpell[3] = 1;   // "Fire Storm", 20 MP: group 0, row 3
    g.Player().KnownSpell[30] = 1;  // a defence spell: not listed while attacking

    // The spell index fits group × 6 + row. Brick, 14, is group 2, row 2, whose text stands at x
    // 330, y 431 + 2 × 21 = 473.
    const auto* brick = Paint(330, 473);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->Value, "Flying Brick, 10 MP");
    EXPECT_EQ(brick->Colour, kWhite);
    EXPECT_EQ(brick->Background, kButtonGrey);
    EXPECT_EQ(brick->Height, 14);
    const auto* storm = canvas.TextAt(22, 494);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(storm->Value, "Fire Storm, 20 MP");
    EXPECT_EQ(storm->Colour, kFontRed);
    // The grey cell ends at column 466, one pixel narrower than the click region, which still
    // takes 467.
    EXPECT_EQ(canvas.FillColourAt(328, 472), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(466, 487), kButtonGrey);
    EXPECT_EQ(canvas.FillColourAt(467, 487), std::nullopt);
    EXPECT_EQ(canvas.FillColourAt(20, 430), std::nullopt);  // unknown "Candlelight": empty
    EXPECT_EQ(canvas.FindText("Fireproof, 1 MP"), nullptr);
    // The red text did not leave the canvas font colour red.
    EXPECT_EQ(canvas.FontColour, kBlack);

    // Defending: the defence spells in the three left columns.
    g.FirstAttacksNext = false;
    g.Player().KnownSpell[30 + 17] = 1;  // "Extravanganza", 10 MP: group 2, row 5
    const auto* extra = Paint(330, 536);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Value, "Extravanganza, 10 MP");
    // Fireproof is spell 30, known since the start of this test, and shown at group 0, row 0 while
    // defending.
    EXPECT_EQ(canvas.TextAt(22, 431)->Value, "Fireproof, 1 MP");
    EXPECT_EQ(canvas.FindText("Flying Brick, 10 MP"), nullptr);

    // Decided: no list, the button reads "Continue".
    g.MatchDecided = true;
    // The Continue label is drawn at x 675, not at Retreat's 680.
    const auto* button = Paint(675, 402);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Value, "Continue");
    EXPECT_EQ(canvas.FindText("Fireproof, 1 MP"), nullptr);
    EXPECT_EQ(canvas.FindText("Retreat"), nullptr);
}

TEST_F(DuelScreenTest, SpellCellClicksPlayATurnOnlyForAKnownPayableSpellInsideTheCell)
{
    g.Player().MP = 10;
    g.Player().KnownSpell[14] = 1;  // 10 MP, cell x 328..467, y 472..488
    g.Player().KnownSpell[15] = 1;  // 25 MP, too dear
    struct Case {
        int X, Y;
        bool Plays;
    };
    const Case cases[] = {
        {328, 472, true}, {467, 488, true}, {327, 480, false}, {468, 480, false}, {400, 471, false},
        {400, 489, false},  // the gap to the next row
        {400, 495, false},  // "Rollin' Rocks" costs more than the MP
        {20, 430, false},   // a spell the player does not know
    };
    for (const Case& c : cases) {
        // Reassigning g drops SetUp's match, so SetUp runs again and the grants are repeated. The
        // host is also replaced, so sounds and timers from earlier cases don't count.
        g = ScreenTestState();
        SetUp();
        g.Player().MP = 10;
        g.Player().KnownSpell[14] = 1;
        g.Player().KnownSpell[15] = 1;
        host = FakeHost{};
        ClickDuelScreen(g, host, c.X, c.Y);
        EXPECT_EQ(TurnPlayed(), c.Plays) << c.X << "," << c.Y;
        if (!c.Plays) {
            EXPECT_TRUE(host.Sounds.empty()) << "a cell that does not act is silent";
        }
        // A cell click never repaints directly; the visible change comes later through the 2200 ms
        // timer.
        EXPECT_EQ(host.Repaints, 0);
    }
}

TEST_F(DuelScreenTest, ClicksAreReadAgainstTheCurrentPhase)
{
    // Defending, the cell that shows "Flying Brick" while attacking is the
    // defence spell of group 2, row 2: "Risky Healing", 5 MP.
    g.FirstAttacksNext = false;
    g.Player().MP = 10;
    g.Player().KnownSpell[14] = 1;
    // At 400, 480 the cell is group 2, row 2, which while defending is spell 30 + 14. Knowing
    // attack spell 14 does not make it playable.
    ClickDuelScreen(g, host, 400, 480);
    EXPECT_FALSE(TurnPlayed()) << "the attack spell of the cell does not count while defending";

    g.Player().KnownSpell[30 + 14] = 1;
    ClickDuelScreen(g, host, 400, 480);
    EXPECT_TRUE(TurnPlayed());

    // The two right columns are empty while defending.
    g = ScreenTestState();
    SetUp();
    host = FakeHost{};
    g.FirstAttacksNext = false;
    g.Player().KnownSpell.fill(1);
    // These are the first and last columns of the two right-hand cells, 482 to 621 and 636 to 775.
    for (int x : {482, 621, 636, 775})
        ClickDuelScreen(g, host, x, 440);
    EXPECT_FALSE(TurnPlayed());
    EXPECT_EQ(DuelScreenCursor(g, 482, 440), 0);
    // Column 467 is the last pixel of a left-hand cell whose defence spell is known and payable,
    // so the cursor is 3.
    EXPECT_EQ(DuelScreenCursor(g, 467, 440), 3);
}

TEST_F(DuelScreenTest, RetreatDecidesTheMatchAndContinueReturnsToTheTournament)
{
    g.FirstPoints = 3;
    g.SecondPoints = 1;
    // 636, 400 is the top-left pixel of the Retreat face.
    ClickDuelScreen(g, host, 636, 400);
    EXPECT_TRUE(g.MatchDecided);
    EXPECT_EQ(g.SecondPoints, 4);  // the retreat loses even when ahead
    // The match is decided but the duel stays on screen until Continue is clicked.
    EXPECT_EQ(g.CurrentScreen, scDuel);
    EXPECT_EQ(host.Sounds, std::vector<std::string>{"klick.wav"});
    EXPECT_GE(host.Repaints, 1);
    EXPECT_FALSE(TurnPlayed());

    g.Player().KnownSpell.fill(1);
    ClickDuelScreen(g, host, 30, 440);  // spell cells do nothing once decided
    EXPECT_FALSE(TurnPlayed());
    EXPECT_EQ(DuelScreenCursor(g, 30, 440), 0);
    // Once the match is decided, the cursor over the button is 1 and over the spell cells it is 0.
    EXPECT_EQ(DuelScreenCursor(g, 775, 420), 1);

    // Column 776 is one past the button's last clickable column, 775.
    ClickDuelScreen(g, host, 776, 410);  // just outside the button
    EXPECT_EQ(g.CurrentScreen, scDuel);
    ClickDuelScreen(g, host, 775, 420);
    EXPECT_EQ(g.CurrentScreen, scTournament);
}

TEST_F(DuelScreenTest, CursorShowsWandsOverKnownSpellsOnly)
{
    g.Player().MP = 10;
    g.Player().KnownSpell[14] = 1;
    g.Player().KnownSpell[15] = 1;
    // Cursor 3 is for a known spell the MP can pay for, 4 for a known spell that costs more, 1 for
    // the Retreat button, and 0 elsewhere.
    const struct {
        int X, Y, Cursor;
    } cases[] = {
        {328, 472, 3}, {467, 488, 3}, {400, 495, 4}, {20, 430, 0}, {468, 480, 0},
        {636, 400, 1}, {775, 420, 1}, {635, 410, 0}, {700, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DuelScreenCursor(g, c.X, c.Y), c.Cursor) << c.X << "," << c.Y;
}

}  // namespace
