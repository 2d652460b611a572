// The button table every screen reads: faces and labels as drawn, clicks and
// hovers by their own regions, buttons that come and go, and the rectangle
// type the regions are written in.

#include "core/drawing_kit.h"
#include "core/screen_button.h"
#include "support/fake_host.h"
#include "support/recording_canvas.h"

#include <gtest/gtest.h>

namespace {

using Op = RecordingCanvas::Op;

// Each press leaves its mark in a field of the state.
void PressFirst(TGameState& g, Host&) { g.RankingPage += 1; }
void PressSecond(TGameState& g, Host&) { g.TournamentPage += 1; }
void PressThird(TGameState& g, Host&) { g.InfoPosition += 1; }
bool WhenHard(const TGameState& g) { return g.HardMode; }

// A large button whose click region reaches a pixel beyond its face and whose
// hover region stops short of the face's last rows; a small button shown only
// in hard mode, with a two-line label; and a hidden button whose place sounds.
constexpr TScreenButton kButtons[] = {
    {.FaceRect = {100, 100, 220, 160}, .Label = {110, 117, {"Test", "Large"}},
     .Click = {100, 100, 221, 161}, .Hover = {100, 100, 221, 158}, .Press = PressFirst},
    {.Face = TButtonFace::Small, .FaceRect = {300, 100, 420, 120}, .Label = {305, 102, {"Test", "Small"}},
     .SecondLine = {305, 110, {"Test", "second"}}, .Click = {300, 100, 421, 121}, .Hover = {300, 100, 421, 121},
     .Cursor = crArrowDown, .Shown = WhenHard, .Press = PressSecond},
    {.FaceRect = {500, 100, 620, 160}, .Label = {510, 117, {"Test", "Sounding"}},
     .Click = {500, 100, 621, 161}, .Hover = {500, 100, 621, 161}, .Shown = WhenHard, .Press = PressThird,
     .SoundsWhenHidden = true},
};
static_assert(RegionsApart(kButtons));

// Two rows on one place, never shown together: the table's order decides.
constexpr TScreenButton kTwoGuises[] = {
    {.FaceRect = {0, 0, 50, 20}, .Label = {5, 2, {"Test", "hard"}}, .Click = {0, 0, 50, 20}, .Hover = {0, 0, 50, 20},
     .Shown = WhenHard, .Press = PressFirst},
    {.FaceRect = {0, 0, 50, 20}, .Label = {5, 2, {"Test", "any"}}, .Click = {0, 0, 50, 20}, .Hover = {0, 0, 50, 20},
     .Press = PressSecond},
};
static_assert(!RegionsApart(kTwoGuises));

TEST(Rect, HoldsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    constexpr TRect r{30, 60, 150, 120};
    static_assert(r.Width() == 120 && r.Height() == 60);
    EXPECT_TRUE(r.Contains(30, 60));
    EXPECT_TRUE(r.Contains(149, 119));
    EXPECT_FALSE(r.Contains(150, 100));
    EXPECT_FALSE(r.Contains(100, 120));
    EXPECT_FALSE(r.Contains(29, 100));
    EXPECT_FALSE(r.Contains(100, 59));
    EXPECT_EQ(r.Inset(3), (TRect{33, 63, 147, 117}));
    EXPECT_EQ(r.Centre(), (TPoint{89, 89}));
    EXPECT_TRUE(r.Contains(r.Centre()));
    EXPECT_EQ((TRect{0, 0, 3, 3}).Centre(), (TPoint{1, 1}));
    EXPECT_TRUE(r.Overlaps({149, 119, 200, 200}));
    EXPECT_FALSE(r.Overlaps({150, 60, 200, 120}));  // side by side
    EXPECT_FALSE(r.Overlaps({30, 120, 150, 180}));  // one above the other
}

TEST(ScreenButtons, FacesAndLabelsAreDrawnInTheFontOfTheirKindAndOnlyWhenShown)
{
    TGameState g;
    RecordingCanvas canvas;
    PaintButtons(kButtons, g, canvas);
    // Easy mode: only the large button.
    ASSERT_EQ(canvas.Fills.size(), 2u);
    EXPECT_EQ(canvas.Fills[0].Colour, kBlack);
    EXPECT_EQ((TRect{canvas.Fills[0].Left, canvas.Fills[0].Top, canvas.Fills[0].Right, canvas.Fills[0].Bottom}),
              (TRect{100, 100, 220, 160}));
    EXPECT_EQ(canvas.Fills[1].Colour, kButtonGrey);
    EXPECT_EQ((TRect{canvas.Fills[1].Left, canvas.Fills[1].Top, canvas.Fills[1].Right, canvas.Fills[1].Bottom}),
              (TRect{103, 103, 217, 157}));
    ASSERT_EQ(canvas.Texts.size(), 1u);
    EXPECT_EQ(canvas.Texts[0].Value, "Large");
    EXPECT_EQ(canvas.Texts[0].Height, 24);
    EXPECT_EQ(canvas.Texts[0].Background, kButtonGrey);

    g.HardMode = true;
    canvas.Clear();
    PaintButtons(kButtons, g, canvas);
    EXPECT_EQ(canvas.Order, (std::vector<Op>{Op::Fill, Op::Fill, Op::Text, Op::Fill, Op::Fill, Op::Text, Op::Text,
                                             Op::Fill, Op::Fill, Op::Text}));
    // The small face is inset by two, its label in the small font.
    EXPECT_EQ(canvas.Fills[3].Left, 302);
    EXPECT_EQ(canvas.Fills[3].Bottom, 118);
    EXPECT_EQ(canvas.TextValues(), (std::vector<std::string>{"Large", "Small", "second", "Sounding"}));
    EXPECT_EQ(canvas.Texts[1].Height, 14);
    EXPECT_EQ(canvas.Texts[2].Y, 110);
    EXPECT_EQ(canvas.Texts[3].Height, 24);

    canvas.Clear();
    PaintButtons(kButtons, g, canvas, TLabelOrder::AfterAllFaces);
    EXPECT_EQ(canvas.Order, (std::vector<Op>{Op::Fill, Op::Fill, Op::Fill, Op::Fill, Op::Fill, Op::Fill, Op::Text,
                                             Op::Text, Op::Text, Op::Text}));
    EXPECT_EQ(canvas.TextValues(), (std::vector<std::string>{"Large", "Small", "second", "Sounding"}));
    EXPECT_EQ(canvas.Texts[1].Height, 14);
    EXPECT_EQ(canvas.Texts[3].Height, 24);
}

// A font whose width follows its height, as a real one does: half the
// height a byte.
class ScalingFontCanvas : public RecordingCanvas {
public:
    int TextWidth(std::string_view text) override { return static_cast<int>(text.size()) * FontHeight / 2; }
};

TEST(ScreenButtons, ALabelWithoutRoomInItsFaceIsCentredAndStepsDownToTheSizeThatKeepsIt)
{
    // Large faces {0, 0, 120, 60}: grey from 3 to 117, so a line keeps its
    // room from 6 to 114 (at most 108 wide).
    struct Case {
        const char* Why;
        TLabelLine Label, SecondLine;
        std::vector<RecordingCanvas::Text> Drawn;  // value, place and height
    };
    const Case cases[] = {
        {"keeps its room: drawn as laid out", {6, 17, {"Test", "abcdefghi"}}, {}, {{6, 17, "abcdefghi", 24, {}, {}}}},
        {"narrow enough but a pixel from the edge: centred, full size", {4, 17, {"Test", "abcdefgh"}}, {},
         {{12, 17, "abcdefgh", 24, {}, {}}}},
        {"too wide: both lines at the size the wider one fits, centred, lowered by half the height lost",
         {4, 7, {"Test", "abcdefghij"}}, {40, 27, {"Test", "abcd"}},
         {{7, 8, "abcdefghij", 21, {}, {}}, {39, 28, "abcd", 21, {}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const TScreenButton buttons[] = {
            {.FaceRect = {0, 0, 120, 60}, .Label = c.Label, .SecondLine = c.SecondLine},
            {.FaceRect = {200, 0, 320, 60}, .Label = {210, 17, {"Test", "next"}}},
        };
        const TGameState g;
        ScalingFontCanvas canvas;
        PaintButtons(buttons, g, canvas, TLabelOrder::AfterAllFaces);
        ASSERT_EQ(canvas.Texts.size(), c.Drawn.size() + 1);
        for (std::size_t i = 0; i < c.Drawn.size(); ++i) {
            EXPECT_EQ(canvas.Texts[i].Value, c.Drawn[i].Value);
            EXPECT_EQ(canvas.Texts[i].X, c.Drawn[i].X) << c.Drawn[i].Value;
            EXPECT_EQ(canvas.Texts[i].Y, c.Drawn[i].Y) << c.Drawn[i].Value;
            EXPECT_EQ(canvas.Texts[i].Height, c.Drawn[i].Height) << c.Drawn[i].Value;
        }
        // The next label is back in its own size.
        EXPECT_EQ(canvas.Texts.back().Height, 24);
        EXPECT_EQ(canvas.Texts.back().X, 210);
    }
}

TEST(ScreenButtons, AClickPressesTheFirstButtonThereWithTheClickSound)
{
    struct Case {
        bool Hard;
        int X, Y;
        bool Taken;
        int Sounds, First, Second, Third;
    };
    const Case cases[] = {
        {false, 100, 100, true, 1, 1, 0, 0},   // the large button's corner
        {false, 220, 160, true, 1, 1, 0, 0},   // and a pixel beyond its face
        {false, 221, 130, false, 0, 0, 0, 0},  // but no further
        {false, 150, 161, false, 0, 0, 0, 0},
        {false, 350, 110, false, 0, 0, 0, 0},  // the small button is not there
        {true, 350, 110, true, 1, 0, 1, 0},
        {true, 420, 120, true, 1, 0, 1, 0},
        {false, 550, 130, true, 1, 0, 0, 0},   // a hidden place that sounds, and does nothing more
        {true, 550, 130, true, 1, 0, 0, 1},
        {true, 450, 130, false, 0, 0, 0, 0},   // between the buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Hard ? "hard " : "easy ") << c.X << "," << c.Y);
        TGameState g;
        g.HardMode = c.Hard;
        g.RankingPage = g.TournamentPage = g.InfoPosition = 0;
        FakeHost host;
        const TScreenButton* taken = ClickButtons(kButtons, g, host, c.X, c.Y);
        EXPECT_EQ(taken != nullptr, c.Taken);
        EXPECT_EQ(host.Sounds, std::vector<std::string>(c.Sounds, "klick.wav"));
        EXPECT_EQ(g.RankingPage, c.First);
        EXPECT_EQ(g.TournamentPage, c.Second);
        EXPECT_EQ(g.InfoPosition, c.Third);
    }

    // Of two rows on one place, the first that is shown takes the click.
    for (const bool hard : {true, false}) {
        TGameState g;
        g.HardMode = hard;
        g.RankingPage = g.TournamentPage = 0;
        FakeHost host;
        EXPECT_EQ(ClickButtons(kTwoGuises, g, host, 10, 10), &kTwoGuises[hard ? 0 : 1]);
        EXPECT_EQ(g.RankingPage, hard ? 1 : 0);
        EXPECT_EQ(g.TournamentPage, hard ? 0 : 1);
        EXPECT_EQ(host.Sounds.size(), 1u);
    }
}

TEST(ScreenButtons, TheCursorFollowsTheHoverRegionsOfTheButtonsShown)
{
    TGameState g;
    const struct {
        bool Hard;
        int X, Y;
        int Cursor;
    } cases[] = {
        {false, 100, 100, crArrowUp}, {false, 220, 157, crArrowUp}, {false, 150, 158, crDefault},  // clicks, no hover
        {false, 350, 110, crDefault}, {true, 350, 110, crArrowDown}, {false, 550, 130, crDefault},
        {true, 620, 160, crArrowUp},  {true, 0, 0, crDefault},
    };
    for (const auto& c : cases) {
        g.HardMode = c.Hard;
        EXPECT_EQ(ButtonCursor(kButtons, g, c.X, c.Y), c.Cursor) << c.X << "," << c.Y << (c.Hard ? " hard" : "");
    }
}

}  // namespace
